#include "services/analytics/placement_tracker.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {
struct Placements {
    std::vector<std::string> placements;
};
std::vector<std::string>& List() {
    return World::Current().Statics<Placements>().placements;
}
}  // namespace

std::string PlacementTracker::CurrentPlacement() {
    auto& list = List();
    return list.empty() ? std::string() : list.back();
}

std::string PlacementTracker::Name() const {
    return overrideName.empty() ? GetNode().name : overrideName;
}

void PlacementTracker::OnActivated() {
    List().push_back(Name());
}

void PlacementTracker::OnDeactivated() {
    auto& list = List();
    auto found = std::find(list.begin(), list.end(), Name());
    if (found != list.end()) list.erase(found);
}

}  // namespace cv

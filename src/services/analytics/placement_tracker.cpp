/*
 * Keeps the names of active trackers in one list per world, in order of activation, and reports
 * the last as the current placement: Home then Shop gives Shop, and Home again once Shop is
 * deactivated.
 */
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

void PlacementTracker::OnActivated() {
    listed_ = overrideName.empty() ? GetNode().name : overrideName;
    isListed_ = true;
    List().push_back(listed_);
}

void PlacementTracker::OnDeactivated() {
    // Deactivation without a matching activation must not remove another tracker's equal name.
    if (!isListed_) return;
    isListed_ = false;
    auto& list = List();
    auto found = std::find(list.begin(), list.end(), listed_);
    if (found != list.end()) list.erase(found);
}

}  // namespace cv

#include "events/party/party_place.h"

#include "engine/scene/node.h"
#include "events/party/break_objects_party_manager.h"
#include "gameplay/results/result_links.h"
#include "home/entrance/entrance_links.h"

namespace cv {

void PlaceParty(Node& events) {
    // The winter party runs now; the autumn one is the same manager with the other type.
    auto& party = events.AddChild("BreakObjectsPartyManager").Add<BreakObjectsPartyManager>();
    ResultLinks::Current().listeners.push_back(&party);
    EntranceLinks::Current().pumpkinInEvent = [] {
        BreakObjectsPartyManager* manager = BreakObjectsPartyManager::instance();
        return manager && manager->EventState() == EventState::InEvent;
    };
}

}  // namespace cv

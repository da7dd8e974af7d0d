/*
 * Creates the manager on its own child node and hands out two links to it; call it after the other
 * events have registered, since the listener is simply appended.
 */
#include "events/mystic_brew/mystic_brew_place.h"

#include "engine/scene/node.h"
#include "events/mystic_brew/mystic_brew_manager.h"
#include "gameplay/results/result_links.h"
#include "home/entrance/entrance_links.h"

namespace cv {

void PlaceMysticBrew(Node& events) {
    auto& manager = events.AddChild("MysticBrewManager").Add<MysticBrewManager>();
    // Zerevu Devi hears a result after every other event.
    ResultLinks::Current().listeners.push_back(&manager);
    // Looks the manager up at each call, so the answer is false while none exists.
    EntranceLinks::Current().mysticBrewInEvent = [] {
        MysticBrewManager* brew = MysticBrewManager::instance();
        return brew && brew->EventState() == EventState::InEvent;
    };
}

}  // namespace cv

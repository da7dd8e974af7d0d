/*
 * Looks up the links of a world and routes a left level through Treasure Hunt while it runs.
 */
#include "gameplay/results/result_links.h"

#include "engine/scene/world.h"

namespace cv {

ResultLinks& ResultLinks::Of(World& world) {
    return world.Statics<ResultLinks>();
}

ResultLinks& ResultLinks::Current() {
    return Of(World::Current());
}

void ResultLinks::LeaveLevel(bool won, Action then) const {
    if (treasureHuntActive && treasureHuntUpdate && treasureHuntActive()) {
        // The callback is handed over here, so going on is now up to the update.
        treasureHuntUpdate(won, std::move(then));
        return;
    }
    if (then) then();
}

}  // namespace cv

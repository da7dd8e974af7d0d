#include "gameplay/flow/flow_links.h"

#include "engine/scene/world.h"
#include "gameplay/flow/level_manager.h"

namespace cv {

FlowLinks& FlowLinks::Of(World& world) {
    return world.Statics<FlowLinks>();
}

FlowLinks& FlowLinks::Current() {
    return Of(World::Current());
}

void CheatPassLevel() {
    // The board's holder marks the stage as passed by hand before it completes; without one the stage
    // completes directly.
    const auto& pass = FlowLinks::Current().cheatPassLevel;
    if (pass) {
        pass();
        return;
    }
    if (LevelManager* levels = LevelManager::Instance()) levels->LevelCompleted();
}

}  // namespace cv

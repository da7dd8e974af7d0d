/*
 * Keeps one set of links per world, reached through that world's statics.
 */
#include "core/game/game_links.h"

#include "engine/scene/world.h"

namespace cv {

GameLinks& GameLinks::Of(World& world) {
    return world.Statics<GameLinks>();
}

GameLinks& GameLinks::Current() {
    return Of(World::Current());
}

}  // namespace cv

/*
 * Fetches the entrance links from a world's statics, using the current world when none is given.
 */
#include "home/entrance/entrance_links.h"

#include "engine/scene/world.h"

namespace cv {

EntranceLinks& EntranceLinks::Of(World& world) {
    return world.Statics<EntranceLinks>();
}

EntranceLinks& EntranceLinks::Current() {
    return Of(World::Current());
}

}  // namespace cv

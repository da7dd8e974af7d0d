/*
 * Hands out the one HomeLinks kept in a world's statics.
 */
#include "home/home_links.h"

#include "engine/scene/world.h"

namespace cv {

HomeLinks& HomeLinks::Of(World& world) {
    return world.Statics<HomeLinks>();
}

HomeLinks& HomeLinks::Current() {
    return Of(World::Current());
}

}  // namespace cv

#include "gameplay/hud/level_links.h"

#include "engine/scene/world.h"

namespace cv {

LevelLinks& LevelLinks::Of(World& world) {
    return world.Statics<LevelLinks>();
}

LevelLinks& LevelLinks::Current() {
    return Of(World::Current());
}

float LevelLinks::DurationLevel(bool warning) const {
    if (durationLevel) return durationLevel(warning);
    // A second stage has 180 s, a level of one stage 120 s.
    return warning ? 180.f : 120.f;
}

}  // namespace cv

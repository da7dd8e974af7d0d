/*
 * Hands out a mutable reference to the life cap held in the current World's statics.
 */
#include "core/prefs/game_constant.h"

#include "engine/scene/world.h"

namespace cv {

namespace {
struct LifeCap {
    int32_t value = GameConstant::kDefaultMaxLive;
};
}  // namespace

int32_t& GameConstant::maxLive() {
    return World::Current().Statics<LifeCap>().value;
}

}  // namespace cv

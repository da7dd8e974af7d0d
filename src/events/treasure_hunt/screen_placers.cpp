/*
 * Places nodes between two set positions by the height of the screen, with one shared share for
 * both controllers.
 */
#include "events/treasure_hunt/screen_placers.h"

#include <algorithm>

#include "core/scene/screen_fit.h"
#include "engine/scene/node.h"

namespace cv {

namespace {
constexpr float kStandardAspect = 0.5625f;  // 9:16
constexpr float kTallRange = 0.13392857f;   // 9:16 less 9:21
}  // namespace

float TallScreenShare(float aspect) {
    // An aspect of 0.5 gives 0.0625 / 0.13392857, about 0.47 of the way.
    return std::clamp((kStandardAspect - aspect) / kTallRange, 0.f, 1.f);
}

void IslandPosController::OnActivated() {
    Place(ScreenAspect());
}

void IslandPosController::Place(float aspect) {
    // Worked out from defaultY and not from the current position, so placing again never adds up;
    // x is left alone.
    GetNode().position.y = defaultY + TallScreenShare(aspect) * (targetY - defaultY);
}

void PlayerPosController::OnActivated() {
    Place(ScreenAspect());
}

void PlayerPosController::Place(float aspect) {
    float t = TallScreenShare(aspect);
    GetNode().position = {defaultPos.x + t * (targetPos.x - defaultPos.x),
                          defaultPos.y + t * (targetPos.y - defaultPos.y)};
}

}  // namespace cv

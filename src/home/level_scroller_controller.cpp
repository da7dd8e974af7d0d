#include "home/level_scroller_controller.h"

#include "engine/scene/node.h"
#include "home/home_links.h"

namespace cv {

namespace {
// The room the win-streak strip takes under the top bar.
constexpr float kStreakMargin = 193;
}  // namespace

bool LevelScrollerController::WinStreakUnlocked() {
    auto& unlocked = HomeLinks::Current().winStreakUnlocked;
    return unlocked && unlocked();
}

void LevelScrollerController::OnCreated() {
    if (!levelScrollView) levelScrollView = &GetNode();
    restSize_ = levelScrollView->size;
    restPosition_ = levelScrollView->position;
}

void LevelScrollerController::OnActivated() {
    // The view's top edge moves down (canvas y grows downwards) by the strip's height; its bottom edge
    // and its width stay.
    float margin = WinStreakUnlocked() ? kStreakMargin : 0;
    levelScrollView->size = {restSize_.x, restSize_.y - margin};
    levelScrollView->position = {restPosition_.x, restPosition_.y + margin * (1 - levelScrollView->pivot.y)};
}

}  // namespace cv

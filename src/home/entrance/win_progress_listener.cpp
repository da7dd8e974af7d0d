#include "home/entrance/win_progress_listener.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "home/home_ui_handle.h"

namespace cv {

void WinProgressListener::OnLevelResult(const LevelResult& result) {
    if (result.won) HomeUIHandle::isUpdateGift() = true;
}

void WinProgressListener::OnDestroyed() {
    // The result screen must not call a listener that is gone.
    std::erase(ResultLinks::Of(GetWorld()).listeners, static_cast<LevelResultListener*>(this));
}

}  // namespace cv

/*
 * Starts and stops an endless scale tween by checking the popup's onSpinning on each update.
 */
#include "home/spin/spin_animation.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "home/spin/spin_popup.h"

namespace cv {

void SpinAnimation::OnActivated() {
    Play();
}

void SpinAnimation::OnUpdate(float) {
    SpinPopup* popup = spin.TryGet();
    if (popup && popup->onSpinning) {
        if (isPlay) Stop();
        return;
    }
    // isPlay limits this to the change of state; calling Play each update would restart the breath
    // from full size every time.
    if (!isPlay) Play();
}

void SpinAnimation::OnDeactivated() {
    Stop();
}

void SpinAnimation::Play() {
    isPlay = true;
    Node& t = GetNode();
    KillTweens(t);
    t.scale = {1, 1};
    DoScale(t, 1.04f, 1.5f).SetEase(Ease::InBack).SetLoops(-1, LoopType::Yoyo);
}

void SpinAnimation::Stop() {
    isPlay = false;
    Node& t = GetNode();
    KillTweens(t);
    t.scale = {1, 1};
}

}  // namespace cv

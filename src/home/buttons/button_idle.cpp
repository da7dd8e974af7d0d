/*
 * Runs one looping scale tween on its node from activation until the node is deactivated or
 * destroyed, and hides an unlock object outside its own control state.
 */
#include "home/buttons/button_idle.h"

#include "engine/scene/node.h"
#include "services/root/master_control.h"

namespace cv {

void ButtonIdle::OnActivated() {
    Begin();
}

void ButtonIdle::OnDeactivated() {
    pulse_.Kill();
}

void ButtonIdle::OnDestroyed() {
    pulse_.Kill();
}

void ButtonIdle::Test() {
    pulse_.Kill();
    Begin();
}

void ButtonIdle::Begin() {
    pulse_.Kill();
    // A killed tween may stop mid-pulse, so the scale is reset before the next one starts.
    GetNode().scale = originalScale;
    pulse_ = DoScale(GetNode(), targetScale, duration).SetEase(ease).SetDelay(delayStart).SetLoops(-1, LoopType::Yoyo);
}

void UnlockBtn::OnCreated() {
    MasterControl* services = MasterControl::Instance();
    if (!services || services->ControlState() != MasterControlState::Unlock) GetNode().SetActive(false);
}

}  // namespace cv

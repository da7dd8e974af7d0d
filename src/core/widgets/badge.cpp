/*
 * Shows or hides a badge's dot and runs its pulse. Activation registers UpdateNoti for the refresh
 * message and starts a routine that calls it a frame later; deactivation takes the registration
 * back.
 */
#include "core/widgets/badge.h"

#include "core/bus/message_system.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace cv {
namespace {

constexpr std::string_view kUpdateNoti = "System.UpdateNoti";

// Holds a Ref and not a plain pointer, because the badge may be gone when the frame has passed.
Routine FirstRefresh(Ref<NotiControll> badge) {
    co_await NextFrame();
    if (NotiControll* b = badge.TryGet()) b->UpdateNoti();
}

}  // namespace

void NotiControll::OnActivated() {
    // The call through the member pointer is virtual, so a subclass's UpdateNoti is the one that
    // runs.
    MessageSystem::StartListening(kUpdateNoti, this, &NotiControll::UpdateNoti);
    Start(FirstRefresh(Ref<NotiControll>(this)));
}

void NotiControll::OnDeactivated() {
    MessageSystem::StopListening(kUpdateNoti, this, &NotiControll::UpdateNoti);
}

void NotiControll::OnDestroyed() {
    if (Node* dot = noti.TryGet()) KillTweens(*dot);
    // A badge destroyed while active has been deactivated first; this removes nothing more then.
    MessageSystem::StopListening(kUpdateNoti, this, &NotiControll::UpdateNoti);
}

void NotiControll::UpdateNoti() {
    Node* dot = noti.TryGet();
    if (!dot) return;
    // The pulse loops without end, so the old one is stopped before each refresh; otherwise pulses
    // would pile up on one dot.
    KillTweens(*dot);
    dot->SetActive(AllowToShow());
    if (dot->ActiveSelf() && hasAnim) DoAnim();
}

void NotiControll::DoAnim() {
    // Needs a live dot, which UpdateNoti has checked before it calls.
    Node& dot = *noti;
    dot.scale = {defaultScale, defaultScale};
    DoScale(dot, targetScale, 0.5f).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace cv

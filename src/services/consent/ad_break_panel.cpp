#include "services/consent/ad_break_panel.h"

#include "core/bus/message_key.h"
#include "engine/scene/node.h"

namespace cv {

void ADBreakPanel::OnCreated() {
    panel = &GetNode().Require("panel");
    iconLoading = &GetNode().Require("loading");
    panel->SetActive(false);
}

void ADBreakPanel::OnActivated() {
    MessageSystem::StartListening(MessageKey::Ads::ShowBreakAds, this, &ADBreakPanel::Show);
    MessageSystem::StartListening(MessageKey::Ads::HideBreakAds, this, &ADBreakPanel::Hide);
}

void ADBreakPanel::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Ads::ShowBreakAds, this, &ADBreakPanel::Show);
    MessageSystem::StopListening(MessageKey::Ads::HideBreakAds, this, &ADBreakPanel::Hide);
}

void ADBreakPanel::Show(float timeDelay, Action action) {
    panel->SetActive(true);
    loadingAction.Kill();
    iconLoading->rotation = 0;
    Spin();
    Start(RunLater(timeDelay, std::move(action)));
}

void ADBreakPanel::Spin() {
    // A whole turn, again and again, in real time: a full-screen ad may hold the game's time still.
    loadingAction = DoRotate(*iconLoading, iconLoading->rotation + 360.f, kTurnSeconds)
                        .SetEase(Ease::Linear)
                        .SetUnscaled()
                        .SetLoops(-1, LoopType::Incremental);
}

void ADBreakPanel::OnUpdate(float) {
    // A scene change stops every tween, and the start-up ad's break comes just as the loading screen
    // goes: the icon turns on.
    if (Showing() && !loadingAction.Active()) Spin();
}

void ADBreakPanel::Hide() {
    panel->SetActive(false);
    loadingAction.Kill();
    iconLoading->rotation = 0;
}

bool ADBreakPanel::Showing() const {
    return panel && panel->ActiveSelf();
}

Routine ADBreakPanel::RunLater(float seconds, Action action) {
    co_await RealSeconds(seconds);
    if (action) action();
}

}  // namespace cv

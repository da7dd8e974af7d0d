/*
 * Gives three home buttons their unlock levels and their taps. Each OnCreated runs the base first,
 * which settles the lock state, and then wires the node's Button to the class's own handler. Every
 * handler plays the click, stops if the feature is locked, and otherwise opens its feature through
 * a message or a link.
 */
#include "home/buttons/home_feature_buttons.h"

#include <algorithm>
#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/home_links.h"
#include "home/home_ui_handle.h"
#include "home/spin/spin_controller.h"
#include "home/spin/spin_noti.h"

namespace cv {

namespace {

template <class B>
void WireOwnButton(B& button, void (B::*handler)()) {
    if (Button* press = button.GetNode().template Get<Button>())
        press->OnClick(button, [&button, handler] { (button.*handler)(); });
}

}  // namespace

void SpinBtn::OnCreated() {
    // The base must run first: isUnlockLevel, read below, is set there.
    FeatureBtn::OnCreated();
    WireOwnButton(*this, &SpinBtn::OnClick);
    // The badge and the ring of won levels towards the next ticket come with the wheel.
    Node& extras = SpinNoti::Attach(GetNode()).GetNode();
    fillBar = &extras.Find<Image>("spin-fill");
    fillText = &extras.Find<Text>("spin-fill-text");
    // While locked, the track, fill and text are all hidden and the progress is not filled in.
    extras.Require("spin-ring-track").SetActive(isUnlockLevel);
    fillBar->GetNode().SetActive(isUnlockLevel);
    fillText->GetNode().SetActive(isUnlockLevel);
    if (isUnlockLevel) SetProgress();
}

void SpinBtn::LoadRemote() {
    SpinController* controller = SpinController::Instance();
    // The controller's level is preferred; without one the remote text is read directly, and its
    // fallback "0,10" gives 0.
    levelUnlock = controller ? controller->GetUnlockLevel() : FirstRemoteNumber(SpinController::kRemoteKey, "0,10");
}

void SpinBtn::SetProgress() {
    SpinController* controller = SpinController::Instance();
    int stack = controller ? controller->StackLevel() : 0;
    int limit = controller ? controller->GetLimitStackLevel() : 10;
    // Three won levels out of 10 fill 0.3 of the ring; a stack above the limit stays at 1. A limit
    // of 0 or less gives an empty ring instead of a division by zero.
    fillBar->fillAmount = limit > 0 ? std::clamp(static_cast<float>(stack) / static_cast<float>(limit), 0.f, 1.f) : 0;
    fillText->Set(std::to_string(stack) + "/" + std::to_string(limit));
}

void SpinBtn::OnClick() {
    PlaySfx(SoundSfx::Click);
    if (IsLock("Lucky Spin")) return;
    // Opened by the player: its close brings no event intro.
    HomeUIHandle::canShowEventPopup() = false;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::SpinPanel,
                                Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowSpin); }));
}

void DailyGiftBtn::OnCreated() {
    FeatureBtn::OnCreated();
    WireOwnButton(*this, &DailyGiftBtn::OnClick);
}

void DailyGiftBtn::LoadRemote() {
    levelUnlock = FirstRemoteNumber("Daily_Gift", "0,0");
}

void DailyGiftBtn::OnClick() {
    PlaySfx(SoundSfx::Click);
    if (IsLock("Daily Gift")) return;
    // When the quests link is connected it takes the tap, and the calendar below is not opened.
    if (auto& quests = HomeLinks::Of(GetWorld()).openDailyMission) {
        quests();
        return;
    }
    HomeUIHandle* home = HomeUIHandle::Instance();
    // A second tap while the daily state is already set does not ask for the calendar again.
    if (home && home->homeState() == HomeState::Daily) return;
    if (home) home->SetHomeState(HomeState::Daily);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowDailyReward);
}

void OnlineRewardBtn::OnCreated() {
    FeatureBtn::OnCreated();
    WireOwnButton(*this, &OnlineRewardBtn::ShowTimeOnlineReward);
}

void OnlineRewardBtn::LoadRemote() {
    levelUnlock = FirstRemoteNumber("Online_Reward", "0,0");
}

void OnlineRewardBtn::ShowTimeOnlineReward() {
    PlaySfx(SoundSfx::Click);
    if (IsLock("Online Reward")) return;
    if (auto& open = HomeLinks::Of(GetWorld()).openOnlineGifts) open();
    // The home node is switched on whether or not the gifts link is connected.
    if (HomeUIHandle* home = HomeUIHandle::Instance(); home && home->home) home->home->SetActive(true);
}

}  // namespace cv

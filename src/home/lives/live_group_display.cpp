/*
 * Shows the player's lives with a count-down to the next one, "Full", or the time left of
 * unlimited lives. UpdateView is the hub: it reads both player modules, picks the view and starts
 * the matching coroutine, which ticks once a second and leads back to UpdateView, directly or
 * through the UpdateLiveGroup message, when its state ends. LivesClock does the time arithmetic.
 * The class also plays the falling life, with touch switched off by message until it lands.
 */
#include "home/lives/live_group_display.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/game_constant.h"
#include "core/save/data_player.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/windows/placement.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "home/lives/lives_clock.h"

namespace cv {

namespace {

constexpr float kDropHeight = 100;
constexpr float kDropSeconds = 0.5f;

void AskForMoreLives() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMoveLives);
}

void EnableTouch(bool on) {
    MessageSystem::TriggerEvent(MessageKey::GameConsole::EnableCanvasRaycast, on);
}

// Gives null when the node or its Text is missing, so the layout may leave this text out; its user
// checks for that.
Text* TextOf(Node& root, std::string_view id) {
    Node* node = root.FindById(id);
    return node ? node->Get<Text>() : nullptr;
}

}  // namespace

void LiveGroupDisplay::OnCreated() {
    Node& node = GetNode();
    txtLive = &Find<Text>("live-count");
    txtTimeCountDown = &Find<Text>("live-time");
    liveOn = node.FindById("live-on");
    liveUnlimit = node.FindById("live-unlimit");
    lifeDrop = node.FindById("life-drop");
    txtTimeUnlimitCountDown = TextOf(node, "unlimit-time");
    // Placed with an id of its own, the part's root is the button.
    btnMoreLive = node.Get<Button>();
    if (!btnMoreLive) btnMoreLive = &Find<Button>("more-live");
    bonusIco = node.FindById("bonus");
    // OnClickMoreLive plays the click itself, after its checks, so a tap that opens nothing stays
    // quiet.
    btnMoreLive->silent = true;
    btnMoreLive->OnClick(this, &LiveGroupDisplay::OnClickMoreLive);
    playerLiveData = &DataPlayer::GetModule<PlayerLiveData>();
    playerLiveOfferData = &DataPlayer::GetModule<PlayerLiveOfferData>();
    if (lifeDrop) lifeDrop->SetActive(false);
    // Needs playerLiveData, set above. Lives that have fallen due are added here, so the count is
    // up to date before the view is drawn.
    CheckUpdateLiveWhenOnline();
}

void LiveGroupDisplay::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::UpdateLiveGroup, this, &LiveGroupDisplay::UpdateView);
    MessageSystem::StartListening(MessageKey::UI::PlayDropLifeAnimation, this, &LiveGroupDisplay::LifeDropAnimation);
    // Messages sent while the display was inactive did not reach it, so the view is drawn afresh.
    UpdateView(false);
}

void LiveGroupDisplay::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::UpdateLiveGroup, this, &LiveGroupDisplay::UpdateView);
    MessageSystem::StopListening(MessageKey::UI::PlayDropLifeAnimation, this, &LiveGroupDisplay::LifeDropAnimation);
}

void LiveGroupDisplay::OnDestroyed() {
    // The count-downs are stopped here and not in OnDeactivated: they go on while the display is
    // hidden.
    countDownTimeRemainingLive.Stop();
    countDownTimeunlimitLive.Stop();
    // Killing the tween also drops its DropLanded call, so touch has to be given back separately
    // below.
    if (lifeDrop) KillTweens(*lifeDrop);
    // Gone in the middle of the drop: the screen must not stay deaf to touch.
    if (dropping_) EnableTouch(true);
}

void LiveGroupDisplay::CheckUpdateLiveWhenOnline() {
    LivesClock::CatchUp(*playerLiveData, Device::Now());
}

void LiveGroupDisplay::SetActiveLiveOnGroup(bool isActive) {
    if (liveOn) liveOn->SetActive(isActive);
    if (liveUnlimit) liveUnlimit->SetActive(!isActive);
}

void LiveGroupDisplay::UpdateView(bool /*isUsingUnlimtLive*/) {
    // The offer module decides, not the flag that comes with the message, so it makes no
    // difference what a sender passes.
    bool unlimited = playerLiveOfferData->GetIsUsing();
    SetActiveLiveOnGroup(!unlimited);
    txtLive->Set(std::to_string(playerLiveData->GetLiveCurrent()));
    if (bonusIco) bonusIco->SetActive(true);
    if (unlimited) {
        OnLiveUnlimit();
        return;
    }
    // With a maximum of 5, for example, 0 to 4 lives start a count-down, while 5 or more fall
    // through to "Full".
    if (playerLiveData->GetLiveCurrent() < GameConstant::maxLive()) {
        // The old routine is stopped before the new one is hosted, so repeated updates do not
        // leave several count-downs writing the same text.
        countDownTimeRemainingLive.Stop();
        countDownTimeRemainingLive = HostRoutine(*this, DoCountDownTime(Ref<LiveGroupDisplay>(this)));
        return;
    }
    txtTimeCountDown->Set("Full");
    if (bonusIco) bonusIco->SetActive(false);
    countDownTimeRemainingLive.Stop();
    countDownTimeRemainingLive = {};
}

void LiveGroupDisplay::OnLiveUnlimit() {
    countDownTimeunlimitLive.Stop();
    countDownTimeunlimitLive = HostRoutine(*this, DoCountDownTimeUsingUnlimitLive(Ref<LiveGroupDisplay>(this)));
}

// Each pass adds the lives that are due, then tests for a full count, and only then shows the time
// left, so the text never counts towards a life already given.
Routine LiveGroupDisplay::DoCountDownTime(Ref<LiveGroupDisplay> display) {
    while (LiveGroupDisplay* self = display.TryGet()) {
        SaveTime now = Device::Now();
        if (LivesClock::CatchUp(*self->playerLiveData, now) > 0) {
            // Every display shows the new count; this one's handler starts the next count-down.
            MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, false);
            // A hidden display has stopped listening, so the message above did not reach it and it
            // updates itself. The Ref is asked again because a listener may have destroyed the
            // display.
            if (LiveGroupDisplay* still = display.TryGet(); still && !still->GetNode().ActiveInHierarchy())
                still->UpdateView(false);
            // Ends here because UpdateView has by now started a new count-down if one is still
            // needed.
            co_return;
        }
        // The count can also reach the maximum between two ticks without CatchUp adding anything;
        // UpdateView then writes "Full".
        if (self->playerLiveData->GetLiveCurrent() >= GameConstant::maxLive()) {
            self->UpdateView(false);
            co_return;
        }
        double left =
            LivesClock::ShownSeconds(LivesClock::SecondsUntil(self->playerLiveData->GetTimeRegenNewLive(), now));
        // A hidden display hears no news of lives: it keeps its count from the module as it goes.
        self->txtLive->Set(std::to_string(self->playerLiveData->GetLiveCurrent()));
        self->txtTimeCountDown->Set(LivesClock::MinutesSeconds(left));
        // Sends the same rounded seconds as the text above, so a listener can show the same time.
        MessageSystem::TriggerEvent(MessageKey::UI::MoreLivesUpdateTimeCountDown, left);
        // The time left is worked out from the device clock on each pass, not counted down, so a
        // late tick adds no lasting error.
        co_await RealSeconds(1);
    }
}

Routine LiveGroupDisplay::DoCountDownTimeUsingUnlimitLive(Ref<LiveGroupDisplay> display) {
    while (LiveGroupDisplay* self = display.TryGet()) {
        // GetTimeRemaining serves as the moment to count towards, not as a length. The end is
        // tested on the exact difference; ShownSeconds is applied only for the text.
        double left = LivesClock::SecondsUntil(self->playerLiveOfferData->GetTimeRemaining(), Device::Now());
        if (left <= 0) {
            self->UpdateView(false);
            co_return;
        }
        if (self->txtTimeUnlimitCountDown)
            self->txtTimeUnlimitCountDown->Set(LivesClock::UnlimitedLeft(LivesClock::ShownSeconds(left)));
        co_await RealSeconds(1);
    }
}

void LiveGroupDisplay::OnClickMoreLive() {
    if (playerLiveOfferData->GetIsUsing()) return;
    if (playerLiveData->GetLiveCurrent() >= GameConstant::maxLive()) return;
    PlayLevelSfx(SoundSfx::Click);
    // AskForMoreLives is handed over as an Action and not called here: ShowMoveLives goes out only
    // when the receiver runs it.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MoreLivesPopup, Action(AskForMoreLives));
}

void LiveGroupDisplay::LifeDropAnimation() {
    if (!lifeDrop) return;
    lifeDrop->SetActive(true);
    // Records that this display has switched touch off, so OnDestroyed knows to switch it back on
    // if the drop is cut short.
    dropping_ = true;
    EnableTouch(false);
    // Ends a drop still under way together with its DropLanded call, so only the new drop reports
    // a landing.
    KillTweens(*lifeDrop);
    // Canvas y grows downwards, so moving to 100 is a fall. The bare this in the callback relies
    // on OnDestroyed killing the tween.
    DoMoveY(*lifeDrop, kDropHeight, kDropSeconds).SetEase(Ease::Linear).OnComplete([this] { DropLanded(); });
}

void LiveGroupDisplay::DropLanded() {
    // Back to the start for the next drop, since LifeDropAnimation sets no starting position of
    // its own.
    lifeDrop->position = {0, 0};
    dropping_ = false;
    EnableTouch(true);
    lifeDrop->SetActive(false);
}

}  // namespace cv

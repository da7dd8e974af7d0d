/*
 * Keeps the event's button in step with the event and the streak: whether it shows, its label, its
 * mark and what a tap opens. Activation subscribes and runs SkyRiseSetUp, which works out isUnlock
 * and hasGiftUnclaim; OnUpdate then refreshes the label about once a second while the button is
 * unlocked. An unclaimed gift outranks the clock both in the label and in the tap.
 */
#include "events/sky_rise/sky_rise_btn.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "events/sky_rise/sky_rise_manager.h"
#include "events/win_streak/win_streak_data_user.h"
#include "events/win_streak/win_streak_manage.h"

namespace cv {

LiveEventManager* SkyRiseBtn::Manager() const {
    return SkyRiseManager::instance();
}

void SkyRiseBtn::LoadRemote() {
    if (SkyRiseManager* manager = SkyRiseManager::instance()) levelUnlock = manager->Config().levelToUnlock;
}

// Close, standby and end all take the button away. Whatever is connected here needs its match in
// Unsubscribe, which runs on deactivation.
void SkyRiseBtn::Subscribe(ProgressEventBase& model) {
    model.OnCloseEvent.Connect(*this, [this] { DeActiveBtn(); });
    model.OnStandbyEvent.Connect(*this, [this] { DeActiveBtn(); });
    model.OnEndEvent.Connect(*this, [this](bool) { DeActiveBtn(); });
}

void SkyRiseBtn::Unsubscribe(ProgressEventBase& model) {
    model.OnCloseEvent.Disconnect(*this);
    model.OnStandbyEvent.Disconnect(*this);
    model.OnEndEvent.Disconnect(*this);
}

void SkyRiseBtn::OnActivated() {
    if (LiveEventManager* manager = Manager()) Subscribe(manager->Model());
    MessageSystem::StartListening(MessageKey::WinStreak::UpdateGiftState, this, &SkyRiseBtn::OnGiftState);
    MessageSystem::StartListening(MessageKey::WinStreak::UpdateStreakInIcon, this, &SkyRiseBtn::OnStreakInIcon);
    SkyRiseSetUp();
}

void SkyRiseBtn::OnDeactivated() {
    if (LiveEventManager* manager = Manager()) Unsubscribe(manager->Model());
    MessageSystem::StopListening(MessageKey::WinStreak::UpdateGiftState, this, &SkyRiseBtn::OnGiftState);
    MessageSystem::StopListening(MessageKey::WinStreak::UpdateStreakInIcon, this, &SkyRiseBtn::OnStreakInIcon);
}

void SkyRiseBtn::SkyRiseSetUp() {
    SetNoti(false);
    SkyRiseManager* manager = SkyRiseManager::instance();
    WinStreakManage* streak = WinStreakManage::instance();
    hasGiftUnclaim = false;
    // Time left or an unclaimed finish reward keeps the button, so it outlives the close while
    // that reward waits. Having claimed all gifts removes it even with time left. A true result
    // also means that manager is not null, which the lines below rely on.
    isUnlock = manager && (manager->RemainUntilClose() > Span::zero() || manager->HasUnclaimedFinishReward()) &&
               !(streak && streak->HasClaimAllGift());
    // Starting at a full second makes the next OnUpdate refresh at once instead of leaving an old
    // label up for a second.
    timer = 1;
    if (!isUnlock) {
        GetNode().SetActive(false);
        return;
    }
    // A button that its lock keeps hidden stays hidden; one that a break shrank away comes back whole.
    GetNode().scale = {1, 1};
    if (isUnlockLevel || homeIconLockType == HomeIconLockType::ShowInGrayScale) GetNode().SetActive(true);
    const WinStreakDataUser& data = WinStreakDataUser::GetData();
    if (data.HasUnClaimGift()) {
        hasGiftUnclaim = true;
        SetNoti(true);
        SetState(manager->IsEndSessionEvent() ? "Finished" : "Claim");
    }
    if (progressText)
        progressText->Set(manager->EventState() != EventState::Ready && data.amountWinStreak != 0
                              ? std::to_string(data.amountWinStreak)
                              : "");
}

void SkyRiseBtn::OnUpdate(float dt) {
    if (!isUnlock || !SkyRiseManager::instance()) return;
    timer += dt;
    if (timer < 1) return;
    timer = 0;
    SkyRiseRefresh();
}

void SkyRiseBtn::SkyRiseRefresh() {
    SkyRiseManager* manager = SkyRiseManager::instance();
    // While a gift waits, the Claim or Finished label must stand; a pass here would replace it
    // with the countdown. OnGiftState or a new SkyRiseSetUp lifts the hold.
    if (!manager || hasGiftUnclaim) return;
    switch (manager->EventState()) {
        case EventState::Standby:
            GetNode().scale = {0, 0};
            DeActiveBtn();
            return;
        case EventState::InEvent: {
            Span left = manager->RemainUntilEnd();
            // Exactly zero leaves the label as it is; below zero it reads 00:00.
            if (left == Span::zero()) return;
            SetState(left < Span::zero() ? "00:00" : CountDown(left));
            SetNoti(false);
            return;
        }
        case EventState::Ready:
            SetState("Open");
            SetNoti(true);
            return;
        default:
            return;
    }
}

// The label is not touched here: it follows at the next refresh, and in the Ready state that
// refresh sets the mark again.
void SkyRiseBtn::OnGiftState() {
    hasGiftUnclaim = false;
    SetNoti(false);
}

void SkyRiseBtn::OnStreakInIcon(int count) {
    if (progressText) progressText->Set(std::to_string(count));
}

void SkyRiseBtn::OnClickBtn() {
    if (!TapAllowed("Ror Izev")) return;
    SkyRiseManager* manager = SkyRiseManager::instance();
    if (!manager) return;
    // The gift is tested before the clock, so a tap still leads to it after the event has closed.
    if (WinStreakDataUser::GetData().HasUnClaimGift()) {
        MessageSystem::TriggerEvent(MessageKey::SkyRise::ShowSkyRise,
                                    manager->IsEndSessionEvent() ? SkyRisePart::Finish : SkyRisePart::MainPopup);
        return;
    }
    // isUnlock is worked out only in SkyRiseSetUp, so the button may still stand when the time has
    // run out; the tap checks the clock again.
    if (manager->RemainUntilClose() <= Span::zero()) {
        DeActiveBtn();
        // The message window first: the text goes to it once it stands.
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup, Action([] {
                                        MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage,
                                                                    std::string("Event has ended!"));
                                    }));
        return;
    }
    MessageSystem::TriggerEvent(MessageKey::SkyRise::ShowSkyRise,
                                manager->IsActive() ? SkyRisePart::MainPopup : SkyRisePart::StartPopup);
}

}  // namespace cv

/*
 * Shows the party's state on its home button and picks the popup part that a tap opens. SetUp
 * decides on activation whether the button is visible, and OnUpdate then refreshes label, mark and
 * skin about once a second. The manager is looked up again at each use, because it may be missing.
 */
#include "events/party/pumpkin_btn.h"

#include <algorithm>
#include <string>

#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/party/break_objects_party_manager.h"
#include "events/ui/event_btn.h"
#include "events/ui/event_rig.h"
#include "home/home_ui_handle.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr float kRefreshSeconds = 1;
constexpr int kSkins = 5;
}  // namespace

void PumpkinBtn::OnCreated() {
    Node& node = GetNode();
    if (Node* found = node.FindById("state")) eventState = found->Get<Text>();
    noti = node.FindById("noti");
    anim = AttachEventRig(node.FindById("anim"), kRig);
    if (Button* button = node.Get<Button>()) {
        // The tap plays its own click, after the lock check has had its say.
        button->silent = true;
        button->OnClick(this, &PumpkinBtn::OnClickBtn);
    }
    FeatureBtn::OnCreated();
}

void PumpkinBtn::LoadRemote() {
    // Without a manager, levelUnlock keeps the value it had.
    if (BreakObjectsPartyManager* manager = BreakObjectsPartyManager::instance())
        levelUnlock = manager->Party().levelToUnlock;
}

void PumpkinBtn::OnActivated() {
    // Connected before SetUp, since SetUp may hide the node and the disconnect in OnDeactivated
    // has to come after the connect.
    if (BreakObjectsPartyManager* manager = BreakObjectsPartyManager::instance())
        manager->collect.OnCloseEvent.Connect(*this, [this] { DeActiveBtn(); });
    SetUp();
}

void PumpkinBtn::OnDeactivated() {
    if (BreakObjectsPartyManager* manager = BreakObjectsPartyManager::instance())
        manager->collect.OnCloseEvent.Disconnect(*this);
}

void PumpkinBtn::DeActiveBtn() {
    GetNode().SetActive(false);
}

void PumpkinBtn::SetUp() {
    SetNoti(false);
    BreakObjectsPartyManager* manager = BreakObjectsPartyManager::instance();
    isUnlock = manager && manager->IsEnterPumpkinEvent() && manager->CanShowBtn();
    if (manager && manager->RemainUntilClose().count() <= 0) {
        // Refreshes stop here, so that the next one does not write over "Finished".
        updateIconState = false;
        SetState("Finished");
        SetNoti(true);
    }
    // Starts full, so the first OnUpdate allowed to refresh does so at once and not a second
    // later.
    timer = kRefreshSeconds;
    if (!isUnlock) {
        GetNode().SetActive(false);
        return;
    }
    // A button that its lock keeps hidden stays hidden.
    if (isUnlockLevel || homeIconLockType == HomeIconLockType::ShowInGrayScale) GetNode().SetActive(true);
    SetSkin();
    // The manager needs no null test here: isUnlock is true only with a manager, and the other
    // case has returned above.
    if (manager->HasUnclaimReward()) SetNoti(true);
}

void PumpkinBtn::SetSkin() {
    BreakObjectsPartyManager* manager = BreakObjectsPartyManager::instance();
    if (!manager) return;
    // Skins are numbered from 1 and capped: stage 0 shows skin 1, stage 4 shows skin 5, and stage
    // 7 would still show 5.
    int skin = std::min(manager->CurrentStage() + 1, kSkins);
    // Without this return, the refresh each second would start the idle animation over again.
    if (skin == iconState) return;
    iconState = skin;
    if (!anim) return;
    anim->SetSkin(std::to_string(skin));
    anim->SetToSetupPose();
    anim->SetAnimation(0, "idle", true);
}

void PumpkinBtn::OnUpdate(float dt) {
    if (!isUnlock || !updateIconState || !BreakObjectsPartyManager::instance()) return;
    timer += dt;
    if (timer < kRefreshSeconds) return;
    // The overshoot is dropped, not carried over, so a long frame brings one refresh and not
    // several.
    timer = 0;
    Refresh();
}

void PumpkinBtn::Refresh() {
    BreakObjectsPartyManager* manager = BreakObjectsPartyManager::instance();
    if (!manager) return;
    switch (manager->EventState()) {
        case EventState::Ready:
            SetState("Open");
            SetNoti(true);
            return;
        case EventState::InEvent: {
            auto remain = manager->RemainUntilClose();
            // Exactly zero is a record without its time: nothing to count.
            if (remain.count() == 0) return;
            ts = remain;
            // The countdown is written first and replaced by "Claim" when a reward waits; `ts`
            // keeps the remaining time either way.
            SetState(EventBtn::CountDown(remain));
            if (manager->HasUnclaimReward()) {
                SetNoti(true);
                SetState("Claim");
            } else {
                SetNoti(false);
            }
            SetSkin();
            return;
        }
        case EventState::Standby:
            DeActiveBtn();
            return;
        case EventState::FinishSession:
            SetState("Finished");
            SetNoti(true);
            return;
        case EventState::None:
            return;
    }
}

void PumpkinBtn::OnClickBtn() {
    PlaySfx(SoundSfx::Click);
    Vibrator::Vibrate(VibrationStrength::Light);
    // The lock is tested first, so a locked button never reaches the connection test.
    if (IsLock("Christmas Party") || !IsConnectInternet()) return;
    BreakObjectsPartyManager* manager = BreakObjectsPartyManager::instance();
    if (!manager) return;
    // A window the player opened himself brings no event intro when it closes.
    HomeUIHandle::canShowEventPopup() = false;
    // Comes before the time test, so a reward left over when the window closes can still be
    // claimed.
    if (manager->HasUnclaimReward()) {
        MessageSystem::TriggerEvent(BreakObjectsPartyManager::keyShow, PumkimPPart::Reward);
        return;
    }
    if (manager->RemainUntilClose().count() <= 0) {
        DeActiveBtn();
        // Without the key, SetUp keeps the button hidden until the party is announced again.
        manager->DeleteKeyEvent();
        MessageSystem::TriggerEvent(BreakObjectsPartyManager::keyShow, PumkimPPart::Finish);
        return;
    }
    // A running session opens the main part; before joining, the tap leads to the start part.
    MessageSystem::TriggerEvent(BreakObjectsPartyManager::keyShow,
                                manager->IsActive() ? PumkimPPart::Main : PumkimPPart::Start);
}

void PumpkinBtn::SetState(std::string_view text) {
    if (eventState) eventState->Set(std::string(text));
}

void PumpkinBtn::SetNoti(bool shown) {
    if (noti) noti->SetActive(shown);
}

}  // namespace cv

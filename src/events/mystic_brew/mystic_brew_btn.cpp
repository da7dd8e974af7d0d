/*
 * Shows the event's state on a home button and turns a tap into the window part that fits. On
 * activation DelaySetUp decides whether the button stands at all; from then on OnUpdate runs
 * Refresh about once a second to renew the line, the badge and the cauldron. The event's state
 * stays with the manager, which is fetched anew in each method because it can be null. The window
 * is opened by message, so the button holds no reference to it.
 */
#include "events/mystic_brew/mystic_brew_btn.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/util/time_extension.h"
#include "core/windows/placement.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/mystic_brew/mystic_brew_manager.h"
#include "events/mystic_brew/mystic_brew_popup_part.h"
#include "events/ui/event_rig.h"
#include "platform/log.h"
#include "services/root/master_control.h"

namespace cv {

namespace {
constexpr LogTag kLog{"MysticBrewBtn"};
constexpr float kRefreshSeconds = 1;

// Sent as an int, the same payload that the manager's ShowIntro sends under this key.
void SendPart(MysticPart part) {
    MessageSystem::TriggerEvent(MysticBrewManager::keyShowPopup, static_cast<int>(part));
}
}  // namespace

void MysticBrewBtn::OnCreated() {
    Node& node = GetNode();
    if (Node* found = node.FindById("state")) eventState = found->Get<Text>();
    noti = node.FindById("noti");
    anim = AttachEventRig(node.FindById("icon"), kRig);
    if (anim) {
        try {
            anim->SetAnimation(0, "idle", true);
        } catch (const std::exception& e) {
            kLog.Warn("the button's cauldron stands still: {}", e.what());
        }
    }
    if (Button* button = node.Get<Button>()) {
        // The tap plays its own click and vibration.
        button->silent = true;
        button->OnClick(this, &MysticBrewBtn::OnClickBtn);
    }
}

void MysticBrewBtn::OnActivated() {
    // Paired with the removal in OnDeactivated, so hiding and showing the button again does not
    // leave a second listener behind.
    if (MysticBrewManager* manager = MysticBrewManager::instance())
        manager->AddCloseEvent(*this, [this] { DeActiveBtn(); });
    DelaySetUp();
}

void MysticBrewBtn::OnDeactivated() {
    if (MysticBrewManager* manager = MysticBrewManager::instance()) manager->RemoveCloseEvent(*this);
}

void MysticBrewBtn::DeActiveBtn() {
    GetNode().SetActive(false);
}

void MysticBrewBtn::DelaySetUp() {
    SetNoti(false);
    MysticBrewManager* manager = MysticBrewManager::instance();
    // Once the last stage is done IsClaimAllGift hides the button, even with time left on the
    // event.
    isUnlock = manager && manager->IsUnlocked() && manager->IsEnterMysticEvent() && !manager->IsClaimAllGift();
    // The next frame refreshes the line at once.
    timer = kRefreshSeconds;
    if (manager && manager->RemainUntilClose().count() <= 0) {
        // Stops the once-a-second refresh, so the "Finished" line set here stays.
        updateIconState = false;
        SetState("Finished");
        SetNoti(true);
    }
    GetNode().SetActive(isUnlock);
    // Past this point the manager is not null, since isUnlock is true only with one.
    if (!isUnlock) return;
    SetSkin();
    if (manager->HasUnclaimReward()) SetNoti(true);
}

void MysticBrewBtn::SetSkin() {
    MysticBrewManager* manager = MysticBrewManager::instance();
    if (!manager) return;
    // A stage with cauldron 7 shows skin 5.
    int skin = std::min(manager->CaulIronStage(), kTopSkin);
    if (skin == iconState) return;
    // Remembered before the skin is tried, so a missing skin is warned about once and not on every
    // refresh.
    iconState = skin;
    if (!anim) return;
    try {
        anim->SetSkin(std::to_string(skin));
        anim->SetToSetupPose();
    } catch (const std::exception& e) {
        kLog.Warn("the button has no cauldron '{}': {}", skin, e.what());
    }
}

void MysticBrewBtn::OnUpdate(float dt) {
    if (!MysticBrewManager::instance() || !isUnlock || !updateIconState) return;
    timer += dt;
    if (timer < kRefreshSeconds) return;
    // Set to zero, not lowered by the interval: a frame of three seconds brings one refresh, not
    // three.
    timer = 0;
    Refresh();
}

void MysticBrewBtn::Refresh() {
    MysticBrewManager* manager = MysticBrewManager::instance();
    if (!manager) return;
    // A waiting reward outranks the event's state, so "Result" shows even after the close.
    if (manager->HasUnclaimReward()) {
        SetState("Result");
        SetNoti(true);
        return;
    }
    switch (manager->EventState()) {
        case EventState::None:
            SetState("Finished");
            SetNoti(true);
            return;
        case EventState::Ready:
            SetState("Open");
            SetNoti(true);
            return;
        case EventState::InEvent: {
            ts = manager->RemainUntilClose();
            // Exactly zero is a model without its times: nothing to count.
            if (ts.count() == 0) return;
            SetState(TimeExtension::ToMyString(ts, "d", "h", "m", "s"));
            SetNoti(false);
            // The player may have moved on to a stage with another cauldron since the last
            // refresh; SetSkin returns early when nothing changed.
            SetSkin();
            return;
        }
        case EventState::Standby:
            ts = manager->RemainBreakTime();
            DeActiveBtn();
            return;
        case EventState::FinishSession:
            SetState("Finished");
            SetNoti(true);
            return;
    }
}

void MysticBrewBtn::OnClickBtn() {
    PlaySfx(SoundSfx::Click);
    Vibrator::Vibrate(VibrationStrength::Light);
    if (!MasterControl::IsConnectInternet()) {
        // The message window first: the text goes to it once it stands.
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup, Action([] {
                                        MessageSystem::TriggerEvent(
                                            MessageKey::Popup::ShowMessage,
                                            std::string("You need an internet connection to continue"));
                                    }));
        return;
    }
    MysticBrewManager* manager = MysticBrewManager::instance();
    if (!manager) return;
    // An unclaimed reward comes before everything else. Without one the time decides: once it is
    // over the choice is between a last play and the finish, and before that between the main part
    // of an active event and the start part.
    MysticPart part = MysticPart::Reward;
    if (!manager->HasUnclaimReward()) {
        if (manager->RemainUntilClose().count() <= 0) {
            part = MysticPart::FinishLastPlay;
            if (!manager->IsStillCanPlay1LastTime()) {
                // Nothing is left to brew: the event goes from Home for good.
                DeActiveBtn();
                // Without the entry key DelaySetUp keeps the button hidden from now on. The
                // message below is still sent, so the window opens on its finish part.
                manager->DeleteKeyEvent();
                manager->ClearData();
                part = MysticPart::Finish;
            }
        } else if (manager->IsActive()) {
            kLog.Error("Show main");
            part = MysticPart::Main;
        } else {
            kLog.Error("Show start");
            part = MysticPart::Start;
        }
    }
    SendPart(part);
}

void MysticBrewBtn::SetState(const std::string& text) {
    if (eventState) eventState->Set(text);
}

void MysticBrewBtn::SetNoti(bool shown) {
    if (noti) noti->SetActive(shown);
}

}  // namespace cv

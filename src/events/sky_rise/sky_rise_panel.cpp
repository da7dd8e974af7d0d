/*
 * Drives one panel whose pages share it: OnCreated finds the pages and wires their buttons once,
 * and messages heard while the panel is active choose what to show. ShowPopup is the usual way in
 * and ShowPanel readies the page, starting the count-down it needs; the fading view takes its own
 * way and borrows only the tower's set-up. A shared flag, IsUpdating, locks the panel against
 * closing. An action handed over with a streak update is kept until the panel closes and then runs
 * once, so a new way of closing must also end in RunKept.
 */
#include "events/sky_rise/sky_rise_panel.h"

#include "core/bus/message_key.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/windows/placement.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/sky_rise/sky_rise_manager.h"
#include "events/sky_rise/sky_rise_tower.h"
#include "events/ui/event_btn.h"
#include "events/ui/event_chest.h"
#include "events/ui/event_rig.h"
#include "events/win_streak/win_streak_data_user.h"
#include "events/win_streak/win_streak_manage.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/gift_group.h"
#include "rewards/multi_reward_popup.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"SkyRise"};
constexpr std::string_view kHostRig = "sky_rise/host";

void SetHomeState(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}

// Gives null both when the id is missing and when the node has no text, so each use tests it
// first.
Text* TextOf(Node& page, const std::string& id) {
    Node* found = page.FindById(id);
    return found ? found->Get<Text>() : nullptr;
}

void Toggle(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void SkyRisePanel::OnCreated() {
    EventPopup::OnCreated();
    helpPart = static_cast<int>(SkyRisePart::HelpPopup);
    // The climb's story beats four times.
    helpSounds = 4;
    helpCloseClicks = true;
    BindParts({{static_cast<int>(SkyRisePart::StartPopup), "part-start"},
               {static_cast<int>(SkyRisePart::HelpPopup), "part-help"},
               {static_cast<int>(SkyRisePart::MainPopup), "part-main"},
               {static_cast<int>(SkyRisePart::FinalReward), "part-final"},
               {static_cast<int>(SkyRisePart::Reward), "part-reward"},
               {static_cast<int>(SkyRisePart::Finish), "part-finish"}});
    Node& start = *parts[static_cast<int>(SkyRisePart::StartPopup)];
    Node& main = *parts[static_cast<int>(SkyRisePart::MainPopup)];
    Node& finish = *parts[static_cast<int>(SkyRisePart::Finish)];
    Node& final = *parts[static_cast<int>(SkyRisePart::FinalReward)];
    popup_Ske = AttachEventRig(start.FindById("host"), kHostRig);
    closeZone = start.FindById("close");
    descriptionText = TextOf(start, "start-desc");
    timeStartCountText = TextOf(start, "start-time");
    finishDescriptionText = TextOf(finish, "finish-desc");
    finishTimeText = TextOf(finish, "finish-time");
    timeCountText = TextOf(main, "main-time");
    startBtn = start.FindById("start");
    continueBtn = finish.FindById("continue");
    backBtn = main.FindById("close");
    helpBtn = main.FindById("btn-help");
    closeBtn = main.FindById("close-late");
    claimRwBtn = final.Require("claim-chest").Get<Button>();
    rewardTilte = final.FindById("reward-title");
    claimcloseRwBtn = final.FindById("claim-close");
    closeText = TextOf(final, "close-text");
    rwAnim = &final.Require("chest").Add<EventChest>();
    if (Node* gifts = final.FindById("reward-gifts")) {
        // The items are numbered without gaps: the walk ends at the first missing id, so item-0,
        // item-1 and item-3 would give two gifts.
        for (int i = 0; Node* item = gifts->FindById("item-" + std::to_string(i)); ++i) item->Add<GiftItem>();
        giftBox = &gifts->Add<GiftGroup>();
    }
    confettiShooter = final.FindById("confetti-shooter");
    if (Node* shooter = final.FindById("confetti")) {
        confetti = &shooter->Add<ParticleEmitter>();
        confetti->settings = particle_presets::Confetti();
        confetti->settings.area = {1000, 40};
        // Thrown when the chest bursts open, not when its page shows.
        confetti->playOnStart = false;
        if (Node* sprites = final.FindById("confetti-sprites")) {
            std::vector<Image*> images;
            sprites->GetInChildren(images, true);
            for (Image* image : images)
                if (image->sprite) confetti->sprites.push_back(image->sprite);
        }
    }
    closePopup = main.FindById("fade-close");
    closeTxt = main.FindById("fade-close-text");

    // The handlers that want a click sound play it themselves, so the button is silenced. The
    // method is captured by copy because the handler outlives this call.
    auto click = [this](Node* node, void (SkyRisePanel::*method)()) {
        if (!node) return;
        if (Button* button = node->Get<Button>()) {
            button->silent = true;
            button->OnClick(*this, [this, method] { (this->*method)(); });
        }
    };
    // The close buttons of the pages: the tower's runs the entrance chain on, the others simply close.
    click(start.FindById("close"), &SkyRisePanel::OnClickClose);
    click(finish.FindById("close"), &SkyRisePanel::OnClickClose);
    click(backBtn, &SkyRisePanel::OnClickCloseUI);
    click(closeBtn, &SkyRisePanel::OnClickCloseUI);
    click(closePopup, &SkyRisePanel::OnClickCloseUI);
    click(startBtn, &SkyRisePanel::OnClickStartNewEvent);
    click(main.FindById("play"), &SkyRisePanel::EnterPlay);
    click(continueBtn, &SkyRisePanel::OnClickContinue);
    click(final.FindById("claim-chest"), &SkyRisePanel::OnClickClaimReward);
    if (claimcloseRwBtn) click(claimcloseRwBtn->FindById("close"), &SkyRisePanel::CloseRewardUI);
    tower = &main.Require("tower").Add<SkyRiseEnhanceScroll>();
    // The streak tools exist only in the test build.
    MasterControl* control = MasterControl::Instance();
    // No MasterControl counts as a normal build. The answer is kept in testBuild_ because
    // OnActivated needs it to choose its messages, so this must run before the first activation.
    bool testBuild = control && control->ControlState() == MasterControlState::Unlock;
    testBuild_ = testBuild;
    if (Node* tools = main.FindById("streak-tools")) {
        tools->SetActive(testBuild);
        if (testBuild) {
            click(tools->FindById("tool-inc"), &SkyRisePanel::ToolIncrease);
            click(tools->FindById("tool-inc5"), &SkyRisePanel::ToolIncrease5);
            click(tools->FindById("tool-reset"), &SkyRisePanel::ToolReset);
        }
    }
    // A claim of several nodes is paid by the multi-reward window: it stands over the panel, on Home.
    if (Node* holder = GetNode().Parent()) MultiRewardPopup::Place(*holder);
}

void SkyRisePanel::OnActivated() {
    MessageSystem::StartListening(MessageKey::SkyRise::ShowSkyRise, this, &SkyRisePanel::ShowPopup);
    MessageSystem::StartListening(MessageKey::SkyRise::CloseSkyRise, this, &SkyRisePanel::OnClickClose);
    MessageSystem::StartListening(MessageKey::SkyRise::UpdateWinStreak, this, &SkyRisePanel::OnUpdateWinStreak);
    if (testBuild_) {
        MessageSystem::StartListening(MessageKey::SkyRise::ShowRewardPage, this, &SkyRisePanel::ShowRewardPage);
        MessageSystem::StartListening(MessageKey::SkyRise::ShowFadingTower, this, &SkyRisePanel::OnShowLoseEndEvent);
    }
}

void SkyRisePanel::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::SkyRise::ShowSkyRise, this, &SkyRisePanel::ShowPopup);
    MessageSystem::StopListening(MessageKey::SkyRise::CloseSkyRise, this, &SkyRisePanel::OnClickClose);
    MessageSystem::StopListening(MessageKey::SkyRise::UpdateWinStreak, this, &SkyRisePanel::OnUpdateWinStreak);
    MessageSystem::StopListening(MessageKey::SkyRise::ShowRewardPage, this, &SkyRisePanel::ShowRewardPage);
    MessageSystem::StopListening(MessageKey::SkyRise::ShowFadingTower, this, &SkyRisePanel::OnShowLoseEndEvent);
}

void SkyRisePanel::ShowRewardPage() {
    ShowPopup(SkyRisePart::Reward);
}

void SkyRisePanel::ShowPopup(SkyRisePart part) {
    // The count-downs loop for as long as the panel lives, so those of the last page are stopped
    // before the next page starts its own.
    StopPartRoutines();
    SetHomeState(HomeState::ShowWinStreak);
    if (part == SkyRisePart::FinalReward) {
        auto found = parts.find(static_cast<int>(part));
        if (found == parts.end() || !found->second) return;
        // The chest page is switched on by itself, not through ShowPart, so an active tower page
        // stays beneath it and CloseRewardUI can return to it.
        found->second->SetActive(true);
        OnShowReward();
        if (!isShowing) Show();
        return;
    }
    ShowPart(static_cast<int>(part));
}

void SkyRisePanel::SetUpPart(int part) {
    ShowPanel(static_cast<SkyRisePart>(part), false);
}

void SkyRisePanel::ShowPanel(SkyRisePart part, bool sound) {
    if (sound) PlaySfx(SoundSfx::OpenPopup);
    // Readying a page lifts the close lock, so OnShowLoseEndEvent has to set it again after coming
    // through here.
    IsUpdating = false;
    SkyRiseManager* manager = SkyRiseManager::instance();
    Ref<SkyRisePanel> self(this);
    switch (part) {
        case SkyRisePart::StartPopup:
            if (popup_Ske) {
                // A rig that throws costs only the animation: the page still opens with its text
                // and buttons.
                try {
                    popup_Ske->SetAnimation(0, "popup", false);
                    popup_Ske->AddAnimation(0, "idle", true);
                } catch (const std::exception& e) {
                    kLog.Warn("the host cannot play: {}", e.what());
                }
            }
            Toggle(closeZone, true);
            Toggle(startBtn, true);
            // An open window is left as it is, since OpenNewEvent returns at once for it; a new
            // one starts only when none is open, and not in Standby.
            if (manager && manager->EventState() != EventState::Standby) manager->OpenNewEvent();
            if (descriptionText)
                descriptionText->Set(
                    "<color=#FFD558>Beat levels</color> on your <color=#FFD558>first try</color>\nto get rewards!");
            StartPartRoutine(StartCountDown(self));
            break;
        case SkyRisePart::HelpPopup:
            OnShowHelp();
            break;
        case SkyRisePart::MainPopup:
            Toggle(backBtn, true);
            Toggle(helpBtn, true);
            Toggle(closeBtn, false);
            Toggle(closePopup, false);
            StartPartRoutine(MainCountDown(self));
            // The page can be readied again before the show completes, so an old handler is
            // removed first, or both would run. The handler also removes itself, so it runs at
            // most once each time the page is readied.
            onCompleteShow.Disconnect(*this);
            onCompleteShow.Connect(*this, [this] {
                onCompleteShow.Disconnect(*this);
                Preferences& prefs = Device::Prefs();
                // The key is saved before the help opens, so the help comes up by itself only the
                // first time the tower is shown.
                if (prefs.GetInt(keyShowTut1st, 0) == 0) {
                    prefs.SetInt(keyShowTut1st, 1);
                    OnShowHelp();
                }
            });
            break;
        case SkyRisePart::FinalReward:
            OnShowReward();
            break;
        case SkyRisePart::Reward:
            break;
        case SkyRisePart::Finish:
            if (finishDescriptionText)
                finishDescriptionText->Set("<color=#FFD558>Ror Izev</color> is finished!\nBetter luck next time!");
            if (finishTimeText) finishTimeText->Set("Finished");
            Toggle(continueBtn, true);
            break;
    }
}

// This one counts to the close of the window, not to the end of a run. The loop tests self again
// after each wait, because the panel can be destroyed during it, and that is also how the loop
// ends by itself.
Routine SkyRisePanel::StartCountDown(Ref<SkyRisePanel> self) {
    while (self) {
        SkyRiseManager* manager = SkyRiseManager::instance();
        if (manager && self->timeStartCountText) {
            auto left = manager->RemainUntilClose();
            self->timeStartCountText->Set(left.count() > 0 ? EventBtn::CountDown(left) : "Finished");
        }
        co_await Seconds(1);
    }
}

// Counts to the end of the run in two rhythms: while the event is still Ready it blanks the text
// and looks again each frame, and from then on it writes once a second. At zero or below it shows
// "Finished".
Routine SkyRisePanel::MainCountDown(Ref<SkyRisePanel> self) {
    while (self) {
        SkyRiseManager* manager = SkyRiseManager::instance();
        // Just after Start the run's end time comes a frame later, with its rows: until then the tower
        // would read "Finished" for a whole second.
        if (manager && manager->EventState() == EventState::Ready) {
            if (self->timeCountText) self->timeCountText->Set("");
            co_await NextFrame();
            continue;
        }
        if (manager && self->timeCountText) {
            auto left = manager->RemainUntilEnd();
            self->timeCountText->Set(left.count() > 0 ? EventBtn::CountDown(left) : "Finished");
        }
        co_await Seconds(1);
    }
}

void SkyRisePanel::OnClickStartNewEvent() {
    PlaySfx(SoundSfx::Click);
    if (!MasterControl::IsConnectInternet()) {
        MessageSystem::TriggerEvent(
            MessageKey::Windows::ShowWindows, Placement::MessagePopup,
            Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("No Internet")); }));
        return;
    }
    Vibrator::Vibrate(VibrationStrength::Light);
    if (SkyRiseManager* manager = SkyRiseManager::instance()) manager->CreatNewEvent();
    ShowPopup(SkyRisePart::MainPopup);
}

void SkyRisePanel::EnterPlay() {
    PlaySfx(SoundSfx::Click);
    // A level needs a life here as on the home screen's Play: without one the lives window opens, over
    // the home screen once the tower has made way for it.
    if (HomeUIHandle::HasALife()) {
        if (HomeUIHandle* home = HomeUIHandle::Instance()) home->EnterPlay();
    } else {
        OnClickClose();
        HomeUIHandle::ShowMoreLives();
    }
    Vibrator::Vibrate(VibrationStrength::Light);
}

void SkyRisePanel::OnUpdateWinStreak(Action action) {
    // Kept until RunKept calls it, so whatever the sender wants done next waits for the player to
    // leave the tower.
    closeAction = std::move(action);
    ShowPopup(SkyRisePart::MainPopup);
    // These follow ShowPopup because readying the tower page shows both buttons again. With the
    // late close button hidden too, the player has no close button until UpdateSequence brings one
    // after wfs1 seconds.
    Toggle(backBtn, false);
    Toggle(helpBtn, false);
    StartPartRoutine(UpdateSequence(Ref<SkyRisePanel>(this)));
}

Routine SkyRisePanel::UpdateSequence(Ref<SkyRisePanel> self) {
    co_await Seconds(self->wfs1);
    if (self) Toggle(self->closeBtn, true);
}

void SkyRisePanel::OnClickClose() {
    // The lock also refuses the CloseSkyRise message, which comes to this same method.
    if (IsUpdating) return;
    EventPopup::OnClickClose();
}

void SkyRisePanel::OnClickCloseUI() {
    OnClickClose();
    // While the fading view holds the panel the close is refused, but the chain still goes on.
    if (IsUpdating) RunKept();
    MessageSystem::TriggerEvent(MessageKey::WinStreak::UpdateStreakInIcon,
                                static_cast<int>(WinStreakDataUser::GetData().amountWinStreak));
}

void SkyRisePanel::Hide() {
    // Read before the base Hide, which may clear it; a panel that was not up must not push the
    // home screen back to Home.
    bool wasShowing = isShowing;
    EventPopup::Hide();
    // Home is set before the kept actions run, so a state that one of them sets is not
    // overwritten.
    if (wasShowing) SetHomeState(HomeState::Home);
    RunKept();
}

void SkyRisePanel::RunKept() {
    // Taken before they run: each runs once, whichever way the panel closed.
    Action kept = std::move(closeAction);
    Action shown = std::move(completeShowAc);
    // A moved-from action need not be empty, so both are cleared by hand, and before the calls: an
    // action that reopens the panel can then store a new one without losing it.
    closeAction = nullptr;
    completeShowAc = nullptr;
    if (shown) shown();
    if (kept) kept();
}

void SkyRisePanel::OnClickContinue() {
    PlaySfx(SoundSfx::Click);
    if (WinStreakManage* manage = WinStreakManage::instance()) manage->HandleClaimAllGift(false);
}

// Puts back what OnClickClaimReward changes, since the page is used again: the title it faded, the
// button it shrank, the gifts it showed. Tweens are killed before values are set, or one still
// running would write over them.
void SkyRisePanel::OnShowReward() {
    chestOpened_ = false;
    if (rewardTilte) {
        if (CanvasGroup* group = rewardTilte->Get<CanvasGroup>()) {
            KillTweens(*group);
            group->alpha = 1;
        }
    }
    if (claimRwBtn) {
        Node& claim = claimRwBtn->GetNode();
        KillTweens(claim);
        claim.scale = {1, 1};
        claim.SetActive(true);
        claimRwBtn->interactable = false;
    }
    if (claimcloseRwBtn) {
        KillTweens(*claimcloseRwBtn);
        claimcloseRwBtn->SetActive(false);
    }
    if (closeText) closeText->Set("Tap to open");
    if (confettiShooter) confettiShooter->SetActive(false);
    if (confetti) {
        confetti->Stop();
        confetti->Clear();
    }
    if (giftBox) {
        giftBox->SetActive(false);
        giftBox->SetAtStartPosOfAnimation();
    }
    PlaySfx(SoundSfx::goalComplete);
    if (rwAnim) {
        rwAnim->SetSkin("rise");
        rwAnim->PlayStart();
    }
    if (claimRwBtn) claimRwBtn->interactable = true;
}

void SkyRisePanel::OnClickClaimReward() {
    // The interactable flag is the one-tap gate: it drops below and OnShowReward raises it again,
    // so a second tap during the opening does nothing.
    if (!claimRwBtn || !claimRwBtn->interactable) return;
    if (confettiShooter) confettiShooter->SetActive(true);
    if (confetti) confetti->Play();
    if (rewardTilte)
        if (CanvasGroup* group = rewardTilte->Get<CanvasGroup>()) DoFade(*group, 0.f, 0.4f).SetEase(Ease::InBack);
    if (claimcloseRwBtn) {
        claimcloseRwBtn->SetActive(true);
        // Zero scale hides the close button during its delay: it starts to grow at 2 s and is full
        // size at 2.5 s.
        claimcloseRwBtn->scale = {0, 0};
        DoScale(*claimcloseRwBtn, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(2.f);
    }
    DoScale(claimRwBtn->GetNode(), 0.f, 0.3f);
    claimRwBtn->interactable = false;
    if (closeText) closeText->Set("");
    Ref<SkyRisePanel> self(this);
    // The chest may call this after the panel is gone, so it holds a Ref and not a bare this.
    auto opened = [self] {
        SkyRisePanel* panel = self.TryGet();
        // The gift was granted with the claim; the chest only shows it, once however its clips repeat.
        if (!panel || panel->chestOpened_) return;
        panel->chestOpened_ = true;
        PlaySfx(SoundSfx::Reward2);
        WinStreakManage* manage = WinStreakManage::instance();
        // With no nodes there is no final level to read a gift from, so no gifts appear, yet the
        // closing text still follows.
        if (panel->giftBox && manage && manage->TotalNode() > 0) {
            panel->giftBox->Setup(manage->WinStreakRewardData().GetRewardFinalLevel());
            panel->giftBox->SetActive(true);
            panel->giftBox->DoAnimation(85, 669, 0.5f, 0);
        }
        panel->StartPartRoutine(LaterText(self, 1.5f));
    };
    if (rwAnim)
        rwAnim->PlayOpen(opened);
    else
        opened();
}

Routine SkyRisePanel::LaterText(Ref<SkyRisePanel> self, float seconds) {
    co_await Seconds(seconds);
    if (self && self->closeText) self->closeText->Set("Tap to claim");
}

void SkyRisePanel::CloseRewardUI() {
    PlaySfx(SoundSfx::Click);
    // Only the chest page goes; over an active tower that is all, and the panel stays open with
    // its kept actions not yet run.
    Toggle(parts[static_cast<int>(SkyRisePart::FinalReward)], false);
    // Opened alone (not over the tower) the chest page was the whole panel.
    Node* main = parts[static_cast<int>(SkyRisePart::MainPopup)];
    if (!main || !main->ActiveInHierarchy()) OnClickClose();
}

void SkyRisePanel::ToolIncrease() {
    if (tower) tower->IncreaseStreak();
}

void SkyRisePanel::ToolIncrease5() {
    if (tower) tower->Increase5Streak();
}

void SkyRisePanel::ToolReset() {
    if (tower) tower->ResetWinstreak();
}

void SkyRisePanel::OnShowLoseEndEvent() {
    StopPartRoutines();
    IsUpdating = true;
    // The pages are switched by hand, because this path does not go through ShowPart, and only the
    // tower stays on.
    for (auto& [value, page] : parts) Toggle(page, value == static_cast<int>(SkyRisePart::MainPopup));
    currentPart = static_cast<int>(SkyRisePart::MainPopup);
    ShowPanel(SkyRisePart::MainPopup, false);
    // Set again because ShowPanel clears it; from here closing is refused until another page is
    // readied.
    IsUpdating = true;
    root->scale = {1, 1};
    canvasGroup->interactable = false;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = true;
    // Its own fade below, in place of the event window's scale-in.
    Popup::Show();  // NOLINT(bugprone-parent-virtual-call)
    // Sent by hand after Show, and after ShowPanel has connected its handler, so the one-time help
    // can open on this path too.
    onCompleteShow.Emit();
    DoFade(*canvasGroup, 1.f, 0.5f);
    if (closePopup) {
        closePopup->SetActive(true);
        Button* press = closePopup->Get<Button>();
        // A tap is held off until the text has grown for 0.25 s; without the text the button works
        // at once. The tap reaches OnClickCloseUI, where the lock refuses the close but the kept
        // actions run.
        if (press) press->interactable = false;
        if (closeTxt) {
            closeTxt->scale = {0, 0};
            DoScale(*closeTxt, 1.f, 0.25f).OnComplete([press] {
                if (press) press->interactable = true;
            });
        } else if (press) {
            press->interactable = true;
        }
    }
}

}  // namespace cv

/*
 * Runs the Treasure Hunt window, from the invitation and the gathering of players to the island
 * race and the shared chest. Control enters by two messages: ShowPopup opens a chosen page, while
 * UpdateNewStage plays one level result, drawing the islands as they were, applying the change and
 * then animating the difference. The pages share `stage` and `playerLeft`, the numbers now on
 * screen, and `IsUpdating`, which blocks closing while a result plays. A reporter's way on is held
 * in `completeShowAc`; several paths end in RunContinuation, and its flag lets the first of them
 * through. Clocks and animations are part routines, stopped before another page or result starts
 * its own.
 */
#include "events/treasure_hunt/treasure_hunt_popup.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <string>

#include "core/bus/message_key.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/util/utility_manager.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/bolt_rush/bolt_rush_messages.h"
#include "events/treasure_hunt/avata_player_ui.h"
#include "events/treasure_hunt/screen_placers.h"
#include "events/treasure_hunt/treasure_island_ui.h"
#include "events/treasure_hunt/treasure_player_ui.h"
#include "events/ui/event_btn.h"
#include "events/ui/event_rig.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "rewards/currency_manager.h"
#include "rewards/gift_group.h"
#include "rewards/reward_effect_manager.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"TreasureHuntPopup"};
// Index 0 is the player at the centre, and indices 1 to 10 each take one entry of kOffsets. An
// avatar added beyond that would stand on the centre spot too, because Offset has no place for it.
constexpr int kPlayerCount = 11;
constexpr float kWinBoardHeight = 470;
constexpr float kLoseBoardHeight = 300;
// With a coin counter that does not answer the claim, the reporter goes on this long after the coins land.
constexpr float kNoCounterSeconds = 2.5f;

// Kept per World, so Current finds the window of the running world. The Ref yields null once the
// window is gone.
struct PopupStatics {
    Ref<TreasureHuntPopup> current;
};

TreasureHuntManager* Manager() {
    return TreasureHuntManager::instance();
}

template <class T>
T* Optional(Node& root, std::string_view id) {
    Node* node = root.FindById(id);
    return node ? node->Get<T>() : nullptr;
}

// Rounds to the nearest whole number, halves away from zero: 99.6 gives 100 and -2.5 gives -3. The
// counting tweens need it, since a bare cast would cut 99.6 down to 99.
int Int(double value) {
    return static_cast<int>(value + (value < 0 ? -0.5 : 0.5));
}

std::string Fraction(int value, int total) {
    return std::to_string(value) + "/" + std::to_string(total);
}

// The offset table is drawn for islands of another size: spread it to ours, more across than up.
constexpr Vec2 kOffsetScale{1.6f, 1.1f};
// Row i belongs to crowd index i + 1. Later rows mostly stand higher up the island, in table units
// before scaling.
constexpr Vec2 kOffsets[] = {{-30, 12}, {-10, 12}, {15, 14},  {-60, 37}, {-25, 42},
                             {15, 39},  {50, 35},  {-45, 55}, {5, 64},   {20, 58}};

}  // namespace

// Gives an avatar's place relative to the centre of its island or of the shore. Index 1 reads
// {-30, 12} and returns about {-48, -13.2}; index 0 and anything past 10 return the centre.
Vec2 TreasureHuntPopup::Offset(int index) {
    if (index < 1 || index > 10) return {0, 0};
    Vec2 offset = kOffsets[index - 1];
    // The table counts up the screen; the canvas counts down it.
    return {offset.x * kOffsetScale.x, -offset.y * kOffsetScale.y};
}

// Null when there is no world or no living window in it, so callers must check before use.
TreasureHuntPopup* TreasureHuntPopup::Current() {
    World* world = World::TryCurrent();
    return world ? world->Statics<PopupStatics>().current.TryGet() : nullptr;
}

// Whole-number division with a floor of one, so a winner always gets something: 10000 among 7 is
// 1428, and 5 among 8 would be 0 but pays 1. A player count below one is taken as one, which also
// keeps the division defined.
int TreasureHuntPopup::ShareOf(int value, int players) {
    return std::max(value / std::max(players, 1), 1);
}

// Tells how many winners split the chest. A stored unclaimed record takes precedence over the live
// count, because it holds the number from the moment the run ended.
int TreasureHuntPopup::SharePlayers() const {
    TreasureHuntManager* manager = Manager();
    if (!manager) return 1;
    const std::optional<RewardSetting>& record = manager->UnclaimReward();
    if (!record) return manager->PlayerLeft();
    int winners = 0;
    const std::string& text = record->saveData;
    // The whole text must be a number: "12" gives 12, while "12a", an empty text, "0" or a value
    // too large for int all fall to the check below.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), winners);
    // A damaged count shares among one: the player is always among the winners.
    if (error != std::errc{} || end != text.data() + text.size() || winners < 1) return 1;
    return winners;
}

// Looks up the nodes once and keeps pointers to them for the window's life. Numbered nodes such as
// "fake-0" and "fake-1" are collected until the first missing number, so a gap in the layout hides
// everything after it.
void TreasureHuntPopup::OnCreated() {
    helpPart = static_cast<int>(TreasureHuntPart::HelpPopup);
    Node& node = GetNode();
    // The hunt's own help story; the shared page plays it.
    helpAnim = AttachEventRig(node.FindById("help-anim"), kHelpRig);
    EventPopup::OnCreated();
    helpCloseClicks = true;
    GetWorld().Statics<PopupStatics>().current = Ref<TreasureHuntPopup>(this);
    BindParts({{static_cast<int>(TreasureHuntPart::StartPopup), "part-start"},
               {static_cast<int>(TreasureHuntPart::HelpPopup), "part-help"},
               {static_cast<int>(TreasureHuntPart::FindingPlayer), "part-finding"},
               {static_cast<int>(TreasureHuntPart::MainPopup), "part-main"},
               {static_cast<int>(TreasureHuntPart::Reward), "part-reward"}});

    // Start.
    popup_Ske = AttachEventRig(node.FindById("start-ske"), kStartRig);
    descriptionText = &node.Find<Text>("start-description");
    timeStartCountText = &node.Find<Text>("start-count");
    timer = &node.Require("start-timer");
    timerRest_ = timer->position;
    playBtn = &node.Require("start-play");
    // During a break the play button is hidden and the clock takes its place, so both places are
    // noted here before StartCountDown moves the timer.
    timerStandby_ = playBtn->position;
    node.Find<Button>("start-play").OnClick(this, &TreasureHuntPopup::OnClickStartNewEvent);

    // Finding players.
    playerTxt = &node.Find<Text>("finding-count");
    continueToMain = &node.Find<Button>("finding-continue");
    continueToMain->OnClick(this, &TreasureHuntPopup::OnContinueToMain);
    for (int i = 0;; ++i) {
        Node* fake = node.FindById("fake-" + std::to_string(i));
        if (!fake) break;
        fakeAvas.push_back(fake);
        fake->Add<AvataPlayerUI>();
    }

    // Main: the islands, the crowd and the panel.
    islandGroup_ = &node.Require("islands");
    for (int i = 0;; ++i) {
        Node* island = node.FindById("island-" + std::to_string(i));
        if (!island) break;
        TreasureIslandUI* ui = island->Get<TreasureIslandUI>();
        islands.push_back(ui ? ui : &island->Add<TreasureIslandUI>());
    }
    flyLayer_ = &node.Require("fly-layer");
    spawnPos = &node.Require("spawn");
    // Taller screens spread the chain down towards the shore; the markers hold the 9:21 places.
    auto& islandPlacer = islandGroup_->Add<IslandPosController>();
    // The default comes from the node's own place in the layout and must be read before a placer
    // has moved it.
    islandPlacer.defaultY = islandGroup_->position.y;
    islandPlacer.targetY = node.Require("islands-tall").position.y;
    auto& spawnPlacer = spawnPos->Add<PlayerPosController>();
    spawnPlacer.defaultPos = spawnPos->position;
    spawnPlacer.targetPos = node.Require("spawn-tall").position;
    // The position in `players` carries meaning throughout: 0 is the player, and the index also
    // picks the standing place, the jump delay, who drowns and who is hidden when few are left.
    // Keep the order fixed.
    for (int i = 0; i < kPlayerCount; ++i) {
        TreasurePlayerUI& avatar = TreasurePlayerUI::Make(*spawnPos);
        avatar.flyLayer = flyLayer_;
        avatar.GetNode().position = Offset(i);
        players.push_back(&avatar);
    }
    timeCountText = &node.Find<Text>("main-time");
    playerLeftText = &node.Find<Text>("players-left");
    stageText = &node.Find<Text>("stage-text");
    messageEvent = &node.Find<Text>("message-event");
    resultBoard = &node.Require("result-board");
    inEventUI = &node.Require("in-event-ui");
    loseEventUI = &node.Require("lose-event-ui");
    closePopup = &node.Find<Button>("close-popup");
    closePopup->OnClick(this, &TreasureHuntPopup::OnClickCloseUI);
    closeTxt = &node.Require("close-text");
    playBtn1 = &node.Require("shore-play");
    node.Find<Button>("shore-play").OnClick(this, &TreasureHuntPopup::EnterPlay);
    node.Find<Button>("main-play").OnClick(this, &TreasureHuntPopup::EnterPlay);
    // These are switched off while a result plays and come back with the next ShowMain.
    for (std::string_view id : {"close-main", "btn-help", "main-play"})
        toggleBtns.push_back(&node.Require(std::string(id)));
    // The layout may lack this button. Where it exists, it shows and joins the toggles only when
    // the master control reports Unlock; otherwise SetToggles must not know it, or ShowMain would
    // bring it back on screen.
    if (Node* debug = node.FindById("next-islands")) {
        MasterControl* control = MasterControl::Instance();
        bool testBuild = control && control->ControlState() == MasterControlState::Unlock;
        debug->SetActive(testBuild);
        if (testBuild) {
            debug->Get<Button>()->OnClick(this, &TreasureHuntPopup::NextIslands);
            toggleBtns.push_back(debug);
        }
    }

    // Reward.
    messText = &node.Find<Text>("mess-text");
    plusText = &node.Find<Text>("plus-text");
    tabToClaim = &node.Find<Button>("tap-to-claim");
    tabToClaim->OnClick(this, &TreasureHuntPopup::TabToClaimRewarad);
    prizeHolder = &node.Require("prize-holder");
    coinPrize = &node.Find<Text>("coin-prize");
    for (int i = 0;; ++i) {
        Node* cell = node.FindById("item-" + std::to_string(i));
        if (!cell) break;
        GiftItem* item = cell->Get<GiftItem>();
        items.push_back(item ? item : &cell->Add<GiftItem>());
    }
    for (int i = 0;; ++i) {
        Node* slot = node.FindById("winner-" + std::to_string(i));
        if (!slot) break;
        AvataPlayerUI* ui = slot->Get<AvataPlayerUI>();
        playerAvas.push_back(ui ? ui : &slot->Add<AvataPlayerUI>());
    }

    // Every close control of every part closes the window; the base binds only the first "close".
    std::vector<Button*> buttons;
    node.GetInChildren(buttons, true);
    for (Button* button : buttons) {
        Node& at = button->GetNode();
        // `btnClose` is already bound by the base, and a second handler would run the close twice
        // for one tap.
        if (button == btnClose || (at.id != "close" && at.id != "close-main")) continue;
        // OnClickClose plays the click sound itself.
        button->silent = true;
        button->OnClick(*this, [this] { OnClickClose(); });
    }
}

// The window hears messages only while it is active. The level's end relies on this: it checks
// that the window is active in the hierarchy before reporting through the manager, and otherwise
// asks for a window first.
void TreasureHuntPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::FirstTryProgressive::ShowPopup, this, &TreasureHuntPopup::ShowPopup);
    MessageSystem::StartListening(MessageKey::FirstTryProgressive::UpdateRank, this,
                                  &TreasureHuntPopup::UpdateNewStage);
}

void TreasureHuntPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::FirstTryProgressive::ShowPopup, this, &TreasureHuntPopup::ShowPopup);
    MessageSystem::StopListening(MessageKey::FirstTryProgressive::UpdateRank, this, &TreasureHuntPopup::UpdateNewStage);
}

// Cuts every tie through which something longer-lived could call back into this object: the static
// reference, the start subscription and the running tweens. Pointers that were never filled are
// skipped.
void TreasureHuntPopup::OnDestroyed() {
    auto& statics = GetWorld().Statics<PopupStatics>();
    // A newer window may have registered itself meanwhile, and its entry must stay.
    if (statics.current.TryGet() == this) statics.current.Reset();
    // The subscribed function captures `this`, and a join may still be waiting for its opponents
    // when the window goes.
    if (TreasureHuntManager* manager = Manager()) manager->RemoveStartEvent(*this);
    for (Node* fake : fakeAvas) KillTweens(*fake);
    if (continueToMain) KillTweens(continueToMain->GetNode());
    if (tabToClaim) KillTweens(tabToClaim->GetNode());
    if (prizeHolder) KillTweens(*prizeHolder);
    if (coinPrize) KillTweens(coinPrize->GetNode());
    if (closeTxt) KillTweens(*closeTxt);
    EventPopup::OnDestroyed();
}

// Opens a page. Reward and Help are laid over whatever stands, leaving the other panels and
// `currentPart` alone; the rest replace the visible page. Finish has no panel bound to it, so all
// panels go dark here and ShowFinish lights the ones it needs.
void TreasureHuntPopup::ShowPopup(TreasureHuntPart part) {
    // Must come before ShowPanel, which starts the new page's routines; the other way round the
    // fresh clock would be stopped at once.
    StopPartRoutines();
    auto overlay = parts.find(static_cast<int>(part));
    if (part == TreasureHuntPart::Reward || part == TreasureHuntPart::HelpPopup) {
        if (overlay != parts.end() && overlay->second) overlay->second->SetActive(true);
    } else {
        for (auto& [value, panel] : parts)
            if (panel) panel->SetActive(value == static_cast<int>(part));
        currentPart = static_cast<int>(part);
    }
    ShowPanel(part);
    Show();
}

void TreasureHuntPopup::Show() {
    // The flag is left set by the last close. Without this reset a window shown again would ignore
    // its close buttons.
    closing_ = false;
    EventPopup::Show();
}

void TreasureHuntPopup::Hide() {
    EventPopup::Hide();
    // A reporter waits for its continuation; a window that goes away by any road must not strand it.
    if (fromReport_ && !continuationRun_) RunContinuation();
    // Cleared after the continuation has had its chance, so the next showing does not inherit an
    // old reporter.
    completeShowAc = nullptr;
    fromReport_ = false;
}

// Closes with an animation and hides when it ends. A tap is ignored while a result plays, or while
// an earlier tap is still animating the window away.
void TreasureHuntPopup::OnClickClose() {
    if (IsUpdating || closing_) return;
    closing_ = true;
    PlaySfx(SoundSfx::Click);
    PlayHideAnimation([this] {
        StopPartRoutines();
        Hide();
    });
}

void TreasureHuntPopup::ShowPanel(TreasureHuntPart part) {
    PlaySfx(SoundSfx::OpenPopup);
    if (bg) bg->SetActive(true);
    // Cleared before the switch and not after, because a lost run replayed through ShowFinish sets
    // it again for its own animation.
    IsUpdating = false;
    switch (part) {
        case TreasureHuntPart::StartPopup:
            ShowStart();
            break;
        case TreasureHuntPart::HelpPopup:
            OnShowHelp();
            break;
        case TreasureHuntPart::FindingPlayer:
            ShowFinding();
            break;
        case TreasureHuntPart::MainPopup:
            playBtn->SetActive(true);
            ShowMain(false, Manager() ? Manager()->ftp.Stage() : 0, Manager() ? Manager()->ftp.PlayerLeft() : 1);
            break;
        case TreasureHuntPart::Reward:
            ShowReward();
            break;
        case TreasureHuntPart::Finish:
            ShowFinish();
            break;
        // Nothing to draw: a loss is played by UpdateNewStage when it happens, or by LoseReplay
        // through Finish.
        case TreasureHuntPart::Lose:
            break;
    }
}

// The invitation.

void TreasureHuntPopup::ShowStart() {
    if (bg) bg->SetActive(false);
    if (popup_Ske) {
        popup_Ske->SetAnimation(0, "popup", false);
        popup_Ske->AddAnimation(0, "idle", true);
    }
    TreasureHuntManager* manager = Manager();
    // The mode is settled here and handed to the routine, which words its text once and then
    // refreshes the clock.
    bool standby = manager && manager->EventState() == EventState::Standby;
    // During a break no event is opened; the page then just counts down to the next one.
    if (manager && !standby) manager->OpenNewEvent();
    StartPartRoutine(StartCountDown(Ref<TreasureHuntPopup>(this), standby));
}

// Has no end of its own; it runs until StopPartRoutines is called by the next page or by closing.
// Without a manager the text names 10 levels and the clock is left as it is.
Routine TreasureHuntPopup::StartCountDown(Ref<TreasureHuntPopup> self, bool standby) {
    int total = Manager() ? Manager()->TotalStage() : 10;
    self->descriptionText->Set(standby ? std::string("The event is not ready.\n Next Treasure Hunt will start in: ")
                                       : "<color=#FFD558>Treasure Hunt</color> has started!\n Beat <color=#FFD558>" +
                                             std::to_string(total) + " levels</color> to complete the challenge!");
    // Writes first and waits afterwards, so the clock is right as soon as the page opens and not a
    // second later.
    for (;;) {
        TreasureHuntManager* manager = Manager();
        if (manager) {
            if (standby) {
                self->timeStartCountText->Set(EventBtn::CountDown(manager->RemainBreakTime()));
                self->timer->position = self->timerStandby_;
                self->timer->scale = {1.5f, 1.5f};
                self->playBtn->SetActive(false);
            } else {
                self->timeStartCountText->Set(EventBtn::CountDown(manager->RemainUntilClose()));
                self->timer->position = self->timerRest_;
                self->timer->scale = {1, 1};
                self->playBtn->SetActive(true);
            }
        }
        co_await Seconds(1);
    }
}

void TreasureHuntPopup::OnClickStartNewEvent() {
    PlaySfx(SoundSfx::Click);
    // Checked before the page changes, so an offline player stays on the invitation and no join is
    // started or logged.
    if (!MasterControl::IsConnectInternet()) {
        ShowEventMessage("No Internet");
        return;
    }
    Vibrator::Vibrate(VibrationStrength::Light);
    ShowPopup(TreasureHuntPart::FindingPlayer);
    Device::LogEvent("TreasureHunt_Join");
}

// The crowd gathers.

void TreasureHuntPopup::ShowFinding() {
    // Everything returns to its hidden state first, since the page may have been used for an
    // earlier join. The continue button stays dead until OnPlayersFound has counted the crowd in.
    continueToMain->interactable = false;
    KillTweens(continueToMain->GetNode());
    continueToMain->GetNode().scale = {0, 0};
    playerTxt->Set("");
    for (Node* fake : fakeAvas) {
        KillTweens(*fake);
        fake->scale = {0, 0};
        if (AvataPlayerUI* face = fake->Get<AvataPlayerUI>()) face->SetRandomVisual();
    }
    // The first face in the crowd is the player's own; the rest were given random ones above.
    if (!fakeAvas.empty())
        if (AvataPlayerUI* face = fakeAvas.front()->Get<AvataPlayerUI>()) face->SetPlayerVisual();
    TreasureHuntManager* manager = Manager();
    if (!manager) return;
    // Opening this page twice before a start arrives would otherwise leave two subscriptions and
    // play the gathering twice.
    manager->RemoveStartEvent(*this);
    manager->AddStartEvent(*this, [this] { OnPlayersFound(); });
    // Comes after subscribing, so that a start raised during this very call is still heard.
    manager->CreatNewEvent();
}

// Plays the gathering once the run has started: the counter climbs from 1 to the total in three
// seconds, say 1/100 to 100/100, and then the continue button pops up and can be pressed.
void TreasureHuntPopup::OnPlayersFound() {
    TreasureHuntManager* manager = Manager();
    if (!manager) return;
    int total = manager->TotalPlayer();
    KillTweens(continueToMain->GetNode());
    continueToMain->GetNode().scale = {0, 0};
    playerTxt->Set(Fraction(1, total));
    Vibrator::Vibrate(400);
    TweenNumber(&playerTxt->GetNode(), 1, total, 3.f,
                [this, total](double value) { playerTxt->Set(Fraction(Int(value), total)); })
        .SetEase(Ease::OutQuad)
        .OnComplete([this] {
            continueToMain->interactable = true;
            DoScale(continueToMain->GetNode(), 1.f, 0.2f).SetEase(Ease::OutBack);
        });
    for (size_t i = 0; i < fakeAvas.size(); ++i) {
        Node& fake = *fakeAvas[i];
        KillTweens(fake);
        fake.scale = {0, 0};
        // The faces appear in turn, 0.12 s apart, so the sixth starts after 0.6 s. Each then
        // pulses between 1 and 1.07 without end, until KillTweens stops it.
        Tween grow = Sequence(&fake);
        grow.AppendInterval(static_cast<float>(i) * 0.12f);
        grow.Append(DoScale(fake, 1.f, 0.25f).SetEase(Ease::OutBack));
        grow.AppendCallback(
            [&fake] { DoScale(fake, 1.07f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo); });
    }
    // Once per join: the next finding screen subscribes afresh.
    manager->RemoveStartEvent(*this);
}

void TreasureHuntPopup::OnContinueToMain() {
    PlaySfx(SoundSfx::Click);
    KillTweens(continueToMain->GetNode());
    // The pulses loop forever and would go on running behind the islands.
    for (Node* fake : fakeAvas) KillTweens(*fake);
    ShowPopup(TreasureHuntPart::MainPopup);
}

// The islands.

void TreasureHuntPopup::ShowMain(bool update, int shownStage, int shownLeft) {
    // Draws the islands for a given stage and count, which the caller passes in because a replay
    // shows stored numbers and not the live ones. `update` means a result is about to be played:
    // the close text is then left to ShowCloseLayer.
    closePopup->GetNode().SetActive(false);
    resultBoard->SetActive(false);
    loseEventUI->SetActive(false);
    inEventUI->SetActive(false);
    if (Image* layer = closePopup->GetNode().Get<Image>()) layer->raycastTarget = false;
    KillTweens(*closeTxt);
    closeTxt->scale = {0, 0};
    SetToggles(true);

    TreasureHuntManager* manager = Manager();
    int total = manager ? manager->TotalPlayer() : 1;
    int totalStage = manager ? manager->TotalStage() : 1;
    // Kept as the numbers on screen; RefreshPanel later counts on from them.
    stage = shownStage;
    playerLeft = shownLeft;
    playBtn1->SetActive(stage <= 0);

    // Islands already left behind are gone. At stage 4, indices 0 to 2 are hidden and index 3
    // carries the crowd; at stage 0 or 1 every island is visible.
    for (size_t i = 0; i < islands.size(); ++i) {
        if (static_cast<int>(i) < stage - 1)
            islands[i]->HideImmediately();
        else
            islands[i]->Show();
    }
    for (size_t i = 0; i < players.size(); ++i) {
        if (i == 0)
            players[i]->SetPlayerVisual();
        else
            players[i]->SetRandomVisual();
    }
    if (stage <= 0) {
        for (size_t i = 0; i < players.size(); ++i) players[i]->SetPos(*spawnPos, Offset(static_cast<int>(i)));
    } else {
        // Stages count from one and islands from zero, so stage 4 is index 3. A stage beyond the
        // last island stays on the last one.
        TreasureIslandUI& island =
            *islands[static_cast<size_t>(std::min<int>(stage, static_cast<int>(islands.size())) - 1)];
        // Later siblings are drawn on top: the crowd's island comes over its neighbours, and the
        // fly layer over that, so a flying avatar is not covered.
        island.GetNode().SetAsLastSibling();
        flyLayer_->SetAsLastSibling();
        // The avatars stand for a larger crowd. With 50 left all eleven are shown; with 4 left
        // just indices 0 to 3, so the player is always among them.
        bool everyone = static_cast<int>(players.size()) < playerLeft;
        for (size_t i = 0; i < players.size(); ++i) {
            bool shown = everyone || static_cast<int>(i) < playerLeft;
            players[i]->SetPos(island.Pos(), Offset(static_cast<int>(i)));
            if (shown)
                players[i]->Show();
            else
                players[i]->Hide();
        }
    }

    playerLeftText->Set(Fraction(playerLeft, total));
    SetMessage(totalStage - stage);
    stageText->Set(Fraction(stage, totalStage));
    StartPartRoutine(MainCountDown(Ref<TreasureHuntPopup>(this)));

    // Drops the handler of an earlier ShowMain whose show never completed. The handler also
    // removes itself when it runs, so it acts once per showing.
    RemoveEventShowCompelete(*this);
    AddEventShowCompelete(*this, [this, update] {
        RemoveEventShowCompelete(*this);
        if (!update)
            DoScale(*closeTxt, 1.f, 0.25f).SetDelay(2.f).OnComplete([this] {
                if (Image* layer = closePopup->GetNode().Get<Image>()) layer->raycastTarget = true;
            });
        Preferences& prefs = Device::Prefs();
        if (prefs.GetInt(kFirstHelp, 0) == 0) {
            // Stored before the page opens, so the help comes up by itself a single time on this
            // device's preferences.
            prefs.SetInt(kFirstHelp, 1);
            // Laid over the islands as the help button lays it: the clock under it keeps counting, and a
            // result being played stays unclosable.
            PlaySfx(SoundSfx::OpenPopup);
            OnShowHelp();
        }
    });
}

void TreasureHuntPopup::SetMessage(int stagesLeft) {
    // A stage past the total gives 0 and not a negative number. One remaining level reads "level";
    // zero reads "levels".
    int left = std::max(stagesLeft, 0);
    messageEvent->Set(fmt::format("Beat {} {} to complete the challenge", left, left == 1 ? "level" : "levels"));
}

Routine TreasureHuntPopup::MainCountDown(Ref<TreasureHuntPopup> self) {
    for (;;) {
        if (TreasureHuntManager* manager = Manager()) {
            auto remain = manager->RemainUntilEnd();
            self->timeCountText->Set(remain.count() <= 0 ? std::string("Finished") : EventBtn::CountDown(remain));
        }
        co_await Seconds(1);
    }
}

void TreasureHuntPopup::SetToggles(bool shown) {
    for (Node* toggle : toggleBtns) toggle->SetActive(shown);
}

// Brings up the result board and the full-window close button. The layer takes no taps until the
// text has grown to full size, and OnClickCloseUI still refuses them while `IsUpdating` holds.
void TreasureHuntPopup::ShowCloseLayer() {
    closePopup->GetNode().SetActive(true);
    resultBoard->SetActive(true);
    Image* layer = closePopup->GetNode().Get<Image>();
    if (layer) layer->raycastTarget = false;
    KillTweens(*closeTxt);
    DoScale(*closeTxt, 1.f, 0.25f).OnComplete([layer] {
        if (layer) layer->raycastTarget = true;
    });
}

void TreasureHuntPopup::ShowMainUpdateFade() {
    // The scale-in that would normally bring the root to full size is skipped here, so the scale
    // is set directly.
    root->scale = {1, 1};
    canvasGroup->interactable = false;
    canvasGroup->alpha = 0;
    closing_ = false;
    canvasGroup->interactable = true;
    // Its own fade below, in place of the event window's scale-in.
    Popup::Show();  // NOLINT(bugprone-parent-virtual-call)
    // Emitted by hand at the start of the fade, so listeners added before this call, such as
    // ShowMain's, need not wait for an animation that is not played.
    onCompleteShow.Emit();
    DoFade(*canvasGroup, 1.f, 0.5f);
}

void TreasureHuntPopup::HideAllParts() {
    for (auto& [value, panel] : parts)
        if (panel) panel->SetActive(false);
}

// Plays one reported result. The order carries the effect: draw the old state, apply the update,
// compare, animate. If the update came first, the crowd would already stand on the new island and
// the counters would have nothing to count.
void TreasureHuntPopup::UpdateNewStage(const TreasureHuntUpdateSetting& setting) {
    StopPartRoutines();
    TreasureHuntManager* manager = Manager();
    IsUpdating = true;
    loseEventUI->SetActive(false);
    completeShowAc = setting.completeShowAc;
    fromReport_ = true;
    // The flag may still be set from the previous result; left so, this reporter would never be
    // called back.
    continuationRun_ = false;
    HideAllParts();
    parts[static_cast<int>(TreasureHuntPart::MainPopup)]->SetActive(true);
    currentPart = static_cast<int>(TreasureHuntPart::MainPopup);
    if (bg) bg->SetActive(true);
    ShowMain(true, manager ? manager->ftp.Stage() : 0, manager ? manager->ftp.PlayerLeft() : 1);
    ShowMainUpdateFade();
    SetToggles(false);

    // ShowMain has just stored the stage as it was before the update.
    int before = stage;
    if (setting.updateAc) setting.updateAc();
    RemoveEventShowCompelete(*this);
    isWin = setting.isWin;
    ShowCloseLayer();
    // Read again after the update. A win from stage 3 that reaches 4 passes 4 on; one that leaves
    // the stage at 3 passes -1, and WinAnimation then skips the hop but still releases the
    // reporter.
    int after = manager ? manager->ftp.Stage() : 0;
    if (isWin)
        StartPartRoutine(WinAnimation(Ref<TreasureHuntPopup>(this), after == before ? -1 : after));
    else
        StartPartRoutine(LoseAnimation(Ref<TreasureHuntPopup>(this), after, manager ? manager->ftp.PlayerLeft() : 1));
}

// `s` is the stage just reached, or -1 for no move. The player hops first, most of the crowd
// follows, the last three fall into the sea, and then the old island sinks and the numbers move.
Routine TreasureHuntPopup::WinAnimation(Ref<TreasureHuntPopup> self, int s) {
    self->playBtn1->SetActive(false);
    self->resultBoard->size.y = kWinBoardHeight;
    self->inEventUI->SetActive(true);
    self->loseEventUI->SetActive(false);
    co_await Seconds(1);
    int totalStage = Manager() ? Manager()->TotalStage() : 1;
    auto& islands = self->islands;
    auto& players = self->players;
    // A win that moved nobody (it came after the session's end) has no hop to show.
    if (s >= 1 && !islands.empty()) {
        TreasureIslandUI& island =
            *islands[static_cast<size_t>(std::min<int>(s, static_cast<int>(islands.size())) - 1)];
        island.GetNode().SetAsLastSibling();
        if (s > 1)
            islands[static_cast<size_t>(std::min<int>(s, static_cast<int>(islands.size())) - 2)]
                ->GetNode()
                .SetAsLastSibling();
        self->flyLayer_->SetAsLastSibling();
        players[0]->Jump(island.Pos(), {0, 0});
        co_await Seconds(0.4f);
        Vibrator::Vibrate(50);
        int count = static_cast<int>(players.size());
        Random& random = Device::Rand();
        // With eleven avatars, indices 1 to 7 make the jump. The random delay grows with the
        // index, up to 0.7 s for index 7, so they leave as a straggling line.
        for (int i = 1; i <= count - 4; ++i)
            players[static_cast<size_t>(i)]->DelayJump(island.Pos(), Offset(i),
                                                       random.Range(0.f, 0.1f) * static_cast<float>(i));
        co_await Seconds(0.4f);
        Vibrator::Vibrate(50);
        // The last three indices, 8, 9 and 10, fall at drowning spots 2, 0 and 1, so no two share
        // a spot.
        for (int i = std::max(count - 3, 1); i < count; ++i) players[static_cast<size_t>(i)]->Die(island.Drown(i % 3));
        co_await Seconds(1.1f);
        // The island just left is one before the target: at s = 4 that is index 2. At s = 1 the
        // crowd came from the shore and there is none to hide.
        if (s > 1 && s < static_cast<int>(islands.size()) + 2)
            islands[static_cast<size_t>(std::min<int>(s, static_cast<int>(islands.size())) - 2)]->Hide();
        self->RefreshPanel(s, Manager() ? Manager()->ftp.PlayerLeft() : 1);
        co_await Seconds(1);
        // The last island leads to the chest. The continuation is not run here: the claim releases
        // the reporter, or Hide does if the window goes first.
        if (s == totalStage) {
            self->IsUpdating = false;
            self->ShowPopup(TreasureHuntPart::Reward);
            Device::LogEvent("TreasureHunt_Win");
            co_return;
        }
    }
    co_await Seconds(1);
    self->IsUpdating = false;
    self->RunContinuation();
}

// `s` is the number of islands reached and `p` the players left. The routine ends without running
// the continuation, so the reporter waits until the player taps the close layer or the window is
// hidden.
Routine TreasureHuntPopup::LoseAnimation(Ref<TreasureHuntPopup> self, int s, int p) {
    // A lost run has no prize to collect, so its record is settled as soon as the loss is shown.
    // `s` and `p` were passed by value and do not depend on it afterwards.
    if (TreasureHuntManager* manager = Manager()) manager->ftp.SetClaimReward();
    self->playBtn1->SetActive(false);
    self->resultBoard->size.y = kLoseBoardHeight;
    self->inEventUI->SetActive(false);
    self->loseEventUI->SetActive(true);
    co_await Seconds(0.5f);
    auto& islands = self->islands;
    auto& players = self->players;
    s = std::max(s, 0);
    if (!islands.empty()) {
        // The stage counted from one is also the index of the next island counted from zero: after
        // 3 islands the crowd jumps for index 3, the fourth. On the last island the index is held
        // there.
        size_t at = static_cast<size_t>(std::min<int>(s, static_cast<int>(islands.size()) - 1));
        TreasureIslandUI& island = *islands[at];
        island.GetNode().SetAsLastSibling();
        if (s >= 2)
            islands[static_cast<size_t>(s - 2) < islands.size() ? static_cast<size_t>(s - 2) : 0]
                ->GetNode()
                .SetAsLastSibling();
        self->flyLayer_->SetAsLastSibling();
        int count = static_cast<int>(players.size());
        Random& random = Device::Rand();
        // With eleven avatars, indices 1 to 8 land on the next island, while the player and
        // indices 9 and 10 miss it.
        for (int i = 1; i <= count - 3; ++i)
            players[static_cast<size_t>(i)]->DelayJump(island.Pos(), Offset(i),
                                                       random.Range(0.f, 0.1f) * static_cast<float>(i));
        co_await Seconds(0.6f);
        Vibrator::Vibrate(50);
        players[0]->Die(island.Drown(0));
        // With two avatars, count - 2 would be 0 and the player would be sent to drown twice; with
        // one the index would be negative.
        if (count >= 3) {
            players[static_cast<size_t>(count - 2)]->Die(island.Drown(1));
            players[static_cast<size_t>(count - 1)]->Die(island.Drown(2));
        }
        co_await Seconds(1.1f);
    }
    Vibrator::Vibrate(50);
    self->RefreshPanel(s, p);
    co_await Seconds(1);
    self->IsUpdating = false;
    Device::LogEvent("TreasureHunt_Lose");
}

// Counts both numbers from what is on screen to the new values in 0.4 s. The message changes when
// the stage number arrives, not before.
void TreasureHuntPopup::RefreshPanel(int s, int p) {
    TreasureHuntManager* manager = Manager();
    int total = manager ? manager->TotalPlayer() : 1;
    int totalStage = manager ? manager->TotalStage() : 1;
    TweenNumber(&playerLeftText->GetNode(), playerLeft, p, 0.4f,
                [this, total](double value) { playerLeftText->Set(Fraction(Int(value), total)); });
    TweenNumber(&stageText->GetNode(), stage, s, 0.4f, [this, totalStage](double value) {
        stageText->Set(Fraction(Int(value), totalStage));
    }).OnComplete([this, totalStage, s] {
        SetMessage(totalStage - s);
        Vibrator::Vibrate(100);
    });
    // Stored at once, not at the end of the tweens, which already took the old values as their
    // start.
    stage = s;
    playerLeft = p;
}

// Lets the reporter go on, at most once per result. The claim can reach this by the coin counter
// and by a timer, and closing can reach it as well; the later calls do nothing.
void TreasureHuntPopup::RunContinuation() {
    if (continuationRun_) return;
    continuationRun_ = true;
    // Called through a copy, because the action may close the window, and Hide clears
    // `completeShowAc`.
    Action action = completeShowAc;
    if (action) action();
}

// Handles a tap on the full-window layer after a result: the window starts to close and the
// reporter goes on without waiting for the animation. When Hide comes later it finds the
// continuation already run.
void TreasureHuntPopup::OnClickCloseUI() {
    // The islands are still moving: the tap waits for them.
    if (IsUpdating) return;
    // A loss ends the run, so the break begins when the player dismisses it. After a win the run
    // goes on, or the claim starts the break.
    if (!isWin)
        if (TreasureHuntManager* manager = Manager()) manager->ftp.SetBreakTime();
    OnClickClose();
    RunContinuation();
}

void TreasureHuntPopup::EnterPlay() {
    PlaySfx(SoundSfx::Click);
    // A level needs a life here as on the home screen's Play: without one the hunt makes way for the
    // lives window.
    if (HomeUIHandle::HasALife()) {
        if (HomeUIHandle* home = HomeUIHandle::Instance()) home->EnterPlay();
    } else {
        OnClickClose();
        HomeUIHandle::ShowMoreLives();
    }
    Vibrator::Vibrate(VibrationStrength::Light);
}

// The chest.

void TreasureHuntPopup::ShowReward() {
    // Fills the chest page from the first reward tier: each item shows one winner's share, and the
    // row of faces shows as many winners as it has room for, the player first.
    PlaySfx(SoundSfx::eventWellDone);
    TreasureHuntManager* manager = Manager();
    std::vector<ProgressEventReward> tiers = manager ? manager->Rewards() : std::vector<ProgressEventReward>{};
    std::vector<ListProgressRW> tier = tiers.empty() ? std::vector<ListProgressRW>{} : tiers.front().rws;
    // TabToClaimRewarad uses the same SharePlayers and ShareOf, so the amounts shown match those
    // paid as long as the record is unchanged.
    int n = SharePlayers();
    coinPrize->GetNode().SetActive(false);
    KillTweens(*prizeHolder);
    prizeHolder->SetActive(true);
    prizeHolder->scale = {0, 0};
    DoScale(*prizeHolder, 1.f, 0.5f).SetEase(Ease::OutBack);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i < tier.size()) {
            int amount = ShareOf(tier[i].value, n);
            items[i]->Setup(BrennicRewardData{tier[i].rewardType, amount, 0}, 80, true, false);
            items[i]->SetActive(true, false);
            coinPrize->Set("+" + std::to_string(amount));
        } else {
            items[i]->SetActive(false, false);
        }
    }
    for (size_t i = 0; i < playerAvas.size(); ++i) {
        if (i == 0) {
            playerAvas[i]->SetPlayerVisual();
            playerAvas[i]->SetActive(true);
            continue;
        }
        playerAvas[i]->SetRandomVisual();
        playerAvas[i]->SetActive(static_cast<int>(i) < n);
    }
    int further = n - static_cast<int>(playerAvas.size()) + 1;
    plusText->Set("+" + std::to_string(further));
    plusText->GetNode().SetActive(further >= 1);
    messText->Set("You are sharing the rewards with " + std::to_string(n - 1) + " other winners!");
    // Cannot be pressed until it has popped up, after a 1 s delay and 0.3 s of growing.
    tabToClaim->interactable = false;
    KillTweens(tabToClaim->GetNode());
    tabToClaim->GetNode().scale = {0, 0};
    Button* claim = tabToClaim;
    DoScale(claim->GetNode(), 1.f, 0.3f).SetDelay(1.f).SetEase(Ease::OutBack).OnComplete([claim] {
        claim->interactable = true;
    });
}

// Pays the player's share, then plays the coins and releases the reporter. The goods are handed
// over before the effect starts, so a window closed halfway through loses nothing.
void TreasureHuntPopup::TabToClaimRewarad() {
    TreasureHuntManager* manager = Manager();
    // Paid once: the press that claims is the last one this chest takes.
    if (!manager || !manager->HasUnclaimReward() || !tabToClaim->interactable) return;
    manager->ftp.SetBreakTime();
    tabToClaim->interactable = false;
    PlaySfx(SoundSfx::Click);
    // Read before the claim is recorded on the next line, while the winner count stored with the
    // run can still be used.
    int n = SharePlayers();
    manager->ftp.SetClaimReward();
    PlaySfx(SoundSfx::ClickGetCoin);
    std::vector<ProgressEventReward> tiers = manager->Rewards();
    std::vector<ListProgressRW> tier = tiers.empty() ? std::vector<ListProgressRW>{} : tiers.front().rws;

    Node& label = coinPrize->GetNode();
    KillTweens(label);
    label.SetActive(true);
    label.scale = {0, 0};
    Tween rise = Sequence(&label);
    rise.AppendInterval(0.4f);
    rise.Append(DoScale(label, 1.f, 0.3f).SetEase(Ease::OutBack));
    // Runs together with the growth. The canvas counts downwards, so taking 80 away moves the
    // label up.
    rise.Join(DoMoveY(label, label.position.y - 80, 1.f));
    rise.Append(DoScale(label, 0.f, 0.2f));
    KillTweens(*prizeHolder);
    DoScale(*prizeHolder, 0.f, 0.2f).SetEase(Ease::InBack);

    for (const ListProgressRW& item : tier) {
        int type = static_cast<int>(item.rewardType);
        // Items with a type outside 1 to 12 are passed over, and the rest of the tier is still
        // paid.
        if (type < 1 || type > 12) continue;
        UtilityManager::Receive(BrennicRewardData{item.rewardType, ShareOf(item.value, n), item.icon});
    }

    // The coin effect, the counter's answer and the timer can all outlast the window, so the
    // callbacks hold a Ref and check it in place of using `this`.
    Ref<TreasureHuntPopup> self(this);
    // Runs when the coins arrive. It asks the coin counter to update and gives it the continuation
    // to call; the two cases below cover a counter that is absent or silent.
    Action landed = [self] {
        PlaySfx(SoundSfx::CoinUpdate);
        MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinText, Action([self] {
                                        if (TreasureHuntPopup* popup = self.TryGet()) popup->RunContinuation();
                                    }));
        TreasureHuntPopup* popup = self.TryGet();
        if (!popup) return;
        // No coin counter on screen: nothing will count the coins, so the reporter goes on as they land.
        CurrencyManager* currency = CurrencyManager::Instance();
        if (!currency || !currency->GetCurrencyPos(CurrencyType::Coin)) {
            popup->RunContinuation();
            return;
        }
        // A counter that never answers must not strand the reporter either.
        DelayedCall(popup, kNoCounterSeconds, [self] {
            if (TreasureHuntPopup* popup = self.TryGet()) popup->RunContinuation();
        });
    };
    // Without the effect manager there is nothing to wait for, so the landing step runs straight
    // away.
    if (RewardEffectManager* effect = RewardEffectManager::Instance())
        effect->ShowEffect(RewardType::Coin, &tabToClaim->GetNode(), std::move(landed), 10);
    else
        landed();
}

// A finished run, from the home button.

void TreasureHuntPopup::ShowFinish() {
    // Shows a stored result again. A rank below the stage total is a lost run and is replayed;
    // otherwise the crowd stands on the last island with the chest over it.
    TreasureHuntManager* manager = Manager();
    fromReport_ = false;
    continuationRun_ = false;
    // No level waits behind this showing, so going on simply means closing the window. That is
    // also why `fromReport_` is off: Hide then has no one to release.
    completeShowAc = [this] { OnClickClose(); };
    // Taken as a copy, so later changes to the manager's record do not touch the values used here.
    std::optional<RewardSetting> record = manager ? manager->UnclaimReward() : std::nullopt;
    if (!manager || !record) {
        kLog.Warn("a finished run was asked for with none stored: the invitation shows");
        parts[static_cast<int>(TreasureHuntPart::StartPopup)]->SetActive(true);
        ShowStart();
        return;
    }
    int left = SharePlayers();
    // With ten stages, rank 7 is a lost run and rank 10 opens the chest.
    if (record->rank < manager->TotalStage()) {
        LoseReplay(record->rank, left);
        return;
    }
    parts[static_cast<int>(TreasureHuntPart::MainPopup)]->SetActive(true);
    playBtn->SetActive(true);
    ShowMain(false, static_cast<int>(islands.size()), left);
    // The finished view: the crowd on the last island, every other island gone.
    closePopup->GetNode().SetActive(false);
    loseEventUI->SetActive(false);
    playBtn1->SetActive(false);
    for (size_t i = 0; i < islands.size(); ++i) {
        if (i + 1 < islands.size())
            islands[i]->HideImmediately();
        else
            islands[i]->Show();
    }
    ShowReward();
    // Replaces the handler ShowMain has just added, so the first-time help does not come up over
    // the chest. The reward panel is lit only when the window has finished opening; this works
    // because ShowPopup calls Show after ShowPanel.
    RemoveEventShowCompelete(*this);
    AddEventShowCompelete(*this, [this] {
        RemoveEventShowCompelete(*this);
        parts[static_cast<int>(TreasureHuntPart::Reward)]->SetActive(true);
    });
}

// Plays a stored loss like a fresh one, but with nothing to apply and no reporter. `rank` is the
// stage the run reached and `left` the players still in at its end.
void TreasureHuntPopup::LoseReplay(int rank, int left) {
    IsUpdating = true;
    HideAllParts();
    parts[static_cast<int>(TreasureHuntPart::MainPopup)]->SetActive(true);
    // The crowd stands where the run ended and misses the next island once more.
    ShowMain(true, rank, left);
    // ShowMain's handler would offer the first-time help in the middle of the replay.
    RemoveEventShowCompelete(*this);
    SetToggles(false);
    ShowCloseLayer();
    // Makes the closing tap start the break, as after a loss just played.
    isWin = false;
    StartPartRoutine(LoseAnimation(Ref<TreasureHuntPopup>(this), rank, left));
}

// Moves the run on by one first-try win through the same manager call a finished level uses, then
// closes the window. The Ref covers a window that is gone by the time the result has been shown.
void TreasureHuntPopup::NextIslands() {
    if (TreasureHuntManager* manager = Manager())
        manager->UpdateProgress(true, [self = Ref<TreasureHuntPopup>(this)] {
            if (TreasureHuntPopup* popup = self.TryGet()) popup->OnClickClose();
        });
}

}  // namespace cv

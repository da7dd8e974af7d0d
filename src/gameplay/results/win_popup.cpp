/*
 * Runs the result window from the ShowResult message to the exit. Showup stores the outcome,
 * starts the looping effects and calls ShowPanel, which shows the window, schedules the button
 * group and calls SetUp to record a win and tell the event listeners. A payment goes through
 * OnReward(coins, start), whose landing callback leads over the message bus to ContinueStep.
 * isPaid guards the payment, isReward the step after it, and isLeaving the revive, retry and home
 * exits. Delayed work holds a Ref and calls TryGet again after each wait, because the popup may be
 * gone by then.
 */
#include "gameplay/results/win_popup.h"

#include <exception>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_links.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/save/player_screw_challenge_data.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/gameplay_ui_handle.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/hud/level_rig.h"
#include "gameplay/hud/level_support.h"
#include "gameplay/results/result_links.h"
#include "platform/log.h"
#include "rewards/currency_bars.h"
#include "rewards/milestones/level_progress_manger.h"
#include "rewards/milestones/level_progress_ui.h"
#include "rewards/reward_effect_manager.h"
#include "services/ads/audio_icon_ads.h"
#include "services/fire_base_manager.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"WinPopup"};

// Without a GameManager the result counts as normal mode.
bool DailyMode() {
    GameManager* game = GameManager::Instance();
    return game && game->IsModeDailyChallenge();
}

// Either a life in stock or a running unlimited offer lets a retry through; nothing is spent here.
bool HasLifeOrUnlimited() {
    return DataPlayer::GetModule<PlayerLiveData>().GetLiveCurrent() > 0 ||
           DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing();
}

// Gives null when the node, its Image or the sprite is missing; SetUp then leaves the aura's
// current sprite in place.
const SpriteFrame* SpriteOf(Node& root, std::string_view id) {
    Node* node = root.FindById(id);
    Image* image = node ? node->Get<Image>() : nullptr;
    return image ? image->sprite : nullptr;
}

// Plays first on track 0 and queues then behind it as a loop. An empty then leaves first alone, so
// a caller that wants it to go on must pass firstLoops as true.
void PlayRig(Rig* rig, const std::string& first, const std::string& then, bool firstLoops) {
    if (!rig) return;
    try {
        rig->SetAnimation(0, first, firstLoops);
        if (!then.empty()) rig->AddAnimation(0, then, true, 0);
    } catch (const std::exception& e) {
        // The exception stops here, so a rig that can't play an animation doesn't keep Showup from
        // reaching ShowPanel.
        kLog.Error("{}", e.what());
    }
}

// Runs as the last step of a retry, handed to LeaveLevel by OnClickRetry.
void Restart() {
    if (MasterControl* services = MasterControl::Instance()) services->ShowInterstitialAd();
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
}

// The bursts of a win: paper bits over the top of the screen, in the sprites the layout lists.
void AddConfetti(Node& node, Node* sprites) {
    auto& emitter = node.Add<ParticleEmitter>();
    emitter.settings = particle_presets::Confetti();
    emitter.settings.area = {1000, 40};
    if (sprites) {
        std::vector<Image*> images;
        sprites->GetInChildren(images, true);
        // Images without a sprite are skipped, so this adds no null to the emitter's list.
        for (Image* image : images)
            if (image->sprite) emitter.sprites.push_back(image->sprite);
    }
}

void AskForMoreLives() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMoveLives);
}

}  // namespace

// Two ranges share one run of indices: 5 to 200 in steps of 5 gives 0 to 39, then 300 to 800 in
// steps of 100 gives 40 to 45. Level 200 is 200 / 5 - 1 = 39 and level 300 is 300 / 100 + 37 = 40.
// Levels between the steps, such as 250, give -1.
int WinPopup::MilestoneIndex(int level) {
    if (level >= 5 && level <= 200 && level % 5 == 0) return level / 5 - 1;
    if (level >= 300 && level <= 800 && level % 100 == 0) return level / 100 + 37;
    return -1;
}

// Resolves the layout's nodes and fixes coinGet, which the labels and both payments share. Showup
// and the click handlers use these pointers without checking them, so this has to run first.
void WinPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    btnContinue = &Find<Button>("continue");
    btnGet = &Find<Button>("double");
    btnHome = &Find<Button>("home");
    btnAddTime = &Find<Button>("add-time");
    btnRetry = &Find<Button>("retry");
    btnContinue->OnClick(this, &WinPopup::OnClickContinue);
    btnGet->OnClick(this, &WinPopup::OnClickGetx2);
    btnAddTime->OnClick(this, &WinPopup::OnClickAddTime);
    btnRetry->OnClick(this, &WinPopup::OnClickRetry);
    btnHome->OnClick(this, &WinPopup::OnClickHome);
    currencyGroup = &node.Require("currency-group");
    adIco = &node.Require("ad-icon");
    aura = &node.Require("aura");
    auraImg = aura->Get<Image>();
    winAura = SpriteOf(node, "aura-win");
    loseAura = SpriteOf(node, "aura-lose");
    txtCoinContinue = &btnContinue->GetNode().Find<Text>("label");
    txtCointGetx2 = &Find<Text>("coin-double");
    winBtnGroup = &Find<CanvasGroup>("win-buttons");
    loseBtnGroup = &Find<CanvasGroup>("lose-buttons");
    confettiShooterEffect = &node.Require("confetti");
    AddConfetti(*confettiShooterEffect, node.FindById("confetti-sprites"));
    handTut = &node.Require("hand");
    screwAnim = AttachLevelRig(node.Require("mascot"), "result_mascot");
    ribbon = AttachLevelRig(node.Require("ribbon"), "result_ribbon");
    CurrencyBars::Attach(node);
    // The milestone bar hears the level's result before the window shows, so it lives on the window.
    if (Node* slot = node.FindById("level-progress"))
        levelProgress = &LevelProgressUI::Place(node, *slot, "milestones/result_bar", false);

    playerScrewChallengeData = &DataPlayer::GetModule<PlayerScrewChallengeData>();
    const ResultLinks& links = ResultLinks::Current();
    eventBanners = node.FindById("event-banners");
    if (eventBanners && links.placeBanners) links.placeBanners(*eventBanners);
    // A daily challenge takes its coins from the hook, or 50 when no hook is set. With 50 the
    // labels show 50 and 100, the same amounts the two buttons pay.
    if (DailyMode())
        coinGet = links.dailyChallengeCoins ? links.dailyChallengeCoins() : 50;
    else
        coinGet = playerScrewChallengeData->GetCoinLevelReward();
    txtCoinContinue->Set(std::to_string(coinGet));
    txtCointGetx2->Set("GET <color=yellow>" + std::to_string(2 * coinGet) + "</color>");
}

// Listening lasts from activation to deactivation; OnDeactivated must name the same key and method
// to undo it.
void WinPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Panel::ShowResult, this, &WinPopup::Showup);
}

void WinPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Panel::ShowResult, this, &WinPopup::Showup);
}

void WinPopup::Showup(bool won) {
    if (MasterControl* services = MasterControl::Instance())
        if (services->audioAdManager) services->audioAdManager->RemoveAd();
    // The coin buttons stay off until HandelShowGiftProgress, at the end of SetUp, turns them on
    // or schedules that.
    EnableGetButton(false);
    isWin = won;
    isReward = false;
    btnHome->GetNode().SetActive(!won);
    if (Node* title = GetNode().FindById("win-title")) title->SetActive(won);
    if (Node* title = GetNode().FindById("lose-title")) title->SetActive(!won);
    if (won) {
        PlayLevelSfx(SoundSfx::FireWork, 0.8f);
        Start(ConfettiLoop(Ref<WinPopup>(this)));
        PlayRig(screwAnim, win, "", true);
        PlayRig(ribbon, winRibbonIdle, winRibbonLoop, false);
        Node& button = btnContinue->GetNode();
        // The button grows from nothing to full size, and OutBack overshoots a little before it
        // settles.
        button.scale = {0, 0};
        DoScale(button, 1.f, 0.7f).SetEase(Ease::OutBack);
    } else {
        confettiShooterEffect->SetActive(false);
        PlayRig(screwAnim, lose, "", true);
        PlayRig(ribbon, loseRibbonIdle, loseRibbonLoop, false);
    }
    // isWin must be set by now: SetUp and ButtonGroups both choose their side of the screen by it.
    ShowPanel();
    LogLevel(won);
}

void WinPopup::ShowPanel() {
    const LevelLinks& level = LevelLinks::Current();
    if (level.LevelID() == 4)
        if (auto& review = ResultLinks::Current().showReview) review();
    if (MasterControl* services = MasterControl::Instance()) {
        // Stays empty when no hook is set, and then no interstitial is shown here. If the hook
        // answers 6, level 5 shows none and level 6 and later ones do.
        std::optional<int> first;
        if (auto& ask = GameLinks::Current().firstLevelShowInter) first = ask();
        if (first && level.LevelID() >= *first) services->ShowInterstitialAd();
    }
    PlayShowAnimation([this] { Popup::Show(); });
    // The routine waits half a second before it touches a group, so SetUp below has already hidden
    // both groups and set the alpha it fades from.
    HostRoutine(*this, ButtonGroups(Ref<WinPopup>(this)));
    SetUp();
}

// Puts the window in its won or lost state and reports the result. Both button groups start
// hidden, and ButtonGroups brings in the one that fits.
void WinPopup::SetUp() {
    winBtnGroup->GetNode().SetActive(false);
    loseBtnGroup->GetNode().SetActive(false);
    const LevelLinks& level = LevelLinks::Current();
    bool normal = !DailyMode();
    if (isWin) {
        PlayLevelSfx(SoundSfx::Win);
        if (normal)
            level.GameWin();
        else
            level.GameWinDailyChallenge();
        if (winAura) auraImg->sprite = winAura;
        currencyGroup->SetActive(true);
        winBtnGroup->alpha = 0;
        // On level 1 the continue button and the ad icon are hidden, which leaves the double
        // button as the only way to collect. OnClickGetx2 reads the hidden icon as leave to pay
        // without a video.
        bool firstLevel = level.LevelID() == 1;
        adIco->SetActive(!firstLevel);
        btnContinue->GetNode().SetActive(!firstLevel);
    } else {
        PlayLevelSfx(SoundSfx::Lose);
        if (loseAura) auraImg->sprite = loseAura;
        currencyGroup->SetActive(false);
        loseBtnGroup->alpha = 0;
    }
    // An earlier spin is ended first, so a second result doesn't leave two tweens turning the same
    // node.
    auraSpin_.Kill();
    aura->rotation = 0;
    // One turn takes 4 s. Linear easing and incremental loops carry each turn on from the last, so
    // there is no visible seam.
    auraSpin_ = DoRotate(*aura, -360.f, 4.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    UpdateEvent(normal, isWin);
    // After the events have heard the result, so a banner shows this level's bolts.
    if (eventBanners) eventBanners->SetActive(isWin && normal);
    MessageSystem::TriggerEvent(MessageKey::GameConsole::EnableCanvasRaycast, true);
    HandelShowGiftProgress();
}

// Passes the result to the live events' listeners in normal mode only; a daily challenge doesn't
// reach them.
void WinPopup::UpdateEvent(bool normalMode, bool won) {
    if (!normalMode) return;
    const LevelLinks& level = LevelLinks::Current();
    LevelResult result{won, level.LevelIndex(), level.SumShapeInLevel(), level.BoardScrews()};
    // Copied: a listener may connect or leave while it hears the result.
    std::vector<LevelResultListener*> listeners = ResultLinks::Current().listeners;
    for (LevelResultListener* listener : listeners) listener->OnLevelResult(result);
}

// Decides when the coin buttons open: at once, or after the wait if the milestones report a gift.
void WinPopup::HandelShowGiftProgress() {
    LevelProgressManger* milestones = LevelProgressManger::instance();
    if (milestones && milestones->CheckHasGift(nullptr)) {
        // The milestone bar takes 2 s to hand its gift out; the coins wait for it.
        Start(EnableButtonsLater(Ref<WinPopup>(this), 2));
        return;
    }
    EnableGetButton(true);
}

Routine WinPopup::EnableButtonsLater(Ref<WinPopup> self, float seconds) {
    co_await Seconds(seconds);
    // This goes through EnableGetButton, so a payment made during the wait still keeps the buttons
    // off.
    if (WinPopup* popup = self.TryGet()) popup->EnableGetButton(true);
}

void WinPopup::EnableGetButton(bool enabled) {
    // Once paid, the coin buttons stay off: the level pays once.
    if (isPaid) enabled = false;
    btnGet->interactable = enabled;
    btnContinue->interactable = enabled;
}

// Logs a daily result under its day and a normal one under its level and stage, the latter only
// for levels that IsLoggedLevel accepts.
void WinPopup::LogLevel(bool won) {
    if (DailyMode()) {
        if (auto dayMonth = LevelLinks::Current().DailyDayMonth())
            LogLevelEvent(std::string(won ? "DailyChallenge_Win_" : "DailyChallenge_Lose_") + *dayMonth);
        else
            kLog.Warn("no daily challenge day to log the result with");
        return;
    }
    const LevelLinks& links = LevelLinks::Current();
    int level = links.LevelIndex();
    // The stage in the event name is 2 for a sub-level and 1 otherwise.
    int stage = links.IsSubLevel() ? 2 : 1;
    if (IsLoggedLevel(level))
        LogLevelEvent(LevelEventName(won ? "Normal_Level_Win_" : "Normal_Level_Lose_", level, stage));
    int milestone = MilestoneIndex(level);
    if (milestone >= 0)
        if (AttributionTokens* tokens = MasterControl::Tokens()) tokens->TrackAdjustLevelMileStone(milestone);
}

// Brings in the button group in three steps: 0.5 s of waiting, 0.1 s of shrinking to half size
// while still hidden, then 0.35 s of fading and growing. The buttons are at full size about 0.95 s
// after the start.
Routine WinPopup::ButtonGroups(Ref<WinPopup> self) {
    co_await Seconds(0.5);
    WinPopup* popup = self.TryGet();
    if (!popup) co_return;
    CanvasGroup* group = popup->isWin ? popup->winBtnGroup : popup->loseBtnGroup;
    Node& node = group->GetNode();
    DoScale(node, 0.5f, 0.1f);
    co_await Seconds(0.1);
    // The popup may have been destroyed during the wait, so the pointer is fetched again before
    // use.
    popup = self.TryGet();
    if (!popup) co_return;
    node.SetActive(true);
    DoFade(*group, 1, 0.35f);
    DoScale(node, 1.f, 0.35f);
    // The hand points the way after a win on level 1, and not once the coins are paid, since
    // OnReward has shrunk it by then.
    if (popup->isWin && LevelLinks::Current().LevelID() == 1 && !popup->isPaid) {
        Node& hand = *popup->handTut;
        hand.SetActive(true);
        // Starting at -15 and looping back and forth to 15 makes the hand swing evenly, half a
        // second each way.
        hand.rotation = -15;
        DoRotate(hand, 15.f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
}

// Repeats every wfsLoop seconds, 3 by default, until the popup is gone or StopAllRoutines ends it.
Routine WinPopup::ConfettiLoop(Ref<WinPopup> self) {
    while (WinPopup* popup = self.TryGet()) {
        // Off and on again restarts the bursts.
        popup->confettiShooterEffect->SetActive(false);
        popup->confettiShooterEffect->SetActive(true);
        co_await Seconds(popup->wfsLoop);
    }
}

void WinPopup::OnClickContinue() {
    PlayLevelSfx(SoundSfx::Click);
    OnReward(coinGet, &btnContinue->GetNode());
}

void WinPopup::OnClickGetx2() {
    PlayLevelSfx(SoundSfx::Click);
    // The icon's visibility decides the price: hidden means double coins at once, shown means a
    // rewarded ad first.
    if (!adIco->ActiveSelf()) {
        OnReward(2 * coinGet, &btnGet->GetNode());
        return;
    }
    MasterControl* services = MasterControl::Instance();
    if (!services) return;
    // The ad's callback can arrive after the popup is destroyed, so it holds a Ref and not the
    // bare pointer.
    Ref<WinPopup> self(this);
    services->ShowRewardedAd([self](bool) {
        WinPopup* popup = self.TryGet();
        if (!popup) return;
        popup->OnReward(2 * popup->coinGet, &popup->btnGet->GetNode());
        LogLevelEvent(DailyMode() ? "Ads_Rewarded_DailyChallenge_ClaimX2" : "Ads_Rewarded_Normal_ClaimX2");
    });
}

void WinPopup::OnReward(int coins, Node* start) {
    if (isPaid) return;
    // Set before any call below, so a second payment arriving from one of them is turned away.
    isPaid = true;
    // The endless swing has to be killed, as shrinking the hand wouldn't end it.
    KillTweens(*handTut);
    DoScale(*handTut, 0.f, 0.2f);
    LevelLinks::Current().HideHand(false);
    // The coins are added before the flight starts, so the payment doesn't depend on the animation
    // finishing.
    DataPlayer::GetModule<PlayerInventoryData>().AddCoin(coins);
    EnableGetButton(false);
    PlayLevelSfx(SoundSfx::ClickGetCoin);
    Ref<WinPopup> self(this);
    // Runs when the coins land: it sends the coin counters a callback, and that callback leads to
    // ContinueStep.
    Action landed = [self] {
        PlayLevelSfx(SoundSfx::CoinUpdate);
        MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinText, Action([self] {
                                        if (WinPopup* popup = self.TryGet()) popup->ContinueStep();
                                    }));
    };
    // Without an effect manager the landing step runs at once, so the window still moves on.
    if (RewardEffectManager* effect = RewardEffectManager::Instance())
        effect->ShowEffect(RewardType::Coin, start, std::move(landed), 10);
    else
        landed();
}

void WinPopup::ContinueStep() {
    if (isReward) return;
    isReward = true;
    KillTweens(btnContinue->GetNode());
    // The routines stop before the confetti is hidden; otherwise the next pass of ConfettiLoop
    // would turn it on again.
    StopAllRoutines();
    confettiShooterEffect->SetActive(false);
    if (DailyMode()) {
        if (auto& open = ResultLinks::Current().openDailyChallengeWin) open();
        GameplayUIHandle::BackHome();
        return;
    }
    // Used when there is no remote config. With 5, a player whose current level is 5 goes straight
    // into gameplay, while one at level 6 leaves through LeaveLevel and goes home.
    int backHome = 5;
    if (FireBaseManager* remote = FireBaseManager::Find())
        backHome = remote->GetConfigValue(ConfigName::Level_Back_Home).IntegerValue;
    if (DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() <= backHome) {
        MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
        return;
    }
    ResultLinks::Current().LeaveLevel(isWin, Action(GameplayUIHandle::BackHome));
}

void WinPopup::OnClickAddTime() {
    PlayLevelSfx(SoundSfx::Click);
    MasterControl* services = MasterControl::Instance();
    if (!services || isLeaving) return;
    Ref<WinPopup> self(this);
    services->ShowRewardedAd([self](bool) {
        if (WinPopup* popup = self.TryGet()) popup->OnReward();
    });
}

// Shares isLeaving with retry and home, so a video reward that arrives after either of them
// changes nothing.
void WinPopup::OnReward() {
    if (isLeaving) return;
    isLeaving = true;
    if (GameplayUI* hud = GameplayUI::Instance()) hud->levelProgress->BoostTime(120);
    if (GameManager* game = GameManager::Instance()) game->gameState = GameState::Playing;
    LevelLinks::Current().CheckLevelCompleted();
    Hide();
}

void WinPopup::OnClickRetry() {
    PlayLevelSfx(SoundSfx::Click);
    if (isLeaving) return;
    // isLeaving is still false on this path, so the player can get a life and press retry again.
    if (!HasLifeOrUnlimited()) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MoreLivesPopup,
                                    Action(AskForMoreLives));
        return;
    }
    isLeaving = true;
    // LeaveLevel gets false for a lost level, along with the action that reloads gameplay.
    ResultLinks::Current().LeaveLevel(false, Action(Restart));
}

void WinPopup::OnClickHome() {
    PlayLevelSfx(SoundSfx::Click);
    if (isLeaving) return;
    isLeaving = true;
    ResultLinks::Current().LeaveLevel(false, Action(GameplayUIHandle::BackHome));
}

// Stops everything the window animates before it closes. Scaling runs on the group nodes and
// fading on the CanvasGroup components, so both need their tweens killed.
void WinPopup::Hide() {
    auraSpin_.Kill();
    KillTweens(*aura);
    KillTweens(*handTut);
    KillTweens(btnContinue->GetNode());
    KillTweens(winBtnGroup->GetNode());
    KillTweens(loseBtnGroup->GetNode());
    KillTweens(*winBtnGroup);
    KillTweens(*loseBtnGroup);
    StopAllRoutines();
    confettiShooterEffect->SetActive(false);
    currencyGroup->SetActive(false);
    // Sent only after a loss, whether the window closes by a revive or by another call to Hide.
    if (!isWin) MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    Popup::Hide();
}

}  // namespace cv

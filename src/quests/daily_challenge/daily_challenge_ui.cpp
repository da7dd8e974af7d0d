/*
 * Runs the daily challenge's panel, from its three ways in (calendar, home intro, return after a
 * win) to starting a day and paying the month boxes. The calendar's chosen date is kept by
 * SetLevelDay and played by PlayLevelDaily, directly or after a rewarded video. A claimed box goes
 * from its Click through ShowRewardPanel into a queue that sends one reward window at a time.
 * After a win the medal's flight ends in the bar's climb, which then claims the boxes reached.
 * Closing or destroying the panel empties that queue, so no claim is left behind.
 */
#include "quests/daily_challenge/daily_challenge_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/widgets/ui_animations.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/flow/level_manager.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "quests/daily_challenge/calendar.h"
#include "quests/daily_challenge/daily_challenge_config.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"DailyChallengeUI"};
constexpr float kShowSeconds = 0.5f;

// Kept in the world's statics rather than in the panel, so refresh callbacks can be registered
// while no panel exists.
struct PanelSlot {
    Ref<DailyChallengeUI> instance;
    std::vector<std::pair<const void*, std::function<void()>>> unlock;
};

PanelSlot& Slot() {
    return World::Current().Statics<PanelSlot>();
}

// Gives the sprite's name, or an empty string when the image has none. The named nodes serve as a
// store of looks which the play button borrows.
std::string SpriteOf(Node& looks, std::string_view id) {
    const Image& image = looks.Find<Image>(id);
    return image.sprite ? image.sprite->name : std::string();
}

}  // namespace

// --- The panel ---------------------------------------------------------------------------------------

DailyChallengeUI* DailyChallengeUI::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<PanelSlot>().instance.TryGet() : nullptr;
}

// The owner pointer is only a key for removal and is not followed here. An owner must remove
// itself before it goes, or its callback stays in the list.
void DailyChallengeUI::AddUnlock(const void* owner, std::function<void()> refresh) {
    Slot().unlock.emplace_back(owner, std::move(refresh));
}

void DailyChallengeUI::RemoveUnlock(const void* owner) {
    std::erase_if(Slot().unlock, [owner](const auto& entry) { return entry.first == owner; });
}

void DailyChallengeUI::RunUnlock() {
    // On a copy: a refresh may add or remove a button.
    auto copy = Slot().unlock;
    for (auto& [owner, refresh] : copy)
        if (refresh) refresh();
}

// The callback runs only when the created panel really is of this class; otherwise nothing is
// called.
void DailyChallengeUI::Create(std::function<void(DailyChallengeUI&)> then) {
    PanelManager::Create(std::string(kTypeName), [then = std::move(then)](Panel& panel) {
        if (auto* daily = dynamic_cast<DailyChallengeUI*>(&panel); daily && then) then(*daily);
    });
}

void DailyChallengeUI::OnCreated() {
    Slot().instance = Ref<DailyChallengeUI>(this);
    // The remote text is read again before the unlock level is taken, so the intro names the
    // current level.
    LoadRemote();
    LevelUnLock = getLevelUnlock();
    Node& node = GetNode();
    canvasGroup = node.Get<CanvasGroup>();
    themeBgr = &node.Require("theme-bgr");
    transparentBgr = &node.Require("transparent-bgr");
    root = &node.Require("root");
    main = &node.Require("main");
    bg = &Find<Image>("bg");
    introDaily = &node.Require("intro");
    closeBtn = &main->Require("close");
    close = closeBtn;
    Button& closeButton = *closeBtn->Get<Button>();
    closeButton.silent = true;
    closeButton.OnClick(this, &DailyChallengeUI::OnClose);

    Node& looks = node.Require("looks");
    // Index 0 is the free look and index 1 the video look, in both lists; SetLevelDay picks by
    // that order.
    sprites = {SpriteOf(looks, "look-free"), SpriteOf(looks, "look-ad")};
    spritesicon = {SpriteOf(looks, "look-free-icon"), SpriteOf(looks, "look-ad-icon")};
    spriteCanPlay = SpriteOf(looks, "look-can-play");
    spriteCantPlay = SpriteOf(looks, "look-cant-play");
    black = looks.Find<Text>("look-number-can-play").color;
    gray = looks.Find<Text>("look-number-cant-play").color;

    playBtn = &node.Require("play");
    playBtn2 = &Find<Button>("play-button");
    bgrBtnPlay = playBtn2->GetNode().Get<Image>();
    iconBtnPlay = &Find<Image>("play-icon");
    iconAds = &node.Require("ads-icon");
    iconLock = &node.Require("lock-icon");
    playBtn2->OnClick(*this, [this] { PlayLevelDaily(false); });
    // It runs while the button is shown, and stops as it hides.
    playZoom = &playBtn2->GetNode().Add<AnimNuvi>();

    Node& bar = node.Require("bar");
    barProgess = &bar.Find<Image>("fill");
    // The boxes are later placed along this width in proportion to their thresholds.
    barWidth = bar.size.x;
    for (int i = 0; i < kDailyBoxes; ++i) {
        auto& box = node.Require(fmt::format("box-{}", i)).Add<BoxGiftDailyChallnege>();
        box.panel = this;
        boxGiftDailyChallneges[static_cast<size_t>(i)] = &box;
    }

    Node& calendarNode = node.Require("days");
    calendar = &calendarNode.Add<UINuvi::Calendar>();
    calendar->panel = this;
    calendar->MonthAndYear = &Find<Text>("month-year");
    calendar->dayFinish = &Find<Text>("day-finish");
    calendar->leftBtn = &node.Require("left");
    calendar->rightBtn = &node.Require("right");
    calendar->leftBtn->Get<Button>()->OnClick(*this, [this] { calendar->SwitchMonth(-1); });
    calendar->rightBtn->Get<Button>()->OnClick(*this, [this] { calendar->SwitchMonth(1); });
    // The cells are built after the calendar's panel, texts and arrows have been set.
    calendar->Build(calendarNode);

    // The help starts hidden, so its component does not wake yet: it is wired from here.
    Tut = &node.Require("tut").Add<TutPanelDailyChallenge>();
    Tut->close = &node.Require("tut-close");
    Tut->close->Get<Button>()->OnClick(*Tut, [tut = Tut] { tut->Close(); });
    if (Node* picture = node.FindById("tut-ske")) {
        try {
            Tut->anim = &picture->Add<Rig>(RigLibrary::Of(GetWorld()).Get("daily_challenge_tut"));
            picture->Add<RigGraphic>();
        } catch (const std::exception& e) {
            // Without its picture the help still tells and closes.
            kLog.Error("the daily challenge's help has no animation: {}", e.what());
        }
    }
    medal = &node.Require("medal-layer").Add<MedalAnim>();
    medal->medal = &node.Require("medal");
    medal->target = &calendar->dayFinish->GetNode();
    medal->fx = &node.Require("medal-fx");
    medal->rays = &node.Require("medal-rays");
    medal->rays->Add<Rotation>();
    medal->bgr = &Find<Image>("medal-bgr");
    medal->SetUpFireworks();

    Find<Button>("try-now").OnClick(this, &DailyChallengeUI::TryNow);
    introDaily->Require("close").Get<Button>()->OnClick(this, &DailyChallengeUI::OnClose);
    dateTime = Today();
    // Switched off last, once everything is wired; an opening method shows it again.
    GetNode().SetActive(false);
}

// Claims have already set their box's flag by now, so they are paid here directly instead of
// waiting for a window.
void DailyChallengeUI::OnQuit() {
    PayAllClaimed();
    request_.PayUntaken();
}

void DailyChallengeUI::OnDestroyed() {
    // Every claimed box is paid, once, whatever way the panel goes.
    PayAllClaimed();
    request_.PayUntaken();
    PanelSlot& slot = GetWorld().Statics<PanelSlot>();
    if (slot.instance.TryGet() == this) slot.instance = Ref<DailyChallengeUI>();
    // These tweens act on nodes of this panel and must not run on after it.
    KillTweens(*root);
    if (canvasGroup) KillTweens(*canvasGroup);
    KillTweens(*playBtn);
}

// The help comes first, on a first visit only. The white background undoes the dark tint the intro
// may have left, and the month's box flags are reset before the calendar is filled.
void DailyChallengeUI::Open() {
    OnOpenTut();
    bg->color = Color::White();
    DailyChallengeConfig::ResetBoxesForMonth(Today().year() / Today().month());
    HideIntro();
    main->SetActive(true);
    OnOpen();
    canClick = true;
    std::chrono::year_month_day today = Today();
    calendar->UpdateCalendar(static_cast<int>(today.year()), static_cast<unsigned>(today.month()));
}

void DailyChallengeUI::OnOpen() {
    themeBgr->SetActive(true);
    transparentBgr->SetActive(false);
    PlaySfx(SoundSfx::OpenPopup);
    ShowAnimation([this] { Panel::OnOpen(); });
    KillTweens(*playBtn);
    playBtn->scale = {0, 0};
    // The button starts to grow 1.65 s after opening and is full size at about 2.05 s. SetLevelDay
    // can end this early when the chosen day is already won.
    DoScale(*playBtn, 1.f, 0.4f).SetEase(Ease::OutBack).SetDelay(1.65f);
    Button* closeButton = closeBtn->Get<Button>();
    // The close button ignores taps until the opening delay is over.
    closeButton->interactable = false;
    DelayedCall(this, delay, [closeButton] { closeButton->interactable = true; });
}

void DailyChallengeUI::ShowAnimation(const std::function<void()>& action) {
    // Scale and alpha go to zero before the action runs, so whatever it shows starts unseen
    // instead of flashing at full size.
    root->scale = {0, 0};
    if (canvasGroup) {
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
        canvasGroup->alpha = 0;
    }
    if (action) action();
    KillTweens(*root);
    if (canvasGroup) {
        KillTweens(*canvasGroup);
        DoFade(*canvasGroup, 1.f, kShowSeconds);
    }
    DoScale(*root, 1.f, kShowSeconds).SetEase(Ease::OutBack);
}

// The flag lets a close run only once, though a tap and the level's loading can both ask for it.
// Waiting claims are sent before the panel fades, and presses are blocked from here on.
void DailyChallengeUI::OnClose() {
    if (closing_) return;
    closing_ = true;
    PlaySfx(SoundSfx::OpenPopup);
    KillTweens(*playBtn);
    playZoom->Stop();
    calendar->StopUI();
    SendAllClaimed();
    if (canvasGroup) {
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
        KillTweens(*canvasGroup);
        DoFade(*canvasGroup, 0.f, kShowSeconds);
    }
    KillTweens(*root);
    DoScale(*root, 0.f, kShowSeconds).SetEase(Ease::InBack);
    // A scene change stops every tween, and the panel closes as the level loads: its end is a routine's.
    Start(CloseAfterHide());
}

Routine DailyChallengeUI::CloseAfterHide() {
    // The wait is as long as the hiding tweens, so the panel closes as they reach zero.
    co_await RealSeconds(kShowSeconds);
    kLog.Info("closed");
    Panel::OnClose();
}

// Shows the intro card alone over a darkened background. The calendar part is switched off after
// the base class has opened the panel; Open turns it back on and restores the background.
void DailyChallengeUI::ShowIntroDailyChallenge() {
    themeBgr->SetActive(false);
    transparentBgr->SetActive(true);
    bg->color = Color{0.35f, 0.35f, 0.35f, 1};
    ShowIntro();
    ShowAnimation([this] {
        Panel::OnOpen();
        main->SetActive(false);
    });
}

void DailyChallengeUI::ShowIntro() {
    PlaySfx(SoundSfx::OpenPopup);
    int current = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    Text& levelUnlock = Find<Text>("level-unlock");
    levelUnlock.Set(fmt::format("Complete level {} to unlock!", LevelUnLock));
    introDaily->SetActive(true);
    Node& card = introDaily->Require("intro-main");
    KillTweens(card);
    card.scale = {0, 0};
    DoScale(card, 1.f, kShowSeconds).SetEase(Ease::OutBack);
    // With an unlock level of 10, a player at level 9 sees the lock and its text, and one at level
    // 10 sees neither.
    bool locked = current < LevelUnLock;
    introDaily->Require("lock-feature").SetActive(locked);
    introDaily->Require("lock-icon").SetActive(locked);
    // Home opens the intro only once the level is reached: a player past it is not told to reach it.
    levelUnlock.GetNode().SetActive(locked);
}

void DailyChallengeUI::HideIntro() {
    // The card's pop stops with it.
    Node& card = introDaily->Require("intro-main");
    KillTweens(card);
    // Back to full size, since a pop stopped halfway would leave the card small.
    card.scale = {1, 1};
    introDaily->SetActive(false);
}

void DailyChallengeUI::TryNow() {
    // Stored before the refreshes run, so one that reads this key sees the new value.
    Device::Prefs().SetInt(kTriedKey, 1);
    RunUnlock();
    HideIntro();
    Open();
    OnOpenTut();
}

void DailyChallengeUI::OpenWin() {
    HideIntro();
    // Awake but unseen and letting presses through until Home is there to open over.
    main->SetActive(false);
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->blocksRaycasts = false;
    }
    // The node is switched on before the routine is started on it; alpha 0 and the hidden main
    // part keep it out of sight while it waits.
    GetNode().SetActive(true);
    Start(OpenWhenHomeExists());
}

Routine DailyChallengeUI::OpenWhenHomeExists() {
    // The win is reported before Home is there, so opening waits until Home's handle appears.
    co_await Until([] { return HomeUIHandle::Instance() != nullptr; });
    main->SetActive(true);
    canClick = true;
    OnOpen();
    std::chrono::year_month_day today = Today();
    calendar->UpdateUI(static_cast<int>(today.year()), static_cast<unsigned>(today.month()));
    playBtn2->interactable = true;
}

void DailyChallengeUI::OnOpenTut() {
    PlaySfx(SoundSfx::OpenPopup);
    // The mark is set right after the help is shown, so later openings stop here.
    if (!IsFirstTimeEnterDailyChallenge()) return;
    Tut->Show();
    MarkAlreadyEnterDailyChallenge();
}

// Shows the help whether or not it was seen before, and leaves the first-visit mark as it is.
void DailyChallengeUI::ForceOpenTut() {
    Tut->Show();
}

void DailyChallengeUI::OpenTut() {
    Tut->GetNode().SetActive(true);
}

void DailyChallengeUI::ShowGameWin() {
    OnOpen();
}

void DailyChallengeUI::TestThenDelete() {
    kLog.Info("TestThenDelete");
}

void DailyChallengeUI::SetupMaxtrixForLevelBuilder() {
    kLog.Error("SetupMaxtrixForLevelBuilder: the daily challenge builds no level matrix");
}

void DailyChallengeUI::SetRemoteTime() {
    kLog.Error("SetRemoteTime: the daily challenge takes no remote time");
}

// The date is kept here for the play button and in the config for others to read. The button's
// look follows the day number only: on 10 June, 10 May gets the free look and 9 June the video
// look, in step with PlayRuleFor.
void DailyChallengeUI::SetLevelDay(std::chrono::year_month_day date) {
    dateTime = date;
    if (DailyChallengeConfig* config = DailyChallengeConfig::instance()) config->dateTime = date;
    const std::chrono::year_month_day today = Today();
    const int look = date.day() != today.day() ? 1 : 0;
    iconAds->SetActive(look == 1);
    iconBtnPlay->GetNode().SetActive(look == 0);
    bgrBtnPlay->SetSprite(sprites[static_cast<size_t>(look)]);
    iconBtnPlay->SetSprite(spritesicon[static_cast<size_t>(look)]);
    // A won day cannot be played again from here, so its button goes. It is left at full scale
    // with no tween running.
    if (DailyChallengeConfig::IsWon(DateText(date))) {
        KillTweens(*playBtn);
        playBtn->scale = {1, 1};
        playZoom->Stop();
        playBtn->SetActive(false);
    } else if (!playBtn->ActiveSelf()) {
        // Pops in only when coming back from hidden. A button that is already on is left alone, so
        // the delayed pop begun in OnOpen is not cut off.
        playBtn->SetActive(true);
        KillTweens(*playBtn);
        playBtn->scale = {0, 0};
        DoScale(*playBtn, 1.f, 0.4f).SetEase(Ease::OutBack);
    }
    iconLock->SetActive(false);
}

void DailyChallengeUI::PlayLevelDaily(bool force) {
    if (!canClick && !force) return;
    // Today is read afresh at the tap, so a panel left open past midnight follows the new date. A
    // future date ends here without any effect.
    switch (PlayRuleFor(dateTime, Today())) {
        case DailyPlay::Refused:
            return;
        case DailyPlay::Free:
            StartLevel();
            return;
        case DailyPlay::Video:
            break;
    }
    MasterControl* control = MasterControl::Instance();
    if (!control) return;
    // The video may end after the panel has gone, so the callback holds a checked reference
    // instead of a plain pointer. Without the reward, neither the event nor the level follows.
    Ref<DailyChallengeUI> self(this);
    control->ShowRewardedAd(*this, [self](bool rewarded) {
        DailyChallengeUI* panel = self.TryGet();
        if (!rewarded || !panel) return;
        Device::LogEvent("Ads_Rewarded_DailyChallenge_Play");
        panel->StartLevel();
    });
}

// The button is disabled first so that a second tap cannot start the level twice. The game mode is
// set before LoadLevelDay, because that call asks for the scene change.
void DailyChallengeUI::StartLevel() {
    playBtn2->interactable = false;
    if (GameManager* game = GameManager::Instance()) game->gameMode = GameMode::DailyChallenge;
    DailyChallengeConfig::LoadLevelDay(dateTime);
    Start(CloseWhenLevelLoads());
}

Routine DailyChallengeUI::CloseWhenLevelLoads() {
    // The panel stays over the scene change and closes only once the level's manager exists.
    co_await Until([] { return LevelManager::Instance() != nullptr; });
    OnClose();
}

// Fills the bar as a share of the last threshold: 14 won days give 0.5, and 31 are held at 1. The
// boxes are refreshed without claiming any.
void DailyChallengeUI::SetValBarProgess(int won) {
    const float last = static_cast<float>(kDailyThresholds[kDailyBoxes - 1]);
    barProgess->fillAmount = std::clamp(static_cast<float>(won) / last, 0.f, 1.f);
    SetUpBoxes(won, false);
}

// A box is claimable when its flag is clear, enough days are won and the table has its gift. The
// last condition matters because a box's Click sets the flag before the gift is looked up. With
// claimNow, each claimable box is tapped by code.
void DailyChallengeUI::SetUpBoxes(int won, bool claimNow) {
    const float last = static_cast<float>(kDailyThresholds[kDailyBoxes - 1]);
    DailyChallengeConfig* config = DailyChallengeConfig::instance();
    for (int i = 0; i < kDailyBoxes; ++i) {
        const int threshold = kDailyThresholds[i];
        std::optional<RewardGiftData> bundle = config ? config->BoxGift(i) : std::nullopt;
        bool claimable = DailyChallengeConfig::CheckCanGetReward(threshold) && won >= threshold;
        if (claimable && !bundle) {
            // A table short of this box: its claim waits for a table that has its gift.
            kLog.Error("the box of {} days has no gift in the table: it cannot be claimed", threshold);
            claimable = false;
        }
        // The gift is a local copy, so its pointer is good only during this call. The box of 7
        // days stands at 7/28, a quarter of the bar's width.
        boxGiftDailyChallneges[static_cast<size_t>(i)]->SetUp(bundle ? &*bundle : nullptr, claimable, threshold,
                                                              static_cast<float>(threshold) / last * barWidth,
                                                              claimNow);
    }
}

void DailyChallengeUI::PlayMedal(int won) {
    Ref<DailyChallengeUI> self(this);
    medal->startAnim([self, won] {
        // The panel is looked up again when the medal lands, as it may have closed during the
        // flight.
        if (DailyChallengeUI* panel = self.TryGet()) panel->AnimBar(won);
    });
}

void DailyChallengeUI::AnimBar(int won) {
    const float last = static_cast<float>(kDailyThresholds[kDailyBoxes - 1]);
    // Starts one win back, so the climb shows just this win: for 7 days it goes from 6/28 to 7/28
    // in a second. With no wins the clamp keeps it at 0.
    barProgess->fillAmount = std::clamp(static_cast<float>(won - 1) / last, 0.f, 1.f);
    PlaySfx(SoundSfx::DailyChallengeCompleteProgress);
    Image* fill = barProgess;
    TweenTo(
        this, [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; },
        std::clamp(static_cast<float>(won) / last, 0.f, 1.f), 1.f)
        .OnComplete([this, won] {
            SetValBarProgess(won);
            // This second pass does the claiming, after the bar has come to rest at its new value.
            SetUpBoxes(won, true);
            // Every box reached by this win opens its window, in box order.
            SendClaimed();
        });
}

// Called by a box that has just set its claimed flag. The gift is queued before anything is sent,
// so it is still in the list to be paid if the panel goes first.
void DailyChallengeUI::ShowRewardPanel(int threshold) {
    DailyChallengeConfig* config = DailyChallengeConfig::instance();
    std::optional<RewardGiftData> bundle =
        config ? config->BoxGift(DailyChallengeConfig::GetId(threshold)) : std::nullopt;
    if (!bundle) {
        kLog.Error("the box of {} days has no gift in the table", threshold);
        return;
    }
    claimed_.push_back(std::move(*bundle));
    // A single tap opens its window at once; the claims of one bar animation go out together.
    if (canClick && !closing_) SendClaimed();
}

void DailyChallengeUI::SendClaimed() {
    // One window at a time, in box order: the next goes out as the last one hides.
    if (claimed_.empty() || sending_) return;
    RewardGiftData gift = std::move(claimed_.front());
    claimed_.erase(claimed_.begin());
    // The gift has left the queue and the flag is up before the request is made, so the hide
    // callback finds both settled whenever it comes. That callback lowers the flag and sends the
    // next one.
    sending_ = true;
    Ref<DailyChallengeUI> self(this);
    request_.Send(gift, [self] {
        DailyChallengeUI* panel = self.TryGet();
        if (!panel) return;
        panel->sending_ = false;
        panel->SendClaimed();
    });
}

void DailyChallengeUI::SendAllClaimed() {
    // The panel is going: what is still waiting goes out at once, each in its own window.
    std::vector<RewardGiftData> claims = std::move(claimed_);
    claimed_.clear();
    for (const RewardGiftData& gift : claims) request_.Send(gift);
}

// Credits what is still queued without showing a window. Emptying the list first makes a second
// call, as when quitting is followed by destruction, pay nothing.
void DailyChallengeUI::PayAllClaimed() {
    std::vector<RewardGiftData> claims = std::move(claimed_);
    claimed_.clear();
    for (const RewardGiftData& gift : claims)
        for (const BrennicRewardData& reward : gift.reward) UtilityManager::Receive(reward);
}

// --- A month box -----------------------------------------------------------------------------------

void BoxGiftDailyChallnege::OnCreated() {
    Node& node = GetNode();
    notice = &node.Require("notice");
    dayTxt = &Find<Text>("day");
    gift = &node.Require("tooltip");
    // Four reward places per tooltip; a gift with more rewards shows its first four.
    for (int i = 0; i < 4; ++i) txtQuantity.push_back(&node.Require(fmt::format("reward-{}", i)));
    node.Get<Button>()->OnClick(this, &BoxGiftDailyChallnege::Click);
}

void BoxGiftDailyChallnege::OnDestroyed() {
    // The tooltip's tween must not outlive the box, as its end switches the node off.
    KillTweens(*gift);
}

// Can be called again for each new count or month. The bundle may be null, which hides every
// reward place, and is read only during the call. The threshold is kept because Click builds its
// flag's key from it.
void BoxGiftDailyChallnege::SetUp(const RewardGiftData* bundle, bool claimable, int threshold, float x, bool claimNow) {
    day = threshold;
    Node& node = GetNode();
    node.position.x = x;
    dayTxt->Set(std::to_string(threshold));
    canGet = claimable;
    notice->SetActive(claimable);
    ManageSpriteGift* icons = ManageSpriteGift::Instance();
    for (size_t i = 0; i < txtQuantity.size(); ++i) {
        Node& slot = *txtQuantity[i];
        bool has = bundle && i < bundle->reward.size();
        slot.SetActive(has);
        if (!has) continue;
        const BrennicRewardData& reward = bundle->reward[i];
        slot.Find<Text>("amount").Set(UtilityManager::ConvertBrennicRewardValue(reward.rewardType, reward.value));
        // Without an icon manager, or a sprite for the reward, the picture already on the slot
        // stays.
        if (icons)
            if (const SpriteFrame* sprite = icons->GetSprite(reward.rewardType, reward.idIcon))
                slot.Find<Image>("icon").sprite = sprite;
    }
    if (claimable && claimNow) Click();
}

// A tap claims an open box, or else shows its contents. Both canGet and the stored flag are
// checked, and the flag is written before the gift is queued, so repeated taps cannot give the
// gift twice.
void BoxGiftDailyChallnege::Click() {
    if (!canGet) {
        OnClickGift();
        return;
    }
    canGet = false;
    notice->SetActive(false);
    Preferences& prefs = Device::Prefs();
    if (prefs.GetInt(DailyChallengeConfig::BoxKey(day), 0) == 1) return;
    PlaySfx(SoundSfx::OpenGift);
    prefs.SetInt(DailyChallengeConfig::BoxKey(day), 1);
    if (panel) panel->ShowRewardPanel(day);
}

// Only one tooltip is open at a time: another box's is hidden first, and a second tap on the same
// box closes its own.
void BoxGiftDailyChallnege::OnClickGift() {
    PlaySfx(SoundSfx::Click);
    if (panel && panel->curBoxShowingGift && panel->curBoxShowingGift != this) panel->curBoxShowingGift->HideGift();
    if (panel) panel->curBoxShowingGift = this;
    if (isShowing) {
        HideGift();
        return;
    }
    isShowing = true;
    // Ends a hide still in progress, whose completion would otherwise switch off the tooltip being
    // opened.
    KillTweens(*gift);
    gift->SetActive(true);
    gift->scale = {0, 0};
    DoScale(*gift, 1.f, 0.2f).SetEase(Ease::Linear);
}

void BoxGiftDailyChallnege::HideGift() {
    if (!isShowing) return;
    isShowing = false;
    KillTweens(*gift);
    // The node is switched off only after shrinking; the callback keeps just the node's pointer.
    Node* tip = gift;
    DoScale(*gift, 0.f, 0.2f).SetEase(Ease::Linear).OnComplete([tip] { tip->SetActive(false); });
}

// --- The medal -------------------------------------------------------------------------------------

void Rotation::OnActivated() {
    // 5 degrees every 0.1 s, each turn going on from where the last ended.
    Node& node = GetNode();
    KillTweens(node);
    node.rotation = 0;
    // That is 50 degrees a second, a full turn in 7.2 s, repeated without end until the node is
    // switched off.
    DoRotate(node, 5.f, 0.1f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
}

void Rotation::OnDeactivated() {
    // An endless tween would otherwise go on turning a hidden node.
    KillTweens(GetNode());
}

void Rotation::OnDestroyed() {
    KillTweens(GetNode());
}

void MedalAnim::SetUpFireworks() {
    fireworks = &fx->Add<ParticleEmitter>();
    ParticleSettings& s = fireworks->settings;
    s = particle_presets::Sparks();
    // Three bursts of gold streaks from around the medal's rim, as it lands.
    s.bursts = {{0, 46}, {0.3f, 36}, {0.6f, 30}};
    s.duration = 0.7f;
    // Enough for all bursts together, 46 + 36 + 30 = 112, even if none has faded yet.
    s.maxParticles = 160;
    s.radius = 120;
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.0f;
    s.speedMin = 450;
    s.speedMax = 1000;
    s.gravity = {0, 700};
    s.drag = 2.2f;
    s.sizeMin = 16;
    s.sizeMax = 28;
    s.stretch = 0.03f;
    s.colorStart = {1.0f, 0.96f, 0.7f, 1};
    s.colorEnd = {1.0f, 0.5f, 0.2f, 1};
    // Celebrate starts the sparks itself once their node is on. A missing picture just leaves the
    // sprite list as it was.
    fireworks->playOnStart = false;
    if (AssetStore* store = AssetStore::Find())
        if (const SpriteFrame* frame = store->TrySprite("kit/spark")) fireworks->sprites.push_back(frame);
}

// Runs the action as the medal lands, about 2.6 s after the start: waits of 0.8, 1 and 0.8 s.
void MedalAnim::startAnim(std::function<void()> action) {
    Start(Celebrate(std::move(action)));
}

Routine MedalAnim::Celebrate(std::function<void()> action) {
    // Place and size are read from the medal as it stands and put back at the end, so one run has
    // to finish before the next begins.
    const Vec2 start = medal->position;
    const Vec2 scale = medal->scale;
    // The dimmer fades out at the end of each burst: its layout's shade is kept from the first.
    if (bgrAlpha < 0) bgrAlpha = bgr->color.a;
    bgr->GetNode().SetActive(true);
    bgr->color.a = bgrAlpha;
    co_await Seconds(0.8f);
    PlaySfx(SoundSfx::FireWork, 0.8f);
    fx->SetActive(true);
    if (fireworks) fireworks->Play();
    rays->SetActive(true);
    medal->position = start;
    medal->SetActive(true);
    // Starts at three times its layout size and drops to it, which reads as a landing from above.
    medal->scale = {scale.x * 3, scale.y * 3};
    DoScale(*medal, scale, 0.5f).SetEase(Ease::OutBack);
    co_await Seconds(1.f);
    Image* dim = bgr;
    // The shade clears in 0.5 s, within the medal's 0.8 s flight, and the image is switched off
    // after landing.
    TweenTo(this, [dim] { return dim->color.a; }, [dim](float a) { dim->color.a = a; }, 0.f, 0.5f);
    // The rays stay where the medal burst; they go as it flies off.
    rays->SetActive(false);
    // The target lies elsewhere in the tree: go by where it is drawn.
    const Vec2 from = medal->WorldPosition(), to = target->WorldPosition();
    Node* flying = medal;
    TweenNumber(this, 0, 1, 0.8f, [flying, from, to](double t) {
        flying->SetWorldPosition(from + (to - from) * static_cast<float>(t));
    }).SetEase(Ease::OutCirc);
    // The layout's medal rests larger than 1, so it lands at its plain size beside the count.
    DoScale(*medal, 1.f, 0.8f).SetEase(Ease::Linear);
    co_await Seconds(0.8f);
    // The bar starts to climb while the medal still rests on the count for another half second.
    if (action) action();
    if (fireworks) fireworks->Stop();
    bgr->GetNode().SetActive(false);
    co_await Seconds(0.5f);
    medal->SetActive(false);
    medal->position = start;
    medal->scale = scale;
    fx->SetActive(false);
}

// --- The tutorial ----------------------------------------------------------------------------------

void TutPanelDailyChallenge::Show() {
    PlaySfx(SoundSfx::DailyChallengeTut);
    for (Node* node : hideList)
        if (node) node->SetActive(false);
    GetNode().SetActive(true);
    canClose = false;
    StopAllRoutines();
    KillTweens(*close);
    close->scale = {0, 0};
    // One second is the wait when there is no picture or no such clip; otherwise the close button
    // comes as the clip ends.
    float wait = 1.f;
    if (anim && anim->HasClip(show)) {
        SkeletalAnimToolkit::SetAnimation(*anim, show, false, false);
        wait = SkeletalAnimToolkit::GetAnimationDuration(*anim, show);
    }
    // A tween, not a routine: the help may be shown while its panel is still switched off. The button
    // takes taps as it starts to grow.
    DoScale(*close, 1.f, 0.3f).SetEase(Ease::Linear).SetDelay(wait).OnStart([this] { canClose = true; });
}

// Taps before the close button has started to grow are ignored.
void TutPanelDailyChallenge::Close() {
    if (canClose) Hide();
}

void TutPanelDailyChallenge::Hide() {
    PlaySfx(SoundSfx::Click);
    if (!GetNode().ActiveSelf()) return;
    // Cleared at once, so a second tap during the hiding does not start it again.
    canClose = false;
    StopAllRoutines();
    // The animated way needs the whole chain of parents switched on, not just this node, because
    // it runs as a routine.
    if (GetNode().ActiveInHierarchy()) {
        Start(Hiding());
        return;
    }
    // Under a panel that is switched off there is nothing to watch: it goes at once.
    KillTweens(*close);
    close->scale = {0, 0};
    GetNode().SetActive(false);
}

// Plays the closing clip in full, then shrinks the close button for 0.3 s before the node goes.
// Without the clip only the shrinking is seen.
Routine TutPanelDailyChallenge::Hiding() {
    if (anim && anim->HasClip(hide)) {
        SkeletalAnimToolkit::SetAnimation(*anim, hide, false, false);
        co_await Seconds(SkeletalAnimToolkit::GetAnimationDuration(*anim, hide));
    }
    KillTweens(*close);
    DoScale(*close, 0.f, 0.3f);
    co_await Seconds(0.3f);
    // The sound first: hiding the help ends this routine.
    PlaySfx(SoundSfx::OpenPopup);
    GetNode().SetActive(false);
}

}  // namespace cv

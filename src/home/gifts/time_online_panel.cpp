/*
 * Runs the online gift window: boxes that open as the day's counted seconds pass their targets,
 * one button that claims or skips by video, and the countdowns here and on the home button. SetUp
 * works out the whole state from MyTimerT's count and the claim flags; Refresh moves the texts and
 * the bar between those passes and calls SetUp when a target has gone by. Box claims and video
 * skips both end in ClaimGift, which sends the gift, marks it, saves and sets up again. The timer
 * has to be counting for the window to refresh.
 */
#include "home/gifts/time_online_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/widgets/ui_animations.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "home/buttons/home_feature_buttons.h"
#include "home/gifts/box_gift_online_reward.h"
#include "home/gifts/gift_badges.h"
#include "home/gifts/gift_cells.h"
#include "home/gifts/my_timer_t.h"
#include "home/gifts/time_scale_bar.h"
#include "home/home_links.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/reward_remote_manager.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"online-gifts"};
// Must stay above the highest gift index (4 with five targets), or a claim would carry over into
// the next day.
constexpr int kClearedIndexes = 11;
constexpr float kPopSeconds = 0.5f;
// The gifts' targets in seconds of online time today, one per box.
constexpr int32_t kTargets[] = {180, 480, 900, 1800, 3600};

struct OnlineSlot {
    Ref<TimeOnlinePanel> instance;
};

// An empty name means the look has no sprite; SetStateBtnClaim then leaves the button's picture as
// it is.
std::string SpriteOf(const Node& looks, std::string_view id) {
    const Image& image = looks.Find<Image>(id);
    return image.sprite ? image.sprite->name : std::string();
}

// Takes a Ref because the panel may be destroyed during the frame it waits.
Routine SkipAfterAd(Ref<TimeOnlinePanel> panel) {
    // One frame on, so that a loss of focus during the video has been taken back first.
    co_await NextFrame();
    if (TimeOnlinePanel* p = panel.TryGet()) p->ApplyAdSkip();
}

}  // namespace

// Seconds are dropped once there is a full hour: 3725 gives "1h2m", while 754 gives "12m34s". A
// negative wait reads as "0m0s".
std::string OnlineLeftText(int seconds) {
    if (seconds < 0) seconds = 0;
    int hours = seconds / 3600;
    int minutes = seconds / 60 % 60;
    if (hours != 0) return fmt::format("{}h{}m", hours, minutes);
    return fmt::format("{}m{}s", minutes, seconds % 60);
}

TimeOnlinePanel* TimeOnlinePanel::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<OnlineSlot>().instance.TryGet() : nullptr;
}

// Called when the stored day differs from today. Clearing the tracking flags as well lets the
// event for a reached gift be logged again on the new day.
void TimeOnlinePanel::Reset() {
    Preferences& prefs = Device::Prefs();
    for (int i = 0; i < kClearedIndexes; ++i) {
        prefs.SetInt(ClaimKey(i), 0);
        prefs.SetInt(TrackingKey(i), 0);
    }
}

bool TimeOnlinePanel::IsClaimed(int index) {
    return Device::Prefs().GetInt(ClaimKey(index), 0) == 1;
}

// The home button's parts are linked after the panel is added, so OnCreated must not use them, and
// Refresh checks them for null.
TimeOnlinePanel& TimeOnlinePanel::Place(Node& parent, Node& button) {
    Node& window = Layouts::Instantiate("gifts/online_gifts", parent);
    TimeOnlinePanel& panel = window.Add<TimeOnlinePanel>();
    Node& extras = Layouts::Instantiate("gifts/online_button", button);
    panel.timeRemainHomeTxt = &extras.Find<Text>("online-count-down");
    panel.timeRemainHome = &extras.Require("online-count-down-back");
    panel.timeRemainHome->SetActive(false);
    auto& badge = extras.Add<OnlineRewardNotice>();
    badge.noti = Ref<Node>(&extras.Require("online-badge"));
    panel.homeButton = button.Get<OnlineRewardBtn>();
    // Looks the panel up at each press instead of capturing it, so a press after the panel is gone
    // does nothing.
    HomeLinks::Of(parent.GetWorld()).openOnlineGifts = [] {
        if (TimeOnlinePanel* open = Instance()) open->OnOpen();
    };
    return panel;
}

void TimeOnlinePanel::OnCreated() {
    OnlineSlot& slot = GetWorld().Statics<OnlineSlot>();
    if (!slot.instance.TryGet()) slot.instance = Ref<TimeOnlinePanel>(this);
    Node& node = GetNode();
    canvasGroup = node.Get<CanvasGroup>();
    // The pop animations take a canvas group by reference, so one is added when the layout has
    // none.
    if (!canvasGroup) canvasGroup = &node.Add<CanvasGroup>();
    par = &node.Require("content");
    root = &node.Require("zoom");
    close = &node.Require("close");
    // The panel plays its own sound as it closes.
    close->Get<Button>()->silent = true;
    close->Get<Button>()->OnClick(this, &TimeOnlinePanel::OnClose);
    timeRemainTxt = &Find<Text>("time-remain");
    noGift = &node.Require("no-gift");
    timeResetTxt = &Find<Text>("time-reset");
    bar = &node.Require("bar").Find<Image>("fill");
    btnClaim = &Find<Button>("claim");
    bgrBtn = btnClaim->GetNode().Get<Image>();
    btnLabel = &btnClaim->GetNode().Find<Text>("label");
    iconAds = &btnClaim->GetNode().Require("icon");
    const Node& looks = node.Require("looks");
    // Order matters: SetStateBtnClaim takes entry 0 for a claim and entry 1 for a video skip.
    sprites = {SpriteOf(looks, "look-claim"), SpriteOf(looks, "look-ad")};
    minuteTarget.assign(std::begin(kTargets), std::end(kTargets));
    // The tooltips fill on a later frame, so their fillers sit where they stay active while the panel hides.
    Node& fillers = node.AddChild("tooltip-fillers");
    // Gift indexes start at 0 and the layout's box names at 1, so gift 0 sits in "box-1". The
    // layout needs one box for each target.
    for (size_t i = 0; i < minuteTarget.size(); ++i) {
        Node& boxNode = node.Require("box-" + std::to_string(i + 1));
        boxGiftOnlineRewards.push_back(&BoxGiftOnlineReward::Attach(boxNode, fillers));
    }
    Node& sclNode = node.Require("scl");
    scl = &sclNode.Add<TimeScaleBar>();
    scl->knob = &sclNode.Require("knob");
    scl->onValueChanged = [this](float value) { ChangeTime(value); };
    // The time-scale control is a tester's tool.
    MasterControl* services = MasterControl::Instance();
    sclNode.SetActive(services && services->ControlState() == MasterControlState::Unlock);
    btnClaim->OnClick(this, &TimeOnlinePanel::RewardAds);
    // The shipped table's first version serves until the chosen one replaces it through the
    // handler in OnStarted.
    RewardTables own = RewardTables::Load(RewardTables::DefaultFolder());
    if (!own.onlineReward.empty()) onlineRewardData = own.onlineReward.front();
}

void TimeOnlinePanel::OnStarted() {
    if (RewardRemoteManager* tables = RewardRemoteManager::Instance())
        tables->Own<FeatureReward>(*this, RewardList::Online, [this](const FeatureReward& chosen) {
            onlineRewardData = chosen;
            // A version installed later shows in the boxes at once: what they show is what a claim pays.
            SetUp();
        });
    // Started before SetUp, since the start loads the stored seconds; the other way round the
    // boxes would first be drawn for a count of 0. Starting a timer that already counts does
    // nothing.
    MyTimerT* timer = MyTimerT::Instance();
    if (timer && homeButton && homeButton->isUnlockLevel) timer->StartCalculateOnlineTime();
    SetUp();
}

void TimeOnlinePanel::OnQuit() {
    request_.PayUntaken();
}

void TimeOnlinePanel::OnDestroyed() {
    // May follow OnQuit: PayUntaken empties its list, so the second call does not pay a gift
    // again.
    request_.PayUntaken();
    OnlineSlot& slot = GetWorld().Statics<OnlineSlot>();
    if (slot.instance.TryGet() == this) slot.instance = Ref<TimeOnlinePanel>();
    KillTweens(*root);
    KillTweens(*canvasGroup);
    KillTweens(*close);
}

float TimeOnlinePanel::Online() const {
    MyTimerT* timer = MyTimerT::Instance();
    return timer ? timer->realTimeOnline : 0.f;
}

// Trace with 500 seconds counted and gift 0 claimed: targets 180 and 480 are reached, so gift 1 is
// the one to claim, gift 2 (900) is the next to wait for, and the button reads "Claim". Once gift
// 1 is claimed too, the button reads "Skip" and offers gift 2.
void TimeOnlinePanel::SetUp() {
    const int count = GiftCount();
    // -1 stands for no next gift found, 0 to count - 1 for the gift being waited for, and count
    // for every target reached. GetValueFillAmount, Refresh and RewardAds depend on these three
    // cases.
    idNext = -1;
    timeRemainTxt->GetNode().SetActive(false);
    btnClaim->interactable = false;
    const float t = Online();
    bool found = false;
    int last = 0;
    Preferences& prefs = Device::Prefs();
    for (int i = 0; i < count; ++i) {
        const auto target = static_cast<float>(minuteTarget[static_cast<size_t>(i)]);
        const bool reached = t >= target;
        const bool claimed = IsClaimed(i);
        const bool claimable = reached && !claimed;
        // The lowest waiting gift wins, so the button hands out several waiting gifts in order.
        if (claimable && !found) {
            idGiftCanReciveNow = i;
            found = true;
        }
        // The flag keeps the event to one per gift until Reset, however often SetUp runs.
        if (reached && prefs.GetInt(TrackingKey(i), 0) == 0) {
            prefs.SetInt(TrackingKey(i), 1);
            Device::LogEvent("Online_Reward_" + std::to_string(i));
        }
        // Targets rise, so the first one not reached is the nearest.
        if (idNext == -1 && !reached) {
            idNext = i;
            timeRemainTxt->GetNode().SetActive(true);
            btnClaim->interactable = true;
        }
        // Stays empty when the table has fewer gifts than there are targets; the box is still set
        // up.
        RewardGiftData gift;
        if (static_cast<size_t>(i) < onlineRewardData.gifts.size())
            gift = onlineRewardData.gifts[static_cast<size_t>(i)];
        if (static_cast<size_t>(i) < boxGiftOnlineRewards.size())
            boxGiftOnlineRewards[static_cast<size_t>(i)]->SetUp(
                gift, claimable, i, [this](int index) { ClaimGift(index); },
                fmt::format("{}m", minuteTarget[static_cast<size_t>(i)] / 60), claimed);
        if (reached) last = i;
    }
    // At 3600 seconds the last reached index is 4, and 4 + 1 equals the five gifts, so the next
    // index becomes 5 and the bar is drawn full.
    if (count > 0 && last + 1 == count && t >= static_cast<float>(minuteTarget.back())) idNext = count;
    bar->fillAmount = GetValueFillAmount(idNext, t, 6);
    noGift->SetActive(!timeRemainTxt->GetNode().ActiveSelf());
    SetStateBtnClaim(found);
    const bool open = (idNext != -1 && idNext != count) || idGiftCanReciveNow != -1;
    btnClaim->interactable = open;
    btnClaim->GetNode().SetActive(open);
}

void TimeOnlinePanel::SetStateBtnClaim(bool giftNow) {
    // SetUp runs again and again, so the old handler goes first; otherwise one press could run
    // several handlers, a claim and a video among them.
    btnClaim->onClick.Disconnect(*this);
    // A claim plays the box's click; the video skip has none of its own, so the button's plays.
    btnClaim->silent = giftNow;
    if (giftNow) {
        btnClaim->interactable = true;
        btnClaim->GetNode().SetActive(true);
        if (bgrBtn && !sprites[0].empty()) bgrBtn->SetSprite(sprites[0]);
        iconAds->SetActive(false);
        btnLabel->Set("Claim");
        // Reads the index at the press, not when the handler was connected, and goes through the
        // box so that its click is heard. The range check covers -1.
        btnClaim->OnClick(*this, [this] {
            if (idGiftCanReciveNow >= 0 && static_cast<size_t>(idGiftCanReciveNow) < boxGiftOnlineRewards.size())
                boxGiftOnlineRewards[static_cast<size_t>(idGiftCanReciveNow)]->OnClick();
        });
    } else {
        if (bgrBtn && !sprites[1].empty()) bgrBtn->SetSprite(sprites[1]);
        iconAds->SetActive(true);
        btnLabel->Set("Skip");
        btnClaim->OnClick(this, &TimeOnlinePanel::RewardAds);
    }
}

// Each gift owns one of `steps` equal parts, filled by the share of its own wait. With index 2, 5
// steps and 690 seconds, the wait runs from 480 to 900: 2/5 + 1/5 * 210/420 = 0.5. The callers
// pass idNext as the index, which is also where the targets come from.
float TimeOnlinePanel::GetValueFillAmount(int index, float seconds, int steps) const {
    const int count = GiftCount();
    if (idNext == -1 || steps <= 0) return 0;
    if (idNext >= count) return 1;
    const auto k = static_cast<size_t>(idNext);
    const auto target = static_cast<float>(minuteTarget[k]);
    const float previous = k == 0 ? 0.f : static_cast<float>(minuteTarget[k - 1]);
    // Two equal targets leave nothing to divide by: such a bar is drawn empty.
    if (target == previous) return 0;
    const float n = static_cast<float>(steps);
    return static_cast<float>(index) / n + (1 / n) * (seconds - previous) / (target - previous);
}

void TimeOnlinePanel::OnUpdate(float dt) {
    MyTimerT* timer = MyTimerT::Instance();
    if (timer && timer->isCalculating) {
        Refresh();
        return;
    }
    timeIntervalChecker -= dt;
    if (timeIntervalChecker > 0) return;
    timeIntervalChecker = 1;
    if (timer && timer->isCalculating) Refresh();
}

void TimeOnlinePanel::Refresh() {
    const int count = GiftCount();
    // Hidden first and shown again below when a gift is still awaited, so the home countdown goes
    // away once the last target is reached.
    if (timeRemainHome) timeRemainHome->SetActive(false);
    const float t = Online();
    if (idNext >= 0 && idNext < count) {
        // The cast cuts toward zero, so the wait turns negative a full second past the target: for
        // 180, a count of 180.5 still gives 0, and 181 gives -1 and calls SetUp.
        const int left = static_cast<int>(static_cast<float>(minuteTarget[static_cast<size_t>(idNext)]) - t);
        if (left < 0) {
            SetUp();
            try {
                MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
            } catch (...) {
                // A badge's fault leaves the panel counting.
                kLog.Error("the badges were not updated after a fault in one of them");
            }
        }
        // After that SetUp, `left` is still the old negative wait, so the text reads "0m0s" for
        // this frame, and the next refresh shows the new gift's wait.
        std::string text = OnlineLeftText(left);
        timeRemainTxt->Set(text);
        if (timeRemainHomeTxt) {
            timeRemainHomeTxt->Set(text);
            if (timeRemainHome) timeRemainHome->SetActive(true);
        }
        bar->fillAmount = GetValueFillAmount(idNext, t, 5);
    }
    const LocalTime now = Device::Time().LocalNow();
    // The start of today plus one day, so the difference is above zero: at 21:30:15 the text shows
    // 02:29:45.
    const LocalTime midnight{date::floor<date::days>(now) + date::days{1}};
    const auto toMidnight = std::chrono::duration_cast<std::chrono::seconds>(midnight - now).count();
    timeResetTxt->Set(
        fmt::format("Reset in : {:02}:{:02}:{:02}", toMidnight / 3600, toMidnight / 60 % 60, toMidnight % 60));
}

// The caller must have settled that the gift is reached and unclaimed, as this checks just the
// index and the table. Box presses get that from SetUp's `claimable`, and the video skip raises
// the count first.
void TimeOnlinePanel::ClaimGift(int index) {
    if (index < 0 || index >= GiftCount()) return;
    if (static_cast<size_t>(index) >= onlineRewardData.gifts.size() ||
        onlineRewardData.gifts[static_cast<size_t>(index)].reward.empty()) {
        // A damaged table: the gift waits, unclaimed, rather than being marked claimed and paying nothing.
        kLog.Error("the online gift table has no gift {}: it stays unclaimed", index);
        return;
    }
    // Sent before the flag is set, so from the moment the save calls the gift claimed, request_
    // holds it and can pay it if no window takes it.
    request_.Send(onlineRewardData.gifts[static_cast<size_t>(index)]);
    Preferences& prefs = Device::Prefs();
    prefs.SetInt(ClaimKey(index), 1);
    if (MyTimerT* timer = MyTimerT::Instance()) timer->SaveCount();
    // SaveCount writes nothing while the timer is not counting, so the claim flag is flushed here
    // in any case.
    prefs.Save();
    // Draws the box as claimed and turns the button to the next waiting gift or to the skip.
    SetUp();
    MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
}

void TimeOnlinePanel::RewardAds() {
    const int count = GiftCount();
    // Nothing is left to skip when no gift is being waited for.
    if (idNext == -1 || idNext == count) return;
    MasterControl* services = MasterControl::Instance();
    if (!services) return;
    // The video may outlast the panel, so the callback holds a Ref and gives up when the panel is
    // gone or the video was not watched.
    Ref<TimeOnlinePanel> self(this);
    services->ShowRewardedAd(*this, [self](bool watched) {
        TimeOnlinePanel* panel = self.TryGet();
        if (!watched || !panel) return;
        panel->Start(SkipAfterAd(self));
    });
}

// While waiting for gift 2 at 600 seconds, the count jumps to 900 and gift 2 is claimed; gift 3
// (1800) then has 900 seconds left instead of 1200.
void TimeOnlinePanel::ApplyAdSkip() {
    MyTimerT* timer = MyTimerT::Instance();
    if (!timer) return;
    // The wait is measured again now: time without focus during the video is already taken back.
    SetUp();
    if (idNext < 0 || idNext >= GiftCount()) return;
    const int skipped = idNext;
    // The skipped time counts as online time.
    timer->realTimeOnline = static_cast<float>(minuteTarget[static_cast<size_t>(skipped)]);
    // Comes after the count is raised, so the claim saves the new count and its SetUp sees the
    // gift as reached.
    ClaimGift(skipped);
    Device::LogEvent("Ads_Rewarded_OnlReward_Claim");
}

// Works from the live count and the flags, not from what SetUp last stored, so the badge is right
// while the window is closed.
bool TimeOnlinePanel::CheckHasGIftCanRecive() const {
    const float t = Online();
    for (int i = 0; i < GiftCount(); ++i)
        if (static_cast<float>(minuteTarget[static_cast<size_t>(i)]) <= t && !IsClaimed(i)) return true;
    return false;
}

void TimeOnlinePanel::OnOpen() {
    // SetUp writes this index when it finds a waiting gift and does not clear it, so an old one
    // has to go before the call.
    idGiftCanReciveNow = -1;
    canClose = false;
    PlaySfx(SoundSfx::OpenPopup);
    PlaySfx(SoundSfx::SpinShow);
    // Closing is allowed once the opening animation ends; a press before that is ignored.
    PopIn(*par, *root, *canvasGroup, kPopSeconds, [this] { canClose = true; });
    SetUp();
}

void TimeOnlinePanel::OnClose() {
    if (!canClose) return;
    // Cleared at once, so a second press during the closing animation does not start it again.
    canClose = false;
    PopOut(*par, *root, *canvasGroup, kPopSeconds);
    PlaySfx(SoundSfx::OpenPopup);
}

// A control value of 0 runs the world at 10 times its speed and 1 at 20 times; the online seconds
// follow game time and speed up with it.
void TimeOnlinePanel::ChangeTime(float value) {
    GetWorld().time.timeScale = (value + 1) * 10;
}

}  // namespace cv

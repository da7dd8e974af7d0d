/*
 * Shows the race standings and, once the race is complete, hands out its result. Opening the
 * window runs setUp, which fills the lines from the manager's race and runs again on each score
 * message while the window listens. For a completed race it starts a win or loss routine that
 * claims first, waits, and then shows the matching view. The canClose flag ties these steps
 * together: HidePuplic does nothing until the running step has set it.
 */
#include "events/race/race_panel.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/tutorial/tutorial_panel.h"
#include "core/util/utility_manager.h"
#include "core/widgets/countdown_labels.h"
#include "core/widgets/reward_icons.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/race/line_user_race_ui.h"
#include "events/race/race_entry.h"
#include "events/race/race_manger.h"
#include "events/race/reward_race_ui.h"
#include "home/gifts/box_gift_online_reward.h"
#include "home/gifts/gift_cells.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"RacePanel"};
constexpr std::string_view kUpdateScore = "SkyRace.UpdateScore";
constexpr std::string_view kEndRace = "SkyRace.EndRace";
// The standings stay in view for this many seconds before the win or loss view appears.
constexpr double kResultDelay = 2.5;
constexpr double kTutorialDelay = 2.1;
constexpr float kLoseFade = 0.5f;

struct RacePanelSlot {
    Ref<RacePanel> instance;
};

void SetHomeState(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}

}  // namespace

RacePanel* RacePanel::instances() {
    World* world = World::TryCurrent();
    return world ? world->Statics<RacePanelSlot>().instance.TryGet() : nullptr;
}

RacePanel& RacePanel::Place(Node& parent) {
    Node& window = Layouts::Instantiate(std::string(kLayout), parent);
    return window.Add<RacePanel>();
}

LocalTime RacePanel::GetDateEnd(const std::string& endDate) {
    if (endDate.empty()) return LocalTime::max();
    std::optional<LocalTime> end = EventTime::Parse(endDate);
    // A text that no longer reads counts as passed.
    return end ? *end : LocalTime::min();
}

// The list is already sorted, so an index is a place. Index 2 still wins the third chest; index 3
// or later gives no place and is treated as a loss.
std::optional<int> RacePanel::PlaceOf(const std::vector<UserRace>& standings) {
    for (size_t i = 0; i < standings.size() && i < 3; ++i)
        if (standings[i].IsPlayer()) return static_cast<int>(i);
    return std::nullopt;
}

void RacePanel::OnCreated() {
    Popup::OnCreated();
    GetWorld().Statics<RacePanelSlot>().instance = Ref<RacePanel>(this);
    Node& node = GetNode();
    content = &Find<Text>("target");
    Node& clockNode = node.Require("clock");
    clock = &clockNode.Add<ClockUI>();
    clock->timeRemain = Ref<Text>(&clockNode.Find<Text>("clock-text"));
    Node& lines = node.Require("lines");
    for (int i = 0; i < kLines; ++i) {
        Node& line = Layouts::Instantiate("events/race/line", lines);
        lineRaceUsers.push_back(&line.Add<LineUserRaceUI>());
    }
    // The tooltips fill on a later frame, so their fillers sit where they stay active while the window hides.
    Node& fillers = node.AddChild("tooltip-fillers");
    for (int i = 0; i < 3; ++i) {
        Node& boxNode = node.Require("chest-" + std::to_string(i));
        auto& box = boxNode.Add<BoxGiftOnlineReward>();
        Node& tip = boxNode.Require("tooltip");
        box.toolTip = &tip;
        box.boxContainGIft = &fillers.AddChild("filler").Add<BoxContainGIft>();
        box.boxContainGIft->parent = Ref<Node>(&tip.Require("contents"));
        box.boxContainGIft->giftIconPref = GiftCells::Small;
        box.iconGift = &boxNode.Find<Image>("gift-icon");
        boxGifts.push_back(&box);
    }
    Node& lose = node.Require("lose");
    loseRace = lose.Get<CanvasGroup>();
    // The fades work on a canvas group's alpha, so one is added if the layout brings none.
    if (!loseRace) loseRace = &lose.Add<CanvasGroup>();
    lose.SetActive(false);
    Find<Button>("lose-ok").OnClick(this, &RacePanel::ResetRace);
    Find<Button>("lose-close").OnClick(this, &RacePanel::ResetRace);
    Find<Button>("help").OnClick(this, &RacePanel::ShowTut);
    Node& win = node.Require("win");
    winRace = &win.Add<RewardRaceUI>();
    Node& tutNode = node.Require("tut");
    tut = &tutNode.Add<TutMasterPassPanel>();
}

void RacePanel::OnDestroyed() {
    MessageSystem::StopListening(kUpdateScore, this, &RacePanel::setUp);
    // Stops a fade that is still running, so it does not go on changing a group whose window is
    // being destroyed.
    if (loseRace) KillTweens(*loseRace);
    auto& slot = GetWorld().Statics<RacePanelSlot>();
    if (slot.instance.TryGet() == this) slot.instance.Reset();
    Popup::OnDestroyed();
}

void RacePanel::ShowPuplic() {
    // Removing the listener first keeps a window that is shown twice in a row from running setUp
    // twice for one message.
    MessageSystem::StopListening(kUpdateScore, this, &RacePanel::setUp);
    MessageSystem::StartListening(kUpdateScore, this, &RacePanel::setUp);
    SetHomeState(HomeState::Race);
    // Shown at once, under the zoom: the lines start their flights as the window opens.
    Show();
    PlayShowAnimation({});
    setUp();
    SetUpGift();
    if (tut) tut->HidePup();
}

void RacePanel::setUp() {
    // Closing stays blocked until it is known what to show. A missing manager or an unfinished
    // race frees it below; a finished race keeps it blocked until its result has been shown.
    canClose = false;
    RaceSound(SoundSfx::SpinShow);
    winRace->GetNode().SetActive(false);
    loseRace->GetNode().SetActive(false);
    RaceManger* manager = RaceManger::instace();
    if (!manager) {
        kLog.Warn("the race window has no race to show");
        canClose = true;
        return;
    }
    const int target = manager->GetLevelTargetRace();
    content->Set(fmt::format("Beat <color=#F8D64C>{} {}</color> before others to win amazing rewards!", target,
                             target == 1 ? "level" : "levels"));
    const RaceInfor& race = manager->GetRaceInfor();
    for (size_t i = 0; i < lineRaceUsers.size(); ++i) {
        LineUserRaceUI& line = *lineRaceUsers[i];
        const bool shown = i < race.users.size();
        line.GetNode().SetActive(shown);
        if (shown) line.SetUp(race.users[i], static_cast<int>(i), target);
    }
    // The place is worked out before ShowWin or ShowLose starts, because their claim replaces the
    // contents of the race that `race` refers to.
    place = PlaceOf(race.users);
    clock->SetUp(GetDateEnd(race.endDate));
    // A race that never runs out has nothing to count down to.
    clock->GetNode().SetActive(!race.endDate.empty());
    if (!race.IsCompleteEvent(Device::Time().LocalNow())) {
        canClose = true;
        return;
    }
    OnStandby.Emit();
    Ref<RacePanel> self(this);
    if (place)
        Start(ShowWin(self, *place));
    else
        Start(ShowLose(self));
    manager->EndRace();
}

void RacePanel::LoadRewards() {
    rewards.clear();
    const RaceManger* manager = RaceManger::instace();
    const RaceConfig* config = manager ? manager->collectConfig() : nullptr;
    if (!config) return;
    // Tier order is place order: the first three tiers become the chests for places 0, 1 and 2,
    // and further tiers are left out.
    for (const ProgressEventReward& tier : config->GetRewards()) {
        RewardGiftData gift(tier.ToBrennicData());
        gift.giftHolder = GiftHolder::Chest;
        rewards.push_back(std::move(gift));
        if (rewards.size() == 3) break;
    }
    if (rewards.size() < 3) kLog.Error("the race has {} chests, not 3", rewards.size());
}

void RacePanel::SetUpGift() {
    LoadRewards();
    for (size_t i = 0; i < boxGifts.size(); ++i) {
        // A chest without a tier gets an empty gift, so each box is still set up.
        RewardGiftData gift = i < rewards.size() ? rewards[i] : RewardGiftData{};
        boxGifts[i]->SetUp(gift, false, static_cast<int>(i), nullptr, "", false);
    }
}

Routine RacePanel::ShowWin(Ref<RacePanel> self, int place) {
    RacePanel* panel = self.TryGet();
    if (!panel) co_return;
    if (panel->rewards.empty()) panel->LoadRewards();
    // The chest is copied out before the wait, so the routine no longer depends on the window's
    // list. A place without a chest yields an empty gift.
    RewardGiftData chest =
        place < static_cast<int>(panel->rewards.size()) ? panel->rewards[static_cast<size_t>(place)] : RewardGiftData{};
    if (RaceManger* manager = RaceManger::instace()) manager->OnClaimReward(true);
    // The chest is paid with the claim, in the same frame: however the game ends from here, it is paid once.
    for (const BrennicRewardData& reward : chest.reward) UtilityManager::Receive(reward);
    Device::LogEvent("Sky_Race_Win");
    co_await Seconds(kResultDelay);
    // The window may be destroyed during the wait, so it is looked up again. If it is gone only
    // the display is skipped, as the reward was received above.
    if (!(panel = self.TryGet())) co_return;
    panel->winRace->GetNode().SetActive(true);
    panel->winRace->SetUp2(std::move(chest), place, [self, place] {
        MessageSystem::TriggerEvent(kEndRace, place);
        if (RacePanel* shown = self.TryGet()) {
            // Has to come before HidePuplic, which returns at once while canClose is false.
            shown->canClose = true;
            shown->HidePuplic();
        }
    });
}

Routine RacePanel::ShowLose(Ref<RacePanel> self) {
    // The loss is claimed before the wait, so the claim does not depend on the window lasting
    // until the view appears.
    if (RaceManger* manager = RaceManger::instace()) manager->OnClaimReward(false);
    Device::LogEvent("Sky_Race_Lose");
    co_await Seconds(kResultDelay);
    RacePanel* panel = self.TryGet();
    if (!panel) co_return;
    RaceSound(SoundSfx::Lose);
    CanvasGroup& lose = *panel->loseRace;
    // The buttons stay dead until the fade-in ends, so a click cannot set the fade-out of
    // ResetRace against it.
    lose.interactable = false;
    lose.GetNode().SetActive(true);
    lose.alpha = 0;
    DoFade(lose, 1.f, kLoseFade).OnComplete([self] {
        if (RacePanel* shown = self.TryGet()) {
            shown->loseRace->interactable = true;
            shown->canClose = true;
        }
    });
}

// Only closes the loss view and the window; the race itself was already reset by the claim in
// ShowLose.
void RacePanel::ResetRace() {
    canClose = true;
    HidePuplic();
    CanvasGroup& lose = *loseRace;
    KillTweens(lose);
    // The callback holds a reference to the view's node and not to the panel, and switches the
    // node off only if it still exists.
    Ref<Node> view(&lose.GetNode());
    DoFade(lose, 0.f, kLoseFade).OnComplete([view] {
        if (Node* node = view.TryGet()) node->SetActive(false);
    });
}

void RacePanel::HidePuplic() {
    if (!canClose) return;
    SetHomeState(HomeState::Home);
    PlayHideAnimation([this] { Hide(); });
    Popup::OnClickClose();
    // A closed window no longer reacts to score messages; ShowPuplic starts listening again.
    MessageSystem::StopListening(kUpdateScore, this, &RacePanel::setUp);
}

void RacePanel::ShowTut() {
    if (canClose && tut) tut->ShowPublic();
}

void RacePanel::ShowTutDelay() {
    Start(TutDelay(Ref<RacePanel>(this)));
}

// During the 2.1 seconds neither HidePuplic nor the help button has an effect, since both test
// canClose. The window is looked up again afterwards because it may be gone.
Routine RacePanel::TutDelay(Ref<RacePanel> self) {
    self->canClose = false;
    co_await Seconds(kTutorialDelay);
    RacePanel* panel = self.TryGet();
    if (!panel) co_return;
    panel->canClose = true;
    if (panel->tut) panel->tut->ShowPublic();
}

void RacePanel::ShowTutFromBanner() {
    Preferences& prefs = Device::Prefs();
    // The saved mark limits this path to one showing. It is written before the tutorial opens, so
    // leaving the game halfway through does not bring it back.
    if (prefs.GetInt(kTutorialKey, 0) != 0) return;
    prefs.SetInt(kTutorialKey, 1);
    if (tut) tut->ShowPublic();
}

}  // namespace cv

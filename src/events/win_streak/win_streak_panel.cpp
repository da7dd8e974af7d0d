/*
 * Shows the win streak on Home and pays its next milestone. An entrance starts SetUp, which draws
 * the count one win short through Init, waits a frame, and lets ShowPublic draw the real count and
 * choose between a claim, a flight of icons and going straight on. A claim runs through
 * DelayForReward, which enters again so that the record is read afresh. The count and the claims
 * live in WinStreakDataUser, the instance and the last result in the world's statics; the panel
 * itself keeps a copy of the milestone table and its view state.
 */
#include "events/win_streak/win_streak_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/util/sheet_text.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/win_streak/point_win_streak.h"
#include "events/win_streak/win_streak_data_user.h"
#include "events/win_streak/win_streak_manage.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "rewards/milestones/level_progress_import.h"
#include "rewards/reward_effect_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"WinStreak"};

// Kept per World and outside the panel, so the last result can be set and read while no panel
// stands.
struct WidgetStatics {
    Ref<WinStreakPanel> instance;
    bool justWin = false;
};

WidgetStatics& Statics() {
    return World::Current().Statics<WidgetStatics>();
}

using sheet::Trim;
}  // namespace

WinStreakPanel* WinStreakPanel::instace() {
    return Statics().instance.TryGet();
}

WinStreakPanel& WinStreakPanel::Place(Node& home) {
    return Layouts::Instantiate(kLayout, home).Add<WinStreakPanel>();
}

bool& WinStreakPanel::justWin() {
    return Statics().justWin;
}

void WinStreakPanel::OnCreated() {
    Popup::OnCreated();
    Statics().instance = Ref<WinStreakPanel>(this);
    Node& node = GetNode();
    // Only the first point is used.
    if (Node* point = node.FindById("point-0")) points.push_back(&point->Add<PointWinStreak>());
    timeRemain = &node.Find<Text>("time-remain");
    winStreaktxt = &node.Find<Text>("streak");
    winStreaktxtTop = &node.Find<Text>("streak-top");
    screw = &node.Require("screw");
    progress = &node.Find<Image>("progress");
    startPosEf = &node.Require("start-ef");
    bgr = &node.Require("bgr");
    tooltip = &node.Require("tooltip");
    // Hidden to match isShowTooltip, which starts false, so the first press opens it.
    tooltip->SetActive(false);
    // This button, the info button and point-0 may be missing from the layout; the nodes taken
    // with Require or Find below and above are used without a check.
    if (Node* hide = node.FindById("hide"))
        if (Button* button = hide->Get<Button>()) button->OnClick(this, &WinStreakPanel::OnClickHide);
    if (Node* info = node.FindById("info"))
        if (Button* button = info->Get<Button>()) button->OnClick(this, &WinStreakPanel::ShowTooltip);
    // The manager's table when it is in the game; the shipped first version otherwise.
    if (WinStreakManage* manage = WinStreakManage::instance(); manage && manage->TotalNode() > 0) {
        // A copy: a table the manager installs later does not reach a panel that already stands.
        winStreakRewardData = manage->WinStreakRewardData();
    } else {
        RewardTables tables = RewardTables::Load(RewardTables::DefaultFolder());
        // With no shipped table either, the rewards stay empty, and an entrance then hides the
        // widget and goes on to Home.
        if (!tables.winstreakReward.empty()) winStreakRewardData = tables.winstreakReward.front();
    }
    parent->SetActive(false);
}

void WinStreakPanel::OnActivated() {
    Popup::OnActivated();
    MessageSystem::StartListening(kShowKey, this, &WinStreakPanel::ShowRequested);
}

void WinStreakPanel::OnDeactivated() {
    MessageSystem::StopListening(kShowKey, this, &WinStreakPanel::ShowRequested);
    Popup::OnDeactivated();
}

void WinStreakPanel::OnDestroyed() {
    // Compared with this first, so an old panel that goes away after a new one was created does
    // not clear the new one's entry.
    if (Statics().instance.TryGet() == this) Statics().instance.Reset();
    if (tooltip) KillTweens(*tooltip);
    // MoveScrew's tween writes through a plain Image pointer, so it must not outlive the panel.
    if (progress) KillTweens(*progress);
    Popup::OnDestroyed();
}

// Showing also restores full alpha, input and scale, whatever an earlier animation left behind.
void WinStreakPanel::ShowEntry(bool entry) {
    parent->SetActive(entry);
    isShowing = entry;
    if (entry) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        root->scale = {1, 1};
    }
}

void WinStreakPanel::HandleWinStreakEntrance(bool isSetNextHomeState) {
    // firstShow is set by the first entrance and nothing here clears it, so a call with true works
    // only as the first one. A call with false always redraws.
    if (firstShow && isSetNextHomeState) return;
    firstShow = true;
    if (WinStreakManage::CheckUnLock() && !winStreakRewardData.rewards.empty()) {
        ShowEntry(true);
        Start(SetUp(Ref<WinStreakPanel>(this), isSetNextHomeState));
    } else {
        ShowEntry(false);
        // The home chain goes on even when the caller passed false, since a hidden widget has
        // nothing to wait for.
        ResetStateHome();
    }
}

// Takes a Ref and tests it after the wait, because the panel may be destroyed during that frame.
Routine WinStreakPanel::SetUp(Ref<WinStreakPanel> self, bool isSetNextHomeState) {
    self->Init();
    co_await NextFrame();
    if (!self) co_return;
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::ShowWinStreak);
    self->bgr->SetActive(true);
    self->ShowPublic(isSetNextHomeState);
}

// With five rows, a streak on node 1 shows row 2, and one on node 4 would want row 5 and stays on
// row 4. An empty table gives -1, so callers test for that first.
int WinStreakPanel::MilestoneRow() const {
    int rows = static_cast<int>(winStreakRewardData.rewards.size());
    int next = WinStreakDataUser::GetData().idCur + 1;
    return next < rows ? next : rows - 1;
}

void WinStreakPanel::Init() {
    if (winStreakRewardData.rewards.empty()) return;
    WinStreakDataUser& record = WinStreakDataUser::GetData();
    int row = MilestoneRow();
    int target = winStreakRewardData.GetLevelTarget(row);
    // One less than the record, never below 0: a streak of 7 is drawn as 6 until ShowPublic puts 7
    // a frame later.
    int shown = record.amountWinStreak > 0 ? record.amountWinStreak - 1 : 0;
    winStreaktxt->Set(std::to_string(shown));
    winStreaktxtTop->Set("Win streak:" + std::to_string(shown));
    if (!points.empty())
        points.front()->SetUp(
            winStreakRewardData.GetRewardGiftData(row), row,
            [](int id) { WinStreakDataUser::GetData().RecivedGift(id); }, std::to_string(target), false, true);
    // A shown count of 6 towards a target of 10 fills 0.6 at once. A target of 0 counts as full,
    // which also avoids the division.
    MoveScrew(target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1.f, 0);
}

void WinStreakPanel::ShowPublic(bool setHomeState) {
    if (winStreakRewardData.rewards.empty()) return;
    WinStreakDataUser& record = WinStreakDataUser::GetData();
    int row = MilestoneRow();
    int target = winStreakRewardData.GetLevelTarget(row);
    int count = record.amountWinStreak;
    winStreaktxt->Set(std::to_string(count));
    winStreaktxtTop->Set("Win streak:" + std::to_string(count));
    if (!points.empty())
        points.front()->SetUp(
            winStreakRewardData.GetRewardGiftData(row), row,
            [](int id) { WinStreakDataUser::GetData().RecivedGift(id); }, std::to_string(target), false, true);
    // Must come before the branches below, which clear the flag.
    if (justWin()) HandleTracking();
    Ref<WinStreakPanel> self(this);
    RewardEffectManager* effects = RewardEffectManager::Instance();
    // A milestone already claimed counts as not reached: it is never claimed twice.
    bool reached = count >= target && !record.CheckHadRecivedGift(row);
    // No fresh win is needed here: a count of 12 still collects an unclaimed target of 10 on a
    // later visit.
    if (reached) {
        // Cleared before the icons fly, so the entrance that follows the claim neither logs this
        // win again nor plays it again.
        justWin() = false;
        // The icons may land after the panel is gone, so the callback holds a Ref instead of this.
        auto arrived = [self] {
            if (WinStreakPanel* panel = self.TryGet()) panel->Start(DelayForReward(self));
            Vibrator::Vibrate(25);
        };
        // Without an effect manager the callback runs directly, so the claim does not depend on
        // the animation.
        if (effects)
            effects->ShowEffect(RewardType::WinStreak, startPosEf, arrived, 10, screw);
        else
            arrived();
    } else if (justWin() && count != 0) {
        // A win short of the target, say 4 of 10: the icons fly, and Home goes on only when they
        // arrive.
        justWin() = false;
        bgr->SetActive(false);
        auto arrived = [self, setHomeState] {
            WinStreakPanel* panel = self.TryGet();
            if (panel && panel->firstShow && setHomeState) panel->ResetStateHome();
            Vibrator::Vibrate(25);
        };
        if (effects)
            effects->ShowEffect(RewardType::WinStreak, startPosEf, arrived, 10, screw);
        else
            arrived();
    } else {
        bgr->SetActive(false);
        if (setHomeState) ResetStateHome();
    }
}

// Claim comes before the new entrance so that the milestone is chosen from the record after it.
// The entrance passes false because firstShow is already set and true would return at once.
Routine WinStreakPanel::DelayForReward(Ref<WinStreakPanel> self) {
    co_await Seconds(0.7);
    if (!self) co_return;
    self->bgr->SetActive(false);
    if (!self->points.empty()) self->points.front()->Claim();
    self->hasAnimReciveGift = false;
    self->HandleWinStreakEntrance(false);
}

void WinStreakPanel::MoveScrew(float value, float duration) {
    if (!progress) return;
    Image* fill = progress;
    // Caps a count beyond the target: 12 of 10 gives 1.2 and fills 1.
    float to = std::min(value, 1.f);
    // An older tween still running would overwrite the new value.
    KillTweens(*fill);
    if (duration <= 0) {
        fill->fillAmount = to;
        return;
    }
    TweenNumber(fill, fill->fillAmount, to, duration, [fill](double v) {
        fill->fillAmount = static_cast<float>(v);
    }).SetUnscaled();
}

float WinStreakPanel::Fill() const {
    return progress ? progress->fillAmount : 0.f;
}

void WinStreakPanel::ResetStateHome() {
    HomeUIHandle* home = HomeUIHandle::Instance();
    // The hand-over happens once per panel. Without a home handle the flag stays unset, so a later
    // call can still do it.
    if (!home || isSetHomeState) return;
    isSetHomeState = true;
    home->SetNextHomeViewPopup();
    home->SetHomeState(HomeState::Home);
}

// Passes 1, then 5, 10, 15, 20, then the tens up to 100, then 150, 200 and so on. 25 fails, being
// past the fives and no multiple of 10; 0 passes as a multiple of 5.
bool WinStreakPanel::IsTracking(int level) {
    return level == 1 || (level <= 20 && level % 5 == 0) || (level <= 100 && level % 10 == 0) || level % 50 == 0;
}

void WinStreakPanel::HandleTracking() {
    int count = WinStreakDataUser::GetData().amountWinStreak;
    if (IsTracking(count)) Device::LogEvent(fmt::format("WinStreak_{:03d}", count));
}

Routine WinStreakPanel::WaitChangeScene(Ref<WinStreakPanel> self) {
    // Six steps of a second each: "5s" appears after the first second, "0s" after the sixth, and
    // the panel then closes. A step does not begin while a gift animation runs.
    for (int i = 5; i >= 0; --i) {
        while (self && self->hasAnimReciveGift) co_await NextFrame();
        co_await Seconds(1);
        if (!self) co_return;
        self->timeRemain->Set(std::to_string(i) + "s");
    }
    self->OnClickHide();
}

void WinStreakPanel::OnClickHide() {
    // Holds back the button and the count-down's own closing alike.
    if (hasAnimReciveGift) return;
    PlayHideAnimation([this] { Popup::Hide(); });
}

void WinStreakPanel::ShowTooltip() {
    PlaySfx(SoundSfx::Click);
    Node& tip = *tooltip;
    // Otherwise a closing tween from the press before could finish and hide a tooltip that was
    // just reopened.
    KillTweens(tip);
    isShowTooltip = !isShowTooltip;
    if (isShowTooltip) {
        tip.SetActive(true);
        tip.scale = {0, 0};
        DoScale(tip, 1.f, 0.5f).SetEase(Ease::OutBack);
    } else {
        DoScale(tip, 0.f, 0.5f).OnComplete([&tip] { tip.SetActive(false); });
    }
}

// Rows are gathered apart and moved in at the end, so a line that throws leaves the old table in
// place. Empty data gives an empty table.
void WinStreakPanel::CreateData() {
    std::vector<RewardInforWinStreak> rows;
    size_t from = 0;
    int lineNumber = 0;
    // The last line sets from to size + 1, which ends the loop, so a last line without a newline
    // is still read.
    while (from <= data.size()) {
        size_t end = data.find('\n', from);
        std::string_view line =
            std::string_view(data).substr(from, end == std::string::npos ? std::string::npos : end - from);
        from = end == std::string::npos ? data.size() + 1 : end + 1;
        ++lineNumber;
        if (Trim(line).empty()) continue;
        kLog.Info("{}", line);
        size_t first = line.find(',');
        // When there is no first comma the search is skipped, because npos + 1 wraps to 0 and
        // would start again at the front.
        size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
        if (second == std::string_view::npos)
            throw std::invalid_argument(fmt::format("line {}: wants a name, the gift and the target", lineNumber));
        std::string_view gift = Trim(line.substr(first + 1, second - first - 1));
        // A third comma is optional, and what follows it is ignored.
        size_t third = line.find(',', second + 1);
        std::string_view target =
            Trim(line.substr(second + 1, third == std::string_view::npos ? third : third - second - 1));
        // The gift tokens read as a level milestone's do.
        std::vector<LevelProgressInfor> read;
        try {
            // The level parser wants the target first, so a sheet line "name,gift,10" is handed on
            // as "10,gift".
            read = ParseLevelProgressText(fmt::format("{},{}", target, gift));
        } catch (const std::invalid_argument& e) {
            // The parser sees one line at a time, so the sheet's own line number is added here.
            throw std::invalid_argument(fmt::format("line {}: {}", lineNumber, e.what()));
        }
        RewardInforWinStreak row;
        row.levelTarget = read.front().levelTarget;
        row.reward.reward = std::move(read.front().reward.reward);
        rows.push_back(std::move(row));
        kLog.Info("----------");
    }
    winStreakRewardData.rewards = std::move(rows);
}

}  // namespace cv

/*
 * Tests the win streak widget on the home screen: what it shows before and after a win, how it
 * claims a reached milestone, when it stays hidden, and how its points box and table importer
 * behave. The fixture places the panel over a small table of targets and adds a spy that listens
 * for window requests, so a claim can be seen without opening a window. Tests write the streak and
 * current row straight into the saved record, then enter the panel by a call or by its message.
 * Events logged by the run are searched by name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/win_streak/point_win_streak.h"
#include "events/win_streak/win_streak_data_user.h"
#include "events/win_streak/win_streak_panel.h"
#include "home/gifts/box_gift_online_reward.h"

namespace cv::test {
namespace {

// Stands in for the window system: it notes which window was asked for and drops the continuation,
// so nothing that waits on a closed window is run from here.
class WidgetWindowSpy : public Component {
public:
    std::vector<Placement> placements;
    void OnCreated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &WidgetWindowSpy::ShowWindows);
    }
    void ShowWindows(Placement placement, Action) { placements.push_back(placement); }
};

// The widget over a table of targets 0, 3, 6 and 10, each paying coins.
struct StreakWidget : SteppedRun {
    WinStreakPanel* panel = nullptr;
    WidgetWindowSpy* windows = nullptr;

    StreakWidget() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(30);
        windows = &world->Root().AddChild("windows").Add<WidgetWindowSpy>();
        panel = &WinStreakPanel::Place(world->Root());
        FeatureMileStoneReward table;
        // Row index and target differ: row 3 has target 10. The coins are 10 plus the target, so
        // the rows pay 10, 13, 16 and 20.
        for (int target : {0, 3, 6, 10})
            table.rewards.push_back({RewardGiftData({{BrennicRewardType::Coin, 10 + target, 0}}), target});
        panel->winStreakRewardData = table;
        Frames(1);
    }
    WinStreakDataUser& Record() { return WinStreakDataUser::GetData(); }
    bool Logged(const std::string& name) { return std::find(events.begin(), events.end(), name) != events.end(); }
};

TEST_F(StreakWidget, ItShowsTheNextMilestoneAndTheStreakBeforeAndAfterTheWin) {
    // With row 1 (target 3) as the current one, the next milestone is row 2, target 6. The widget
    // first shows the streak before the win, 4 - 1 = 3, and the fill is 3 / 6 = 0.5.
    Record().amountWinStreak = 4;
    Record().idCur = 1;
    EXPECT_EQ(panel->MilestoneRow(), 2);
    panel->Init();
    EXPECT_EQ(panel->winStreaktxt->Value(), "3");
    EXPECT_EQ(panel->winStreaktxtTop->Value(), "Win streak:3");
    EXPECT_NEAR(panel->Fill(), 0.5f, 1e-4);
    EXPECT_EQ(panel->points.front()->minute->Value(), "6");
    WinStreakPanel::justWin() = true;
    panel->ShowPublic(true);
    EXPECT_EQ(panel->winStreaktxt->Value(), "4");
    EXPECT_FALSE(WinStreakPanel::justWin()) << "the icons flew";
    // A streak of 4 is not a tracked count, so no streak event may be logged yet.
    EXPECT_TRUE(
        std::none_of(events.begin(), events.end(), [](const std::string& e) { return e.rfind("WinStreak_", 0) == 0; }));
    // Following the new streak would give 4 / 6, about 0.67.
    EXPECT_NEAR(panel->Fill(), 0.5f, 1e-4) << "the fill keeps the first value";

    Record().amountWinStreak = 5;
    WinStreakPanel::justWin() = true;
    panel->ShowPublic(true);
    // The count is padded to three digits in the event name.
    EXPECT_TRUE(Logged("WinStreak_005"));
    // Tracked counts thin out as the streak grows: 20 and 30 count but 25 does not, and 100 and
    // 150 count but 110 and 120 do not.
    for (int count : {0, 1, 5, 20, 30, 100, 150}) EXPECT_TRUE(WinStreakPanel::IsTracking(count)) << count;
    for (int count : {2, 21, 25, 110, 120}) EXPECT_FALSE(WinStreakPanel::IsTracking(count)) << count;
}

TEST_F(StreakWidget, AReachedMilestoneIsClaimedOnceThenCountsAsNotReached) {
    Record().amountWinStreak = 12;
    Record().idCur = 3;  // the top row, target 10, reached
    MessageSystem::TriggerEvent(WinStreakPanel::kShowKey, true);
    Frames(120);
    ASSERT_EQ(windows->placements.size(), 1u);
    EXPECT_EQ(windows->placements[0], Placement::RewardPanel);
    // The claim is recorded under the row's index, 3, not under its target of 10. This record is
    // what keeps later entries from claiming again.
    EXPECT_TRUE(Record().CheckHadRecivedGift(3));
    // The widget entered itself again after the claim, and stopped there.
    Frames(240);
    EXPECT_EQ(windows->placements.size(), 1u) << "never claimed twice";
    EXPECT_TRUE(panel->firstShow);
    // A second entry that hands Home on is taken only once.
    MessageSystem::TriggerEvent(WinStreakPanel::kShowKey, true);
    Frames(120);
    EXPECT_EQ(windows->placements.size(), 1u);
}

TEST_F(StreakWidget, ItStaysHiddenWhileTheStreakIsLocked) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(2);
    panel->HandleWinStreakEntrance(true);
    Frames(2);
    EXPECT_FALSE(panel->parent->ActiveSelf());
    // The entry counts as done even though nothing was shown, so a locked streak does not leave it
    // pending.
    EXPECT_TRUE(panel->firstShow);
}

TEST_F(StreakWidget, ThePointsBoxOpensOnATapAndShutsWhenAnotherHomeBoxOpens) {
    panel->HandleWinStreakEntrance(false);
    Frames(30);
    PointWinStreak& point = *panel->points.front();
    point.OnClick();
    Frames(20);
    EXPECT_TRUE(point.box->ActiveSelf());
    EXPECT_TRUE(point.isShow);
    // The notice that a home box was tapped, sent without touching this point, must close it just
    // as a second tap does.
    EventNuvi::OnCLickBoxReward().Emit();
    Frames(20);
    EXPECT_FALSE(point.isShow);
    EXPECT_FALSE(point.box->ActiveSelf());
    point.OnClick();
    Frames(20);
    point.OnClick();
    Frames(20);
    EXPECT_FALSE(point.box->ActiveSelf()) << "a second tap closes it";
}

TEST_F(StreakWidget, TheImporterReadsGiftTokensAndTargets) {
    // Each line holds a first column, the gifts separated by spaces, and the target. In a gift
    // token the first number is the type and the last the amount, so 1_0_50 is 50 coins and 12_0_2
    // is 2 tickets. The empty line is skipped, spaces around a field do no harm, and the "x" shows
    // that the first column need not be a number.
    panel->data = "2,1_0_50 12_0_2,5\n\nx, 4_0_1 ,8\n";
    panel->CreateData();
    const auto& rows = panel->winStreakRewardData.rewards;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].levelTarget, 5);
    ASSERT_EQ(rows[0].reward.reward.size(), 2u);
    EXPECT_EQ(rows[0].reward.reward[0].rewardType, BrennicRewardType::Coin);
    EXPECT_EQ(rows[0].reward.reward[0].value, 50);
    EXPECT_EQ(rows[0].reward.reward[1].rewardType, BrennicRewardType::Ticket);
    EXPECT_EQ(rows[0].reward.reward[1].value, 2);
    EXPECT_EQ(rows[1].levelTarget, 8);
    EXPECT_EQ(rows[1].reward.reward[0].rewardType, BrennicRewardType::Unscrew);
    // Two columns leave no target, which must be an error and not a row with a made-up one.
    panel->data = "only,1_0_5\n";
    EXPECT_THROW(panel->CreateData(), std::invalid_argument);
}

}  // namespace
}  // namespace cv::test

/*
 * Plays Dive Zozi sessions through BoltRushManager on a test clock, without any screens. A test
 * opens the window with a remote list, joins, feeds in level results and lets time run; the
 * session's end stores a result, and claiming it starts a break. Level results count only while a
 * session runs, so a test has to join before it reports them and has to wait out the break before
 * it joins again.
 */
#include <gtest/gtest.h>

#include "../manager_run.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "events/bolt_rush/bolt_rush_manager.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

struct DiveZozi : ManagerRun<BoltRushManager> {
    DiveZozi() : ManagerRun("bolts") {}
    LocalTime Midnight() { return date::floor<date::days>(clock.LocalNow()); }
    void Level(int level) { DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(level); }
    // From the second entry on, the list gives minutes and then levels: 5 is a 300 s session, 10
    // and 30 are the 600 s and 1800 s breaks, 8 is the unlock level, and 40 and 80 start the
    // phases. A failed ASSERT in here leaves only this helper; the test itself goes on.
    void Open(std::vector<int> list = {3, 5, 10, 30, 8, 40, 80}) {
        manager->SetRemote(list, Midnight());
        Frames(2);
        ASSERT_TRUE(manager->collect.IsOpenEvent());
    }
    void Join() {
        bool joined = false;
        manager->CreatNewEvent([&joined] { joined = true; });
        Frames(2);
        ASSERT_TRUE(joined);
    }
};

TEST_F(DiveZozi, TheRemoteListSetsTheSessionTheBreaksAndThePhases) {
    ASSERT_NE(manager->collectConfig, nullptr) << "the shipped asset";
    Open();
    const BoltRushConfig& config = *manager->collectConfig;
    EXPECT_EQ(config.EventTimeInSeconds, 300);
    EXPECT_EQ(config.timeBreakWin, 600);
    EXPECT_EQ(config.timeBreakLose, 1800);
    EXPECT_EQ(config.EventBreakInSeconds, 600);
    EXPECT_EQ(config.levelToUnlock, 8);
    // A phase starts on its own level: 39 is still phase 0 and 40 is already phase 1.
    for (auto [level, phase] : {std::pair{39, 0}, {40, 1}, {79, 1}, {80, 2}}) {
        Level(level);
        EXPECT_EQ(manager->collect.CurrentPhase(), phase) << level;
    }
}

TEST_F(DiveZozi, SpeedGroupsStartAtTheirOwnRow) {
    Open();
    // Three groups of one opponent plus the player make four rows. With one group of three,
    // further down, the opponents share speed 0.
    manager->collectConfig->botAmount = 3;
    std::vector<CollectibleBot> ones(3, manager->collectConfig->bots[0]);
    for (CollectibleBot& group : ones) group.amount = 1;
    manager->collectConfig->bots = ones;
    Join();
    std::vector<int> groups;
    for (const CollectiblePlayer& row : manager->Players()) groups.push_back(row.speedID);
    EXPECT_EQ(groups, (std::vector<int>{0, 1, 2, 0}));
    manager->collect.CloseEvent();
    // Closing a window with a session running ends that session first, which can leave a reward,
    // so the reward is cleared too.
    manager->collect.ClearReward();
    Open();
    manager->collectConfig->bots = {ones[0]};
    manager->collectConfig->bots[0].amount = 3;
    Join();
    groups.clear();
    for (const CollectiblePlayer& row : manager->Players()) groups.push_back(row.speedID);
    EXPECT_EQ(groups, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(DiveZozi, ASessionTakesTheBoardsScrewsThenEndsIntoAResultAndTheClaimStartsTheRightBreak) {
    Level(20);
    Open();
    manager->OnLevelResult({true, 20, 30, 24});
    EXPECT_EQ(manager->PlayerStage(), 0) << "not joined";
    Join();
    manager->OnLevelResult({true, 20, 30, 24});
    manager->OnLevelResult({false, 20, 30, 24});
    EXPECT_EQ(manager->PlayerStage(), 24);
    EXPECT_EQ(manager->TotalPlayer(), 10);
    // The fastest group steps at least every 80 s.
    Seconds(90);
    int top = manager->Players()[0].isPlayer ? manager->Players()[1].score : manager->Players()[0].score;
    EXPECT_GT(top, 0) << "the opponents collect once a second";
    // 90 + 211 = 301 s, one second past the 300 s session.
    Seconds(211);
    ASSERT_EQ(manager->EventState(), EventState::FinishSession);
    ASSERT_TRUE(manager->HasUnclaimReward());
    EXPECT_EQ(json::parse(manager->GetUnClaimReward()->saveData).size(), 10u);
    // Who wins is left open here; the event's name has to match the stored rank.
    bool won = manager->GetUnClaimReward()->rank == 1;
    EXPECT_NE(std::find(events.begin(), events.end(), won ? "BoltRush_Win" : "BoltRush_Lose"), events.end());
    // The Continue of a lost session: the long break, then Ready for the next session.
    manager->OnClaimReward(false);
    EXPECT_EQ(manager->EventState(), EventState::Standby);
    EXPECT_NEAR(manager->RemainBreakTime().count(), 1800, 2);
    manager->OnLevelResult({true, 20, 30, 24});
    EXPECT_EQ(manager->PlayerStage(), 24) << "nothing during a break";
    Seconds(1801);
    EXPECT_EQ(manager->EventState(), EventState::Ready);
    Join();
    EXPECT_EQ(manager->PlayerStage(), 0) << "a new session starts from nothing";
    EXPECT_FALSE(manager->HasUnclaimReward());
}

TEST_F(DiveZozi, TheOpponentsCatchUpToTheSessionEndAcrossAQuitAndTheRowsAreSaved) {
    Level(20);
    Open();
    Join();
    manager->OnQuit();
    Restart();
    // An hour goes by with no manager running. At one step of 2 every 80 s that would be 45 steps,
    // or 90 bolts, so the upper bound of 15 below shows that the catch-up stops at the session's
    // end.
    clock.AdvanceSeconds(3600);
    Make();
    Seconds(2);
    ASSERT_TRUE(manager->HasUnclaimReward()) << "the session ended while away";
    json rows = json::parse(manager->GetUnClaimReward()->saveData);
    int best = 0;
    for (const json& row : rows)
        if (!row["isPlayer"].get<bool>()) best = std::max(best, row["score"].get<int>());
    // Five minutes at the phase-1 pace of the fastest group: 3 to 5 steps of 2 or 3 (one every 60 to 80 s).
    EXPECT_GE(best, 6);
    EXPECT_LE(best, 15);
}

TEST_F(DiveZozi, AKeenPlayerCanWinASessionAndAnIdleOneCannot) {
    // The shipped 45 minutes at level 20: a win every three minutes of a 25-screw board, or two wins.
    for (int wins : {15, 2}) {
        SCOPED_TRACE(wins);
        // The second pass must not inherit the first one's session or reward, so the store is
        // emptied before the restart.
        store->DeleteAll();
        Restart();
        Make();
        Level(20);
        Open({4, 45, 20, 10, 18, 30, 60});
        Join();
        for (int i = 0; i < 15; ++i) {
            if (i < wins) manager->OnLevelResult({true, 20, 30, 25});
            Seconds(180);
        }
        // Fifteen turns of 180 s are 2700 s, exactly the 45 minutes; these seconds carry the clock
        // past the end.
        Seconds(5);
        ASSERT_TRUE(manager->HasUnclaimReward());
        if (wins == 15)
            EXPECT_EQ(manager->GetUnClaimReward()->rank, 1);
        else
            EXPECT_GT(manager->GetUnClaimReward()->rank, 3);
    }
}

}  // namespace
}  // namespace cv::test

/*
 * Runs the golden cup manager through whole windows on a test clock, from the remote list to the
 * stored reward. SetRemote hands over four numbers and a start date, a few stepped frames let them
 * take effect, Join fills the board with rivals, and level results add cups until the clock passes
 * the close. The record lives in the store, so it outlasts Restart(), while the manager does not:
 * Make() has to follow and sets the pointer again. A test that needs a clean start deletes the
 * stored record first.
 */
#include <gtest/gtest.h>

#include "../manager_run.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "events/golden_cup/golden_cup_manager.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

struct Cups : ManagerRun<GoldenCupManager> {
    Cups() : ManagerRun("cups") {}
    LocalTime Now() { return clock.LocalNow(); }
    // The start of the local day, so Midnight(0) already lies in the past and Midnight(2) is the
    // start of the day before yesterday. Start dates built from it do not depend on the hour at
    // which the run begins.
    LocalTime Midnight(int daysAgo) { return date::floor<date::days>(Now()) - date::days{daysAgo}; }
    void Join() {
        bool joined = false;
        manager->CreatNewEvent([&joined] { joined = true; });
        // The callback is given two frames to arrive. A failed ASSERT here leaves Join() and not
        // the calling test, which then goes on without a session.
        Frames(2);
        ASSERT_TRUE(joined);
    }
};

TEST_F(Cups, TheRemoteListSetsTheWindowFromItsStartDateAndAnOpenWindowKeepsItsClose) {
    ASSERT_TRUE(manager->compe.configLoaded);
    EXPECT_EQ(manager->compeConfig.rewards.size(), 10u) << "the shipped asset";
    // The list reads days, cups per win, players and unlock level. Thirty players become 29 bots
    // beside the player. Three days counted from the midnight two days ago end at the coming
    // midnight, which is why less than 24 h remain.
    manager->SetRemote({3, 2, 30, 12}, Midnight(2));
    Frames(2);
    ASSERT_TRUE(manager->compe.IsOpenEvent());
    LocalTime closes = EventTime::Parse(*manager->compe.Info()->CloseTime).value();
    EXPECT_LE(std::chrono::abs(closes - (Midnight(2) + date::days{3})), 1s) << "whole seconds to the close";
    EXPECT_LT(manager->RemainUntilClose(), 24h);
    EXPECT_EQ(manager->compeConfig.cupEarnPerWin, 2);
    EXPECT_EQ(manager->compeConfig.botAmount, 29);
    EXPECT_EQ(manager->compeConfig.levelToUnlock, 12);
    EXPECT_EQ(manager->compeConfig.TotalTimeOfEventInSecond, 3 * 86400);
    // Copied as text before the second list arrives. That list would move the close to five days
    // from today if an open window took it over.
    std::string close = *manager->compe.Info()->CloseTime;
    manager->SetRemote({5, 4, 10, 3}, Midnight(0));
    Frames(2);
    EXPECT_EQ(manager->compeConfig.cupEarnPerWin, 4) << "the config changes";
    EXPECT_EQ(*manager->compe.Info()->CloseTime, close) << "the close does not";
    // A short list opens nothing.
    store->DeleteKey("EventCompetition");
    // The record is deleted before the restart, or the new manager would find the window opened
    // above and the short list would prove nothing.
    Restart();
    Make();
    manager->SetRemote({3, 2}, Midnight(0));
    Frames(2);
    EXPECT_FALSE(manager->compe.IsOpenEvent());
    // So does a damaged one: no days, wins worth nothing, no rival, a negative level.
    for (const std::vector<int>& damaged : std::vector<std::vector<int>>{
             {0, 10, 50, 15}, {3, 0, 50, 15}, {3, -10, 50, 15}, {3, 10, 1, 15}, {3, 10, 50, -1}}) {
        // Each list spoils one number of the sound list {3, 10, 50, 15}. They run one after
        // another on the same manager, so the sound list after the loop also shows that a refused
        // one leaves nothing behind that blocks an opening.
        manager->SetRemote(damaged, Midnight(0));
        Frames(2);
        EXPECT_FALSE(manager->compe.IsOpenEvent()) << damaged[0] << "," << damaged[1] << "," << damaged[2];
    }
    manager->SetRemote({3, 10, 50, 15}, Midnight(0));
    Frames(2);
    EXPECT_TRUE(manager->compe.IsOpenEvent()) << "and a sound list still opens it";
}

TEST_F(Cups, WinsCountOnlyInASessionAndTheCloseEndsItAndStoresTheRankedReward) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
    manager->SetRemote({1, 10, 5, 12}, Midnight(0));
    Frames(2);
    manager->OnLevelResult({true, 20, 10, 10});
    EXPECT_EQ(manager->PlayerStage(), 0) << "not joined: no cups";
    Seconds(3600);
    Join();
    ASSERT_EQ(manager->TotalPlayer(), 5);
    EXPECT_GT(manager->compe.GetEndTime(), EventTime::Parse(*manager->compe.Info()->CloseTime).value())
        << "joined an hour after the list came: the session runs past the close";
    // Sixty wins at 10 cups make 600, and the lost level after them adds nothing. The win before
    // the join is not in the sum either, or it would be 610.
    for (int i = 0; i < 60; ++i) manager->OnLevelResult({true, 20, 10, 10});
    manager->OnLevelResult({false, 20, 10, 10});
    EXPECT_EQ(manager->PlayerStage(), 600);
    EXPECT_EQ(manager->MyPlayerRank(), 1);
    // Ride the clock to the close: the reward is stored by rank and the record goes.
    std::vector<std::string> before = events;
    Seconds(14 * 3600);
    EXPECT_FALSE(manager->compe.IsOpenEvent());
    ASSERT_TRUE(manager->HasUnclaimReward());
    EXPECT_EQ(manager->GetUnClaimReward()->rank, 1);
    EXPECT_EQ(manager->GetUnClaimReward()->rewards->front().value, 800);
    EXPECT_EQ(json::parse(manager->GetUnClaimReward()->saveData).size(), 5u) << "the final board";
    EXPECT_NE(std::find(events.begin(), events.end(), "GoldenCup_Win_Tier1"), events.end());

    // A later window, never joined, closes without storing the old reward again.
    manager->OnClaimReward();
    EXPECT_FALSE(manager->HasUnclaimReward());
    manager->SetRemote({1, 10, 5, 12}, Midnight(0));
    Frames(2);
    ASSERT_TRUE(manager->compe.IsOpenEvent());
    // The player has no session in this window, so there is no rank to reward. The claimed result
    // of the first window must not come back here.
    manager->CloseEventIfNotJoin();
    EXPECT_FALSE(manager->HasUnclaimReward());
}

TEST_F(Cups, TheEndEventIsNamedByRank) {
    // The table holds both edges of each band: 2 and 3 share a name, 4 to 10 share the next, and
    // 11 is the first lost rank. Rank 0 counts as first place.
    const std::pair<int, std::string_view> table[] = {
        {1, "GoldenCup_Win_Tier1"},  {2, "GoldenCup_Win_Tier2"}, {3, "GoldenCup_Win_Tier2"}, {4, "GoldenCup_Win_Tier3"},
        {10, "GoldenCup_Win_Tier3"}, {11, "GoldenCup_Lose"},     {0, "GoldenCup_Win_Tier1"}};
    for (auto [rank, name] : table) EXPECT_EQ(GoldenCupManager::EndEventName(rank), name) << rank;
}

TEST_F(Cups, AKeenPlayerCanWinAndAnIdleOneCannot) {
    // Over the shipped three days: eight wins a day beat the field, two a day do not.
    for (int winsPerDay : {8, 2}) {
        SCOPED_TRACE(winsPerDay);
        // The second pace needs an empty store, or it would go on with the board and the cups of
        // the first.
        store->DeleteAll();
        Restart();
        Make();
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
        manager->SetRemote({3, 10, 50, 15}, Midnight(0));
        Frames(2);
        Join();
        for (int day = 0; day < 3; ++day) {
            // Three days give 8 * 10 * 3 = 240 cups at the keen pace and 2 * 10 * 3 = 60 at the
            // idle one.
            for (int i = 0; i < winsPerDay; ++i) manager->OnLevelResult({true, 20, 10, 10});
            // Away most of the day: the opponents catch up at the next start.
            manager->compe.SaveEventInfo();
            clock.AdvanceSeconds(23 * 3600);
            Restart();
            Make();
            // The first online steps stamp the time, so the next start counts from here.
            Seconds(5);
        }
        // Brings the board up to date before the rank is read. With 50 players, the idle one must
        // end below the ten places that win a prize.
        manager->UpdateLeaderboard();
        if (winsPerDay == 8)
            EXPECT_EQ(manager->MyPlayerRank(), 1);
        else
            EXPECT_GT(manager->MyPlayerRank(), 10);
    }
}

}  // namespace
}  // namespace cv::test

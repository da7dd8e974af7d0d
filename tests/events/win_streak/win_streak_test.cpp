/*
 * Runs the saved win-streak record and its manager through wins, losses, restarts and claims, and
 * checks what each leaves behind. A test usually installs a tower of level targets first, then
 * feeds results through `Result` or writes the record's fields directly to reach a state quickly.
 * Outcomes are read from three places: the record through `Data()`, the text the store holds, and
 * the lists the fixture collects in `events` and `sent`. The last two tests read the shipped
 * reward tables instead, and one of them the event's config as well.
 */
#include <gtest/gtest.h>

#include "events/framework/event_config.h"
#include "events/models/collectible.h"
#include "platform/preferences.h"
#include "win_streak_fixture.h"

namespace cv::test {
namespace {

using WinStreakRecord = WinStreakRun;

TEST_F(WinStreakRecord, IsWrittenWholeInItsFieldOrderAndADamagedTextStartsAFreshOne) {
    EXPECT_EQ(Stored(WinStreakDataUser::kKey), "<absent>") << "a fresh record is not saved before it changes";
    // The same gift is received twice on purpose: the saved list below holds 2 once, so a repeated
    // id adds nothing.
    Data().RecivedGift(2);
    Data().RecivedGift(2);
    Data().SetLoseStreak();
    // The whole text is compared, so a renamed, added or reordered field fails here even when
    // every value is right.
    EXPECT_EQ(
        Stored(WinStreakDataUser::kKey),
        R"({"view":2,"previousWinStreak":0,"amountWinStreak":0,"idCur":0,"highestStreak":0,"idGiftHadReceived":[2]})");

    // Text that can't be parsed must give default values, not an error or leftovers: gift 2 and
    // the lose view saved above are gone after the restart.
    store->SetString(WinStreakDataUser::kKey, "{not json");
    Restart();
    game = &world->Root().AddChild("game").Add<GameManager>();
    EXPECT_EQ(Data().amountWinStreak, 0);
    EXPECT_TRUE(Data().idGiftHadReceived.empty());
    EXPECT_EQ(Data().view, WinStreakState::Idle);
}

TEST_F(WinStreakRecord, WinsClimbOneNodeAtATimeAndReportTheirCounts) {
    // The targets are indexed by node id, with node 0 as the ground: node 1 needs 1 win, node 2
    // needs 2, node 3 needs 4 and node 4 needs 5.
    manage->WinStreakRewardData(Tower({0, 1, 2, 4, 5}));
    Result(true);
    EXPECT_EQ(Data().idCur, 1);
    EXPECT_EQ(Data().view, WinStreakState::IncreaseStake);
    // Observing settles the view that the climb set. Further down, the win after the second call
    // climbs nothing, so the view is still Idle.
    Data().ObserveWinstreak();
    Result(true);
    Result(true);
    EXPECT_EQ(Data().amountWinStreak, 3);
    EXPECT_EQ(Data().idCur, 2) << "target 4 is not yet reached";
    Result(true);
    Result(true);
    EXPECT_EQ(Data().idCur, 4);
    EXPECT_EQ(Data().highestStreak, 4);
    Data().ObserveWinstreak();
    Result(true);
    EXPECT_EQ(Data().idCur, 4) << "nothing above the top";
    EXPECT_EQ(Data().view, WinStreakState::Idle);
    // Six wins give two events, since of the counts 1 to 6 only 1 and 5 are reported.
    EXPECT_EQ(events, (std::vector<std::string>{"WinStreak_001", "WinStreak_005"}));

    for (int count : {1, 5, 10, 15, 20, 30, 40, 100, 150, 200})
        EXPECT_TRUE(WinStreakDataUser::IsReportedCount(count)) << count;
    // Being a multiple of 5 or 10 isn't enough: 25, 35, 110 and 120 go unreported although 20, 30,
    // 100 and 150 are reported.
    for (int count : {0, 2, 25, 35, 110, 120}) EXPECT_FALSE(WinStreakDataUser::IsReportedCount(count)) << count;
    // The count is padded to three digits, so 15 becomes 015 while 150 stays as it is.
    EXPECT_EQ(WinStreakDataUser::AnalyticsName(15), "WinStreak_015");
    EXPECT_EQ(WinStreakDataUser::AnalyticsName(150), "WinStreak_150");
}

TEST_F(WinStreakRecord, ALossMarksTheFallWhichTheNextStartAppliesWithoutAnimation) {
    manage->WinStreakRewardData(Tower({0, 1, 3, 6}));
    Result(true);
    Result(true);
    // The second loss finds the fall already marked and must change nothing more: the view stays
    // Lose and the count stays 2.
    Result(false);
    Result(false);
    EXPECT_EQ(Data().view, WinStreakState::Lose);
    EXPECT_EQ(Data().amountWinStreak, 2) << "the count waits for the tower or the next start";

    // Outside the normal game nothing moves.
    game->gameMode = GameMode::DailyChallenge;
    Result(true);
    EXPECT_EQ(Data().amountWinStreak, 2);

    // The fall is still pending in the saved record here. Adding the game and then the manager to
    // the restarted world is what applies it, with no result played in between.
    Restart();
    world->Root().AddChild("game").Add<GameManager>();
    world->Root().AddChild("streak").Add<WinStreakManage>();
    EXPECT_EQ(Data().view, WinStreakState::Idle);
    EXPECT_EQ(Data().amountWinStreak, 0);
    EXPECT_EQ(Data().idCur, 0);
    EXPECT_EQ(Data().highestStreak, 1) << "the highest node stays claimable";
    EXPECT_NE(Stored(WinStreakDataUser::kKey).find("\"view\":0"), std::string::npos) << "saved at once";
}

// A loss marks the view but leaves the count, so the three wins around it add up: 1, then 2 below
// the target of 3, then 3, which reaches node 2. That climb replaces the pending Lose view with
// IncreaseStake.
TEST_F(WinStreakRecord, AWinThatReachesANodeBeforeTheFallWasShownClimbsInstead) {
    manage->WinStreakRewardData(Tower({0, 1, 3, 6}));
    Result(true);
    Result(false);
    Result(true);
    Result(true);
    EXPECT_EQ(Data().amountWinStreak, 3);
    EXPECT_EQ(Data().idCur, 2);
    EXPECT_EQ(Data().view, WinStreakState::IncreaseStake);
}

TEST_F(WinStreakRecord, TheStreakInfoMeasuresFromTheNodeAndAnIdAboveTheTopReadsAsTheTop) {
    manage->WinStreakRewardData(Tower({0, 2, 5, 9}));
    Data().amountWinStreak = 3;
    Data().idCur = 1;
    // Node 1 has target 2 and node 2 has target 5. With 3 wins the info counts 3 - 2 = 1 level
    // passed out of 5 - 2 = 3 required, which fills a third.
    StreakInfo info = manage->GetCurrentStreakInfo();
    EXPECT_EQ(info.currentStake, 1);
    EXPECT_EQ(info.levelPassedInStreak, 1);
    EXPECT_EQ(info.levelRequireToReachNewStreak, 3);
    EXPECT_FLOAT_EQ(info.GetFillAmount(), 1.f / 3);

    // The top id of this tower is 3, so a record holding 12, as a taller tower could have left it,
    // reads as node 3. No node follows it, so 0 levels are required and the fill must be 0, not a
    // division by zero.
    Data().idCur = 12;
    Data().amountWinStreak = 20;
    info = manage->GetCurrentStreakInfo();
    EXPECT_EQ(info.currentStake, 3);
    EXPECT_EQ(info.levelRequireToReachNewStreak, 0);
    EXPECT_EQ(info.GetFillAmount(), 0);
    EXPECT_FALSE(manage->CanIncreaseStreak(20, 3));
    // Ids 4 to 12 don't exist in this tower and must not count as gifts still waiting.
    Data().highestStreak = 12;
    Data().idGiftHadReceived = {1, 2, 3};
    EXPECT_FALSE(Data().HasUnClaimGift()) << "every node of this tower is claimed";

    // The list runs opposite to the ids: index 1 is node 2 with target 5, not node 1.
    const std::vector<NodeData>& nodes = manage->GetNodeDataList();
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes.front().id, 3) << "the top node first";
    EXPECT_EQ(nodes.back().id, 0);
    EXPECT_EQ(nodes[1].levelTarget, 5);
}

TEST_F(WinStreakRecord, ASweepPaysEveryReachedNodeOnceTheTopWithItsWholeGift) {
    manage->WinStreakRewardData(Tower({0, 1, 2, 3, 4}));
    // Nodes 1 and 2: their first rewards summed in one multi-reward window, saved before it shows.
    Data().highestStreak = 2;
    // The order of the keys matters below: the payment window comes first, then the refreshed gift
    // state, then the close.
    manage->HandleClaimAllGift(false);
    EXPECT_EQ(sent.keys, (std::vector<std::string>{"multi", "gift state", "close"}));
    EXPECT_EQ(sent.multi, (RewardAmounts{{BrennicRewardType::Coin, 30}}));
    EXPECT_EQ(Data().idGiftHadReceived, (std::vector<int32_t>{1, 2}));
    EXPECT_NE(Stored(WinStreakDataUser::kKey).find("[1,2]"), std::string::npos);

    // One node alone: the reward window with its whole gift.
    sent.keys.clear();
    // Nodes 1 and 2 are already claimed, so raising the highest node to 3 leaves exactly one to
    // pay, which takes the single-reward path.
    Data().highestStreak = 3;
    manage->HandleClaimAllGift(false);
    EXPECT_EQ(sent.keys, (std::vector<std::string>{"window 26", "reward", "gift state", "close"}));
    ASSERT_EQ(sent.single.size(), 1u);
    EXPECT_EQ(sent.single.front().reward.size(), 2u);

    // The chest swept up from a normal node's button pays all of itself.
    sent.keys.clear();
    Data().highestStreak = 4;
    manage->HandleClaimAllGift(false);
    EXPECT_EQ(sent.multi, (RewardAmounts{{BrennicRewardType::Coin, 500}, {BrennicRewardType::Ticket, 3}}));
    EXPECT_TRUE(Data().IsClaimAllGift());

    // Nothing left: no window, no second payment.
    sent.keys.clear();
    // The flag is true here, unlike in the sweeps above, and with everything claimed there is
    // still no payment; only the gift state and the close are sent.
    manage->HandleClaimAllGift(true);
    EXPECT_EQ(sent.keys, (std::vector<std::string>{"gift state", "close"}));
}

TEST_F(WinStreakRecord, TheFinalChestIsGrantedOnceWithItsClaimedMark) {
    manage->WinStreakRewardData(Tower({0, 1, 2}));
    Data().highestStreak = Data().idCur = 2;
    int before = Coins();
    manage->HandleClaimFinalGift();
    // The second call finds node 2 marked as claimed, so the coins rise by 500 and not by 1000.
    manage->HandleClaimFinalGift();
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_TRUE(Data().CheckHadRecivedGift(2));
    EXPECT_TRUE(Data().HasUnClaimGift()) << "node 1 still waits";
}

TEST_F(WinStreakRecord, TheFirstShippedVersionStandsUntilATableIsInstalled) {
    RewardTables tables = RewardTables::Load(RewardTables::DefaultFolder());
    ASSERT_FALSE(tables.winstreakReward.empty());
    // No tower is installed in this test, so the count comes from the first entry of the shipped
    // tables. It includes the ground node.
    EXPECT_EQ(manage->TotalNode(), static_cast<int>(tables.winstreakReward.front().rewards.size()));
    // A table without a node above the ground is refused and the one installed stays.
    manage->WinStreakRewardData(Tower({0}));
    EXPECT_EQ(manage->TotalNode(), static_cast<int>(tables.winstreakReward.front().rewards.size()));
}

TEST_F(WinStreakRecord, TheShippedTowersAndTheEventAssetAreWellFormed) {
    RewardTables tables = RewardTables::Load(RewardTables::DefaultFolder());
    ASSERT_GE(tables.winstreakReward.size(), 2u);
    for (const FeatureMileStoneReward& tower : tables.winstreakReward) {
        ASSERT_GE(tower.rewards.size(), 2u);
        EXPECT_EQ(tower.rewards.front().levelTarget, 0);
        // Starting at 1 gives each node a lower neighbour to compare with. Targets must rise
        // strictly, since two nodes with one target would be reached by the same win.
        for (size_t i = 1; i < tower.rewards.size(); ++i) {
            EXPECT_GT(tower.rewards[i].levelTarget, tower.rewards[i - 1].levelTarget);
            // The top node is left out of this check. A node between the ground and the top holds
            // exactly one reward, which fits the sweep of several nodes that pays only their first
            // rewards.
            if (i + 1 < tower.rewards.size()) EXPECT_EQ(tower.rewards[i].reward.reward.size(), 1u) << "node " << i;
        }
        EXPECT_EQ(tower.rewards.back().reward.giftHolder, GiftHolder::Chest);
        EXPECT_GE(tower.rewards.back().reward.reward.size(), 2u);
    }
    std::optional<CollectibleConfig> config = LoadEventConfig<CollectibleConfig>("SkyRise1");
    // The config is optional, so it has to be asserted before the lines below dereference it.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->EventTimeInSeconds, 0) << "a run lasts until its window closes";
    EXPECT_GT(config->EventOpenInSeconds, 0);
    EXPECT_GE(config->botAmount, 1);
    EXPECT_EQ(config->levelToUnlock, 16) << "as the default remote list";
}

}  // namespace
}  // namespace cv::test

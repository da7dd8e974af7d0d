/*
 * Plays wins and losses against the fixture's milestones at levels 5, 10 and 20. A result goes out
 * as a message, the result bar answers over the next second or two, and a gift that is due goes
 * through the manager to the reward window, or straight to the inventory when no window can take
 * it. The claims lie in the preferences store, where the tests read and write them to see that a
 * gift is paid once. Order and time matter: the level is set before the result, since a win is
 * judged by the level before the current one, and many checks sit just before or just after a step
 * of the bar.
 */
#include <gtest/gtest.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "milestones_fixture.h"
#include "rewards/milestones/box_contain_gift.h"

namespace cv::test {
namespace {

// Sends the outcome of a level over the bus, with true for a win. The bar has to be placed
// beforehand to hear it.
void Result(bool won) {
    MessageSystem::TriggerEvent(MessageKey::WinStreak::UpdateProgress, won);
}

TEST_F(MilestonesRun, TheLookupsTakeTheFirstMilestoneAtOrAboveALevelAndTheLastOneBelow) {
    struct Case {
        int level;
        int curWin, preWin, curLose, preLose;  // 0: none
    };
    // A win looks at the level just passed, a loss at the level still to do. On level 6 a win
    // therefore finds milestone 5 with none before it, while a loss finds 10 with 5 behind it. On
    // level 21 a win still finds 20, but a loss has nothing ahead.
    for (Case c : {Case{1, 5, 0, 5, 0}, Case{6, 5, 0, 10, 5}, Case{7, 10, 5, 10, 5}, Case{11, 10, 5, 20, 10},
                   Case{21, 20, 10, 0, 20}, Case{30, 0, 20, 0, 20}}) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        // Turns a missing milestone into 0, a level no milestone of the table has, so that both
        // outcomes compare as plain numbers.
        auto target = [](const std::optional<LevelProgressInfor>& m) { return m ? m->levelTarget : 0; };
        EXPECT_EQ(target(manager->GetLevelInforRewardCurInWin()), c.curWin);
        EXPECT_EQ(target(manager->GetLevelInforRewardPreInWin()), c.preWin);
        EXPECT_EQ(target(manager->GetLevelInforRewardCurInLose()), c.curLose);
        EXPECT_EQ(target(manager->GetLevelInforRewardPreInLose()), c.preLose);
    }
    // This lookup wants the exact level and does not move on to the next milestone: 7 finds
    // nothing although 10 lies ahead.
    EXPECT_FALSE(manager->GetLevelInforRewardInLevel(7));
    EXPECT_EQ(manager->GetLevelInforRewardInLevel(10)->reward.TotalGift(), 3);
}

TEST_F(MilestonesRun, ThePayCheckLooksAtTheLevelJustPassedAndMarksOnlyWithAnAction) {
    Level(11);
    int paid = 0;
    EXPECT_TRUE(manager->CheckHasGift(nullptr));
    EXPECT_FALSE(Claimed(10)) << "asking marks nothing";
    EXPECT_TRUE(manager->CheckHasGift([&](const RewardGiftData& gift) { paid += gift.reward[0].value; }));
    EXPECT_EQ(paid, 100);
    EXPECT_TRUE(Claimed(10));
    EXPECT_FALSE(manager->GetLevelInforRewardInLevelAndUnRecive(10));
    EXPECT_FALSE(manager->CheckHasGift([&](const RewardGiftData&) { ++paid; })) << "paid once, never again";
    // Had the action run a second time, its increment would have made this 101.
    EXPECT_EQ(paid, 100);
    Level(12);
    EXPECT_FALSE(manager->CheckHasGift(nullptr)) << "no milestone at 11";
}

TEST_F(MilestonesRun, ALossShowsTheLevelsDoneTowardsTheNextMilestone) {
    // Milestones at 5 and 10, player on level 7 (six levels done).
    Level(7);
    LevelProgressUI& bar = ResultBar();
    Result(false);
    Seconds(0.45);
    EXPECT_FALSE(bar.bar->ActiveSelf()) << "it waits half a second";
    Seconds(0.1);
    EXPECT_TRUE(bar.bar->ActiveSelf());
    // The count runs from the last milestone to the next: 10 - 5 makes five levels, and of the six
    // levels done one lies past 5. The text is right at once, while the fill starts near 0 and
    // grows to 1/5 = 0.2.
    EXPECT_EQ(Value(bar), "1/5");
    EXPECT_NEAR(Fill(bar), 0.f, 0.05f);
    Seconds(0.6);
    EXPECT_NEAR(Fill(bar), 0.2f, 1e-4f);
    EXPECT_EQ(ShownView(bar), 2) << "a bundle of three rewards in the third view";
    EXPECT_EQ(bar.caption->Value(), "Chest at level 10");
    EXPECT_EQ(bar.PendingPays(), 0);
}

TEST_F(MilestonesRun, WinningTheLevelOfAMilestoneFillsTheBarPaysItOnceAndMovesOn) {
    Windows();
    Level(11);  // level 10 was just won
    LevelProgressUI& bar = ResultBar();
    int coins = Coins();
    Result(true);
    // No time has passed since the result, so this is where the count starts, at the foot of the
    // stretch from 5 to 10.
    EXPECT_EQ(Value(bar), "0/5");
    // 0.6 s, then the bar grows while 0.4 s pass, then it fills in 0.5 s.
    Seconds(1.4);
    // The steps add up to 0.6 + 0.4 + 0.5 = 1.5 s. At 1.4 s the fill is still running, and the
    // 0.15 s further down carry it past its end.
    EXPECT_FALSE(Claimed(10)) << "paid only when the fill ends";
    EXPECT_EQ(bar.PendingPays(), 1);
    EXPECT_GT(Fill(bar), 0.5f);
    Seconds(0.15);
    EXPECT_EQ(Value(bar), "5/5");
    EXPECT_TRUE(Claimed(10));
    EXPECT_EQ(bar.PendingPays(), 0);
    // The window is not made within the call that claims the gift but on a later frame.
    Frames(2);
    ASSERT_EQ(RewardWindows().size(), 1u);
    RewardUI& window = *RewardWindows()[0];
    EXPECT_TRUE(window.InUse());
    EXPECT_EQ(window.rewardGiftData.reward[0].value, 100);
    // The bar moves on to the next milestone, 20, from 10.
    Seconds(1.2);
    EXPECT_EQ(bar.caption->Value(), "Chest at level 20");
    // The stretch from 10 to 20 is ten levels long and none of them is done yet. Milestone 20 has
    // a single reward, hence the first view.
    EXPECT_EQ(Value(bar), "0/10");
    EXPECT_EQ(ShownView(bar), 0);
    // The window pays as it closes, once.
    Seconds(2);
    window.OnClickClose();
    // The balance was read before the win, so a gift paid by both the claim and the window would
    // show here as 200.
    EXPECT_EQ(Coins(), coins + 100);
    Seconds(1);
    EXPECT_TRUE(RewardWindows().empty());

    // A replay of level 10 pays nothing more, and the bar goes on as after any win.
    LevelProgressUI& again = ResultBar();
    // The first bar is still in the scene, so two bars can hear this win, and neither may pay
    // again.
    Result(true);
    Seconds(3);
    EXPECT_TRUE(RewardWindows().empty());
    EXPECT_EQ(Value(again), "5/5");
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(MilestonesRun, ABarTornDownBeforeItsPayCheckPaysWithNoWindowAndOnlyOnce) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "a quit" : "the window goes");
        Windows();
        // Claims outlive the restart, so the second round needs a milestone not yet paid. Level 11
        // pays milestone 10 with 100 coins and two Undos, level 6 pays milestone 5 with 50 coins
        // and one Undo.
        Level(quit ? 6 : 11);
        int milestone = quit ? 5 : 10;
        LevelProgressUI& bar = ResultBar();
        int coins = Coins();
        int undos = Inventory().GetBoosterInInventory(BoosterType::Undo);
        Result(true);
        // One second is short of the 1.5 s at which the fill ends, so the gift is still waiting
        // when the bar goes.
        Seconds(1);
        if (quit) {
            world->Quit();
        } else {
            bar.GetNode().Destroy();
            Frames(1);
        }
        EXPECT_TRUE(Claimed(milestone));
        EXPECT_EQ(Coins(), coins + 10 * milestone);
        EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Undo), undos + (quit ? 1 : 2));
        Seconds(2);
        EXPECT_TRUE(RewardWindows().empty()) << "no window for a gift already granted";
        Restart();
        EXPECT_EQ(Coins(), coins + 10 * milestone) << "the grant and the claim were saved together";
        // The new world has neither the fixture's manager nor its main node. Both are made again
        // here, and the pointer to the old window manager is dropped, since it belonged to the
        // world before.
        manager = &world->Root().AddChild("LevelProgressManger").Add<LevelProgressManger>();
        manager->levelProgressRewardData = Table({{5, 2}, {10, 3}, {20, 1}});
        EXPECT_FALSE(manager->CheckHasGift(nullptr));
        main = &world->Root().AddChild("main");
        windows = nullptr;
    }
}

TEST_F(MilestonesRun, AGiftWhoseWindowIsNeverMadeIsGrantedWithoutIt) {
    RewardGiftData gift({{BrennicRewardType::Coin, 70, 0}});
    // No window manager hears the request.
    int coins = Coins();
    manager->ClaimGift(gift);
    EXPECT_EQ(Coins(), coins + 70);
    // A scene change stops the window's making on the frame between.
    Windows();
    manager->ClaimGift(gift);
    // The window manager has taken the request, so nothing is paid yet. Stopping the hosted work
    // ends the making of the window, and the gift falls back to a plain grant at that moment: 70
    // becomes 140 without a frame in between.
    EXPECT_EQ(Coins(), coins + 70);
    UtilityManager::Instance()->StopAllHosted();
    EXPECT_EQ(Coins(), coins + 140);
    Frames(2);
    EXPECT_TRUE(RewardWindows().empty());
    // A window that cannot be built takes nothing: the gift is granted without it, once.
    for (WindowsProperties& entry : windows->windowsProperties)
        if (entry.placement == Placement::RewardPanel) entry.assetReference = "rewards/no_such_window";
    manager->ClaimGift(gift);
    Frames(2);
    EXPECT_EQ(Coins(), coins + 210);
    EXPECT_TRUE(RewardWindows().empty());
    // More frames pass to show that the failed window is not tried again and the gift not granted
    // a second time.
    Frames(2);
    EXPECT_EQ(Coins(), coins + 210);
    // A quit on that frame grants it too, once.
    manager->ClaimGift(gift);
    world->Quit();
    EXPECT_EQ(Coins(), coins + 280);
    Restart();
    EXPECT_EQ(Coins(), coins + 280);
}

// Only a payment writes a claim, so a claim that holds anything but 0 or 1 was paid and has been damaged
// since: it must not pay again.
TEST_F(MilestonesRun, ADamagedClaimCountsAsPaid) {
    Level(11);
    Node& cell = world->Root().AddChild("cell");
    LevelProgressUI& chest = LevelProgressUI::Place(cell, cell, "milestones/path_chest", true);
    struct Case {
        const char* what;
        void (*store)(Preferences&, const std::string&);
        bool paid;
    };
    // The value is stored as a different type or number under the same key each time, replacing
    // the one before. Only a whole number 0 still leaves the milestone open; the text "1" and the
    // float 1 count as paid.
    for (Case c : {Case{"0", [](Preferences& p, const std::string& k) { p.SetInt(k, 0); }, false},
                   Case{"7", [](Preferences& p, const std::string& k) { p.SetInt(k, 7); }, true},
                   Case{"a text", [](Preferences& p, const std::string& k) { p.SetString(k, "1"); }, true},
                   Case{"a float", [](Preferences& p, const std::string& k) { p.SetFloat(k, 1.f); }, true}}) {
        SCOPED_TRACE(c.what);
        c.store(*store, LevelProgressManger::ClaimKey(10));
        EXPECT_EQ(LevelProgressManger::IsReceived(10), c.paid);
        EXPECT_EQ(manager->CheckHasGift(nullptr), !c.paid);
        EXPECT_EQ(manager->GetLevelInforRewardInLevelAndUnRecive(10).has_value(), !c.paid);
        chest.HandelInHome(10);
        EXPECT_EQ(chest.bar->ActiveSelf(), !c.paid);
    }
    int coins = Coins();
    // The float from the last case is still stored, so this asks with a real action while the
    // claim is damaged.
    EXPECT_FALSE(manager->CheckHasGift([&](const RewardGiftData&) { ADD_FAILURE() << "paid again"; }));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(MilestonesRun, TheBarDoesNotReactInTheDailyChallengeNorOnTheHomePath) {
    main->AddChild("game").Add<GameManager>().gameMode = GameMode::DailyChallenge;
    Level(11);
    LevelProgressUI& bar = ResultBar();
    Node& cell = world->Root().AddChild("cell");
    LevelProgressUI& chest = LevelProgressUI::Place(cell, cell, "milestones/path_chest", true);
    Result(true);
    Seconds(3);
    EXPECT_FALSE(bar.bar->ActiveSelf());
    EXPECT_EQ(bar.PendingPays(), 0);
    EXPECT_FALSE(Claimed(10));
    // The chest on the home path is shown through HandelInHome, which this test does not call. A
    // result alone must not bring it up.
    EXPECT_FALSE(chest.bar->ActiveSelf());
}

TEST_F(MilestonesRun, APathNodeShowsItsLevelsChestUntilItIsPaid) {
    Node& cell = world->Root().AddChild("cell");
    LevelProgressUI& chest = LevelProgressUI::Place(cell, cell, "milestones/path_chest", true);
    chest.HandelInHome(7);
    EXPECT_FALSE(chest.bar->ActiveSelf());
    chest.HandelInHome(10);
    EXPECT_TRUE(chest.bar->ActiveSelf());
    EXPECT_EQ(ShownView(chest), 2);
    Frames(1);
    // The same chest is used again for another level: the two rewards of milestone 5 must show the
    // second view and hide the third, or ShownView would return -2.
    chest.HandelInHome(5);
    EXPECT_EQ(ShownView(chest), 1);
    store->SetInt(LevelProgressManger::ClaimKey(10), 1);
    chest.HandelInHome(10);
    EXPECT_FALSE(chest.bar->ActiveSelf());
}

TEST_F(MilestonesRun, AChestViewShowsEachRewardsAmountAndABundleTooBigForItsViewsShowsNone) {
    LevelProgressUI& bar = ResultBar();
    RewardGiftData gift({{BrennicRewardType::Coin, 100, 0},
                         {BrennicRewardType::SkinScrew, 1, 3},
                         {BrennicRewardType::UnlimitedLife, 90, 0}});
    bar.SetUp(gift);
    EXPECT_EQ(ShownView(bar), 2);
    BoxContainGift& box = *bar.giftBoxs[2];
    ASSERT_EQ(box.gifts.size(), 3u);
    EXPECT_EQ(box.gifts[0]->quantity->Value(), "x100");
    EXPECT_EQ(box.gifts[1]->quantity->Value(), "") << "a skin has no amount";
    // Only full hours are shown, so 90 minutes read as 1h.
    EXPECT_EQ(box.gifts[2]->quantity->Value(), "1h");
    // One reward more than there are views leaves no view of the right size. SetUp must then also
    // hide the view left over from the bundle before.
    gift.reward.resize(bar.giftBoxs.size() + 1, {BrennicRewardType::Coin, 1, 0});
    bar.SetUp(gift);
    EXPECT_EQ(ShownView(bar), -1);
}

}  // namespace
}  // namespace cv::test

/*
 * Drives the Dive Zozi banner and popup on top of a real manager, and checks the small text and
 * banner-choice functions by themselves. The screen fixtures open a five-minute window on a test
 * clock; a test then joins, ends the session and looks at which nodes are active and what their
 * texts say. Screens and manager share the stored reward: the result page reads it, and the chest
 * or the Continue button claims it. The manager has to exist and have its window open before a
 * banner or a join can do anything useful.
 */
#include <gtest/gtest.h>

#include "../../core/save_fixture.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/banners/banner_win_manager.h"
#include "events/banners/bolt_rush_banner.h"
#include "events/banners/br_mini_player.h"
#include "events/bolt_rush/bolt_rush_manager.h"
#include "events/bolt_rush/bolt_rush_popup.h"
#include "events/bolt_rush/bolt_rush_texts.h"
#include "events/ui/chest_reward_part.h"
#include "events/ui/golden_cup_player_ui.h"
#include "rewards/gift_group.h"

namespace cv::test {
namespace {

using json = nlohmann::json;

TEST(DiveZoziTexts, LengthsInTheirLargestUnitAndShortNames) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The unit is chosen from the value before rounding: 59.6 is under a minute, so it stays in
    // seconds although it prints as 60. 5000 s is about 1.4 hours and prints as 1.
    for (Case c : {Case{45, "45 seccond"},
                   {59.6f, "60 seccond"},
                   {300, "5 minute"},
                   {5000, "1 hour"},
                   {7200, "2 hour"},
                   {86400 * 4, "4 day"}})
        EXPECT_EQ(BoltRushTexts::ToTime(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(BoltRushTexts::StartMessage(300),
              "Compete with other players for 5 minute!\r\nCollect more Bolts to win!");

    // A name over ten letters keeps its first seven and gets three dots, so the result is ten
    // characters long again.
    EXPECT_EQ(BR_MiniPlayer::ShortName("Abcdefghijk"), "Abcdefg...");
    EXPECT_EQ(BR_MiniPlayer::ShortName("Abcdefghij"), "Abcdefghij");
    // Letters, not bytes: ten accented letters stay whole, eleven are cut between letters.
    EXPECT_EQ(BR_MiniPlayer::ShortName("ÉéÉéÉéÉéÉé"), "ÉéÉéÉéÉéÉé");
    EXPECT_EQ(BR_MiniPlayer::ShortName("ÉéÉéÉéÉéÉéÉ"), "ÉéÉéÉéÉ...");
    // A second number of 0 leaves out the slash and the part after it.
    EXPECT_EQ(BR_MiniPlayer::BoltText(12, 0), "12");
    EXPECT_EQ(BR_MiniPlayer::BoltText(12, 30), "12/30");
}

TEST(WinBanners, TheRaceTakesOddLevelsAndDiveZoziEvenOnesWhenBothCanShow) {
    struct Case {
        bool race, bolt;
        int level;
        WinBanner shown;
    };
    // The level's parity matters only when both events can show; an event that is alone shows on
    // odd and even levels alike.
    for (Case c : {Case{true, true, 7, WinBanner::Race},
                   {true, true, 8, WinBanner::BoltRush},
                   {true, false, 8, WinBanner::Race},
                   {false, true, 7, WinBanner::BoltRush},
                   {false, false, 8, WinBanner::None}})
        EXPECT_EQ(BannerWinManager::Choose(c.race, c.bolt, c.level), c.shown) << c.race << c.bolt << c.level;
}

struct DiveZoziScreens : SaveRun {
    BoltRushManager* manager = nullptr;
    DiveZoziScreens() {
        // The data root is set before any layout is instantiated. The level of 20 is above the
        // list's unlock level of 8, and the manager gets a frame to start before the remote list
        // arrives, then another to open its window.
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        manager = &world->Root().AddChild("bolts").Add<BoltRushManager>();
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
        Seconds(0.1);
        manager->SetRemote({3, 5, 10, 30, 8, 40, 80}, date::floor<date::days>(clock.LocalNow()));
        Seconds(0.1);
    }
    // At most a tenth of a second a frame, as the world takes it.
    void Seconds(double s) {
        // Ten additions of 0.1 give slightly less than 1, so without the tolerance a wait of one
        // second would run an eleventh frame.
        for (double done = 0; done < s - 1e-9; done += 0.1) {
            // Clock and world move by the same step, so that deadlines read from the clock and
            // per-frame work stay together.
            clock.AdvanceSeconds(0.1);
            world->Step(0.1);
        }
    }
    void Join() {
        manager->CreatNewEvent({});
        Seconds(0.2);
        ASSERT_TRUE(manager->IsActive());
    }
    void EndSession() {
        // One second past the 300 s session, so that the end has been processed.
        Seconds(301);
        ASSERT_EQ(manager->EventState(), EventState::FinishSession);
        ASSERT_TRUE(manager->HasUnclaimReward());
    }
    int Coins() { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); }
};

struct Shown {
    bool join, board, end;
    bool operator==(const Shown&) const = default;
};

TEST_F(DiveZoziScreens, TheBannerOffersAJoinThenShowsTheBoardThenLeadsToTheResultButNeverJoinsOverAPrize) {
    Node& area = world->Root().AddChild("area");
    // The area is off while the banners are placed, so that switching it on makes them choose. The
    // end of the test switches it off and on to make them choose again.
    area.SetActive(false);
    BannerWinManager& banners = BannerWinManager::Place(area);
    ASSERT_NE(banners.bannerBoltRush, nullptr);
    area.SetActive(true);
    Seconds(0.1);
    // The race has no manager here: its banner stays hidden.
    if (banners.bannerRace) EXPECT_FALSE(banners.bannerRace->ActiveSelf());
    ASSERT_TRUE(banners.bannerBoltRush->ActiveSelf()) << "the only event available";
    BoltRushBanner& banner = *banners.bannerBoltRush->Get<BoltRushBanner>();
    // With the banner itself off, its parts' own flags say nothing about what is visible, so all
    // three are reported as hidden.
    auto shown = [&] {
        return banner.banner->ActiveSelf()
                   ? Shown{banner.Join->ActiveSelf(), banner.MiniLB->ActiveSelf(), banner.End->ActiveSelf()}
                   : Shown{false, false, false};
    };
    EXPECT_EQ(shown(), (Shown{true, false, false}));

    banner.OnJoin();
    Seconds(0.3);
    ASSERT_TRUE(manager->IsActive());
    EXPECT_EQ(shown(), (Shown{false, true, false})) << "the board once the opponents exist";
    manager->UpdateProgress(25);
    // The banner is set up again by hand after a change in the manager, so the checks do not
    // depend on when it would refresh itself.
    banner.SetUp();
    Node& players = banner.MiniLB->Require("players");
    int cells = 0;
    bool mine = false;
    for (const auto& cell : players.Children()) {
        if (!cell->ActiveSelf()) continue;
        ++cells;
        mine = mine || cell->Find<Text>("bolt").Value() == "25";
    }
    EXPECT_EQ(cells, 5) << "as many cells as the layout has, all filled from the ten rows";
    EXPECT_TRUE(mine) << "25 bolts lead the board";

    EndSession();
    banner.SetUp();
    EXPECT_EQ(shown(), (Shown{false, false, true}));
    // The home button's tap on a waiting prize puts the record in Standby without a break: a tick later the
    // window is Ready again with the prize still unclaimed. Joining then would replace the prize.
    manager->collect.CurrentState(EventState::Standby);
    Seconds(1.5);
    ASSERT_EQ(manager->EventState(), EventState::Ready);
    ASSERT_TRUE(manager->HasUnclaimReward());
    banner.SetUp();
    EXPECT_EQ(shown(), (Shown{false, false, true}));

    // Only the claim moves the manager into a real break; until then the banner leads to the
    // result, even in the Ready state.
    manager->OnClaimReward(false);
    area.SetActive(false);
    area.SetActive(true);
    EXPECT_FALSE(banners.bannerBoltRush->ActiveSelf()) << "no Dive Zozi banner during the break";
}

// Adds the popup to the same world as the manager. PartShown looks at the whole chain of parents,
// so a part that is on inside a hidden window counts as not shown.
struct DiveZoziWindow : DiveZoziScreens {
    BoltRushPopup* popup = nullptr;
    DiveZoziWindow() {
        popup = &Layouts::Instantiate(BoltRushPopup::kLayout, world->Root()).Add<BoltRushPopup>();
        Seconds(0.1);
    }
    bool PartShown(std::string_view id) { return popup->GetNode().Require(id).ActiveInHierarchy(); }
};

TEST_F(DiveZoziWindow, TheWinnersChestPaysAndIsClaimedAtThePressOnceAndStartsTheWinBreak) {
    Join();
    // Far more than the opponents reach in five minutes, so the player is first; the rank is
    // asserted below.
    manager->UpdateProgress(5000);
    EndSession();
    ASSERT_EQ(manager->GetUnClaimReward()->rank, 1);
    // A tier can hold several items, and only its coins can be compared with the coin balance.
    int prize = 0;
    for (const ListProgressRW& item : *manager->GetUnClaimReward()->rewards)
        if (item.rewardType == BrennicRewardType::Coin) prize += item.value;
    ASSERT_GT(prize, 0) << "the shipped first tier pays coins";

    popup->Show(BoltRushPart::Result);
    Seconds(0.6);
    EXPECT_TRUE(PartShown("part-main"));
    EXPECT_TRUE(popup->progressTable->ActiveSelf());
    EXPECT_EQ(popup->btnContinueText->Value(), "Claim");
    EXPECT_TRUE(popup->rewardZone->ActiveSelf());
    // The winner's rank moves aside for the reward zone. On a lost result that zone is hidden and
    // the rank sits at 0.
    EXPECT_FLOAT_EQ(popup->rankZone->position.x, -220);
    EXPECT_EQ(popup->rankText->Value(), "#1");

    popup->OnClickContinue();
    Seconds(0.1);
    EXPECT_TRUE(PartShown("part-reward"));
    EXPECT_FALSE(PartShown("part-main"));
    EXPECT_EQ(popup->chestReward->hint->Value(), "Tap to open");
    // Read after Continue and just before the press, so the difference is what Open itself pays.
    int before = Coins();
    popup->chestReward->Open();
    // Paid and claimed in the frame of the press, before any of the chest's animation.
    EXPECT_EQ(Coins(), before + prize);
    EXPECT_FALSE(manager->HasUnclaimReward());
    EXPECT_EQ(manager->EventState(), EventState::Standby);
    EXPECT_NEAR(manager->RemainBreakTime().count(), 600, 2) << "the break after a claimed prize";
    // The first press already cleared the reward, so this one finds nothing to pay, even while the
    // chest is still animating.
    popup->chestReward->Open();
    Seconds(4);
    EXPECT_EQ(Coins(), before + prize) << "a second press pays nothing";
    EXPECT_EQ(popup->chestReward->hint->Value(), "Tap to claim");

    // A quit right after the press keeps both the coins and the claim.
    world->Quit();
    Restart();
    EXPECT_EQ(Coins(), before + prize);
    // The manager and popup used so far were made before the restart, so the stored state is read
    // through a new manager.
    auto* again = &world->Root().AddChild("bolts").Add<BoltRushManager>();
    Seconds(0.2);
    EXPECT_FALSE(again->HasUnclaimReward());
}

TEST_F(DiveZoziWindow, TheChestShowsAndPaysTheRewardStoredWhenItOpensNotOneAnEarlierResultRead) {
    Join();
    manager->UpdateProgress(5000);
    EndSession();
    popup->Show(BoltRushPart::Result);
    Seconds(0.6);
    popup->OnClickContinue();
    Seconds(0.1);
    // The first prize is taken to its end and the chest closed, which gives the popup an earlier
    // reward it could wrongly hold on to.
    popup->chestReward->Open();
    Seconds(4);
    popup->chestReward->Close();
    Seconds(1);
    ASSERT_FALSE(manager->HasUnclaimReward());

    // A later prize, opened straight on the chest page by the same window.
    manager->collect.SetUnlaimReward(1, {{BrennicRewardType::Coin, 123, 0}}, "[]");
    popup->Show(BoltRushPart::Reward);
    Seconds(0.6);
    ASSERT_TRUE(PartShown("part-reward"));
    int before = Coins();
    popup->chestReward->Open();
    EXPECT_EQ(Coins(), before + 123) << "the stored prize, not the one claimed before";
    EXPECT_FALSE(manager->HasUnclaimReward());
    Seconds(3);
    EXPECT_EQ(popup->chestReward->gifts->totalGift, 1);
}

TEST_F(DiveZoziWindow, ALostResultContinuesIntoTheLongBreakWithoutAPrize) {
    Join();
    EndSession();
    // The record is copied and stored again with only the rank changed to 3. The result is then a
    // lost one however the session went, while its items and board stay as they were.
    const RewardSetting stored = *manager->GetUnClaimReward();
    manager->collect.SetUnlaimReward(3, *stored.rewards, stored.saveData);
    popup->Show(BoltRushPart::Result);
    Seconds(0.6);
    EXPECT_EQ(popup->btnContinueText->Value(), "Continue");
    EXPECT_FALSE(popup->rewardZone->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->rankZone->position.x, 0);
    EXPECT_TRUE(popup->btnContinue->ActiveSelf());
    EXPECT_FALSE(popup->mainBack->ActiveSelf());
    int rows = 0;
    for (GoldenCupPlayerUI* row : popup->players) rows += row->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(rows, 10) << "the stored board of the ended session";

    int before = Coins();
    // At rank 3 Continue claims at once and skips the chest page: the coins stay the same and the
    // lost session's 1800 s break starts.
    popup->OnClickContinue();
    Seconds(1);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(manager->HasUnclaimReward());
    EXPECT_NEAR(manager->RemainBreakTime().count(), 1800, 2);
    EXPECT_FALSE(popup->GetNode().Require("content").ActiveSelf()) << "the window closed";
}

TEST_F(DiveZoziWindow, AResultWhoseBoardDoesNotReadShowsNoRowsAndStillContinues) {
    Join();
    EndSession();
    // The board's text is cut off in the middle of an object, so it cannot be parsed. Rank and
    // button come from other fields of the record and must still work.
    manager->collect.SetUnlaimReward(2, *manager->GetUnClaimReward()->rewards, "[{\"name\":");
    popup->Show(BoltRushPart::Result);
    Seconds(0.6);
    for (GoldenCupPlayerUI* row : popup->players) EXPECT_FALSE(row->GetNode().ActiveSelf());
    EXPECT_EQ(popup->rankText->Value(), "#2");
    EXPECT_EQ(popup->btnContinueText->Value(), "Continue");
    popup->OnClickContinue();
    EXPECT_FALSE(manager->HasUnclaimReward());
}

TEST_F(DiveZoziWindow, TheStartOffersTheSessionAndJoinsIntoTheBoard) {
    popup->Show(BoltRushPart::Start);
    Seconds(1.1);
    EXPECT_TRUE(PartShown("part-start"));
    // StartMessage separates its lines with \r\n, while the text on the screen holds a plain \n.
    EXPECT_EQ(popup->messText->Value(), "Compete with other players for 5 minute!\nCollect more Bolts to win!");
    EXPECT_FALSE(popup->timeStartCountText->Value().empty());
    popup->OnClickStartPopup();
    Seconds(0.6);
    EXPECT_TRUE(manager->IsActive());
    EXPECT_TRUE(PartShown("part-main"));
    EXPECT_FALSE(PartShown("part-start"));
    EXPECT_NE(std::find(events.begin(), events.end(), "BoltRush_Join"), events.end());
    // The first board ever shown opens the help over it, once.
    EXPECT_TRUE(PartShown("part-help"));
    // The stored flag is what keeps the help from opening by itself a second time.
    EXPECT_EQ(store->GetInt(BoltRushPopup::kFirstHelp, 0), 1);
    popup->OnCloseHelpPanel();
    EXPECT_FALSE(PartShown("part-help"));
    EXPECT_TRUE(PartShown("part-main")) << "closing the help over the board keeps the window";
}

TEST_F(DiveZoziWindow, TheHelpOpenedByTheBannersJoinClosesTheWholeWindowAndLaterJoinsOpenNothing) {
    popup->Show(BoltRushPart::StartInBanner);
    Seconds(0.6);
    EXPECT_TRUE(PartShown("part-help"));
    EXPECT_FALSE(PartShown("part-main"));
    popup->OnCloseHelpPanel();
    Seconds(1);
    EXPECT_FALSE(popup->GetNode().Require("content").ActiveSelf());
    // The flag was set by the first help, so this join from the banner has nothing to show and the
    // content stays off.
    popup->Show(BoltRushPart::StartInBanner);
    Seconds(0.6);
    EXPECT_FALSE(popup->GetNode().Require("content").ActiveSelf()) << "the result screen stays in use";
}

}  // namespace
}  // namespace cv::test

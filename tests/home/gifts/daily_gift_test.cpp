/*
 * Drives the daily gift calendar and its window with a movable clock and a preference store, then
 * checks what a claim leaves behind. Daily plays the player coming to Home: a test moves the clock
 * or writes the streak and claim flags, calls Visit, and reads the store and the new manager.
 * DailyWindow adds the panel and its home button on top of one visit, while WindowKeeper holds
 * back the actions a claim sends out so that the test decides when they run. The store outlives a
 * visit, so a later case sees the flags of an earlier one unless it resets them.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "../screens_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/gifts/daily_gift_panel.h"
#include "home/gifts/daily_item.h"
#include "home/gifts/daily_reward_manager.h"
#include "home/gifts/gift_day.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

// Visits to Home: each one makes the calendar's manager anew, as the Home scene does.
struct Daily : ScreensRun {
    Node* visit = nullptr;
    DailyRewardManager* manager = nullptr;

    // The frame after Destroy lets the old manager go before the next is added; two alive at once
    // would leave the older one answering Instance(). The last frame gives the new manager time to
    // bring the stored streak up to date before a test reads it.
    void Visit() {
        if (visit) visit->Destroy();
        Frames(1);
        visit = &world->Root().AddChild("home-visit");
        manager = &visit->Add<DailyRewardManager>();
        Frames(1);
    }
    void Days(int days) { Advance(std::chrono::hours{24 * days}); }
    // A missing streak reads as day 1, so a test that must tell "never written" from 1 cannot use
    // this.
    int Streak() { return store->GetInt("DailyGiftStreak", 1); }
    void Claim(int day) { store->SetInt("DailyGiftClaimed" + std::to_string(day), 1); }
    bool Claimed(int day) { return store->GetInt("DailyGiftClaimed" + std::to_string(day), 0) == 1; }
};

TEST_F(Daily, TheCalendarMovesOnOneDayForEachNewDateOnceTodaysGiftIsClaimed) {
    Visit();
    EXPECT_EQ(Streak(), 1);
    EXPECT_EQ(Stored("LastDayLogin"), "3/2/2026 12:00:00 AM");
    EXPECT_EQ(Stored("FIRSTDAYJOINEDGAME"), "3/2/2026 12:00:00 AM");
    EXPECT_TRUE(manager->HasUnclaimGift());

    // The steps form one chain: each starts from the streak, claims and date the step before it
    // left, so their order matters.
    struct Step {
        const char* what;
        int days;         // the clock moves by this many days before the visit
        int claimBefore;  // the day claimed before the clock moves (0: none)
        int streak;
        bool unclaimed;
    };
    // From 3/2 the dates run 3/2, 3/5, 3/6, 3/1, 3/6. The streak moves when the date differs from
    // the stored one and the current day is claimed: day 1 claimed gives 2 on 3/5, 3/6 stays at 2
    // because day 2 is unclaimed, and 3/1 gives 3 once day 2 is claimed.
    for (Step step :
         {Step{"the same day after a claim", 0, 1, 1, false},
          Step{"three days later: one step, no break", 3, 0, 2, true}, Step{"an unclaimed day waits", 1, 0, 2, true},
          Step{"a date set back is a new day too", -5, 2, 3, true}, Step{"back to the later date", 5, 0, 3, true}}) {
        SCOPED_TRACE(step.what);
        if (step.claimBefore) Claim(step.claimBefore);
        Days(step.days);
        Visit();
        EXPECT_EQ(Streak(), step.streak);
        EXPECT_EQ(manager->HasUnclaimGift(), step.unclaimed);
    }
    EXPECT_EQ(Stored("FIRSTDAYJOINEDGAME"), "3/2/2026 12:00:00 AM") << "written once";
    // The last login follows the clock even on a visit that leaves the streak where it was, as the
    // final step did.
    EXPECT_EQ(Stored("LastDayLogin"), "3/6/2026 12:00:00 AM");
}

TEST_F(Daily, AfterTheSeventhDayTheCalendarStartsAgainWithEveryDayCleared) {
    Visit();
    // The end of a full week is written straight into the store; one new date then has to wrap 7
    // to 1 and clear all seven flags, or day 1 would come up already claimed.
    store->SetInt("DailyGiftStreak", 7);
    for (int day = 1; day <= 7; ++day) Claim(day);
    Days(1);
    Visit();
    EXPECT_EQ(Streak(), 1);
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(Claimed(day)) << day;
    EXPECT_TRUE(manager->HasUnclaimGift());
}

TEST_F(Daily, AStoredDayThatIsNoDateCountsAsANewDayAndADateReadsBackAsItself) {
    Visit();
    Claim(1);
    // This names the very day the clock shows, but in a form the calendar does not read. It
    // therefore counts as a different day, moves the claimed day 1 on to 2, and is replaced by the
    // month/day/year form.
    store->SetString("LastDayLogin", "2026-03-02");
    Visit();
    EXPECT_EQ(Streak(), 2);
    EXPECT_EQ(Stored("LastDayLogin"), "3/2/2026 12:00:00 AM");
    // The round trip covers the last day of a year, the first day of a year and 29 February of a
    // leap year.
    for (auto day : {date::year{2026} / 12 / 31, date::year{1990} / 1 / 1, date::year{2028} / 2 / 29}) {
        auto text = GiftDay::Format(date::local_days{day});
        // This has to be an ASSERT: the next line dereferences the result, which holds no value
        // when parsing fails.
        ASSERT_TRUE(GiftDay::Parse(text)) << text;
        EXPECT_EQ(*GiftDay::Parse(text), date::local_days{day}) << text;
    }
    // The text has the right shape, but February has no 30th, so the parser must check the day
    // against its month and not just against 31.
    EXPECT_FALSE(GiftDay::Parse("2/30/2026 12:00:00 AM"));
    EXPECT_FALSE(GiftDay::Parse("13/1/2026"));
    EXPECT_FALSE(GiftDay::Parse(""));
}

TEST_F(Daily, AStoredDayOutsideTheCalendarStandsAtTheFirstDayNotClaimed) {
    struct Case {
        const char* what;
        int stored;
        int claimedUpTo;  // days 1 to this are claimed before the visit
        int streak;
        bool cleared;
    };
    // A stored day outside 1 to 7 is replaced by the first unclaimed one: -3 with days 1 and 2
    // claimed gives 3, and 99 with none claimed gives 1. With all seven claimed there is no such
    // day, so the flags are cleared and the streak is 1. The clock stands still between cases, so
    // the repair does not depend on a new date.
    for (Case c : {Case{"below the calendar", -3, 2, 3, false}, Case{"past the calendar", 99, 0, 1, false},
                   Case{"every day claimed", 0, 7, 1, true}}) {
        SCOPED_TRACE(c.what);
        for (int day = 1; day <= 7; ++day) store->SetInt("DailyGiftClaimed" + std::to_string(day), 0);
        for (int day = 1; day <= c.claimedUpTo; ++day) Claim(day);
        store->SetInt("DailyGiftStreak", c.stored);
        Visit();
        EXPECT_EQ(Streak(), c.streak);
        EXPECT_TRUE(manager->HasUnclaimGift());
        EXPECT_EQ(Claimed(1), c.claimedUpTo >= 1 && !c.cleared);
    }
}

TEST_F(Daily, OnlyTheFirstLiveManagerAnswersAndItsUnlockLevelComesFromTheRemoteText) {
    Visit();
    DailyRewardManager& second = world->Root().AddChild("second").Add<DailyRewardManager>();
    Frames(1);
    EXPECT_EQ(DailyRewardManager::Instance(), manager);
    EXPECT_NE(DailyRewardManager::Instance(), &second);
    EXPECT_EQ(manager->GetDailyGiftAt(1).reward.at(0).rewardType, BrennicRewardType::Coin);
    // Days count from 1 to 7; a day past the end yields a gift with no rewards, so callers must
    // check for an empty list before taking the first.
    EXPECT_TRUE(manager->GetDailyGiftAt(8).reward.empty());
    // The number before the comma is the level needed. Text that cannot be read, as below, leaves
    // the feature open and does not lock it.
    store->SetString("Daily_Gift", "5,0");
    EXPECT_FALSE(manager->IsUnlockDailyGift()) << "a new player is below level 5";
    store->SetString("Daily_Gift", "nonsense");
    EXPECT_TRUE(manager->IsUnlockDailyGift());
}

// The window on a screen of its own, with the manager of one visit.
struct DailyWindow : Daily {
    DailyGiftPanel* panel = nullptr;
    Node* button = nullptr;
    // Visit runs first so that a live manager is there when the panel gets its first frame.
    DailyWindow() {
        Visit();
        button = &world->Root().AddChild("btn-daily");
        panel = &DailyGiftPanel::Place(world->Root(), *button);
        Frames(1);
    }
    void Open() {
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowDailyReward);
        Frames(2);
    }
    // Days start at 1 and cells at 0, so day 7 is cell 6; at() throws on a day outside the
    // calendar.
    DailyItem& Cell(int day) { return *panel->btns.at(static_cast<size_t>(day - 1)); }
    std::string CountDown() { return panel->cdText->Value(); }
};

TEST_F(DailyWindow, TodaysGiftIsMarkedClaimedBeforeTheRewardWindowIsAskedForAndThenCountsDown) {
    Open();
    EXPECT_TRUE(panel->isShowing);
    EXPECT_TRUE(panel->newGiftReady);
    EXPECT_TRUE(panel->claimBtn->GetNode().ActiveSelf());
    EXPECT_EQ(panel->claimTxt->Value(), "Claim");
    EXPECT_EQ(Cell(1).dayText->Value(), "Day 1");
    EXPECT_EQ(Cell(7).dayText->Value(), "Day 7");
    EXPECT_TRUE(button->FindById("daily-badge")->ActiveSelf());

    panel->claimBtn->Click();
    // No frame passes between the click and these checks: the flag, the request for the reward
    // window, the event and the tick are all done inside the click. The badge and the button catch
    // up in the frames that follow.
    EXPECT_TRUE(Claimed(1));
    EXPECT_TRUE(ear->Asked(Placement::RewardPanel));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "DailyGift_1");
    EXPECT_FALSE(panel->newGiftReady);
    EXPECT_TRUE(Cell(1).tickObj->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(button->FindById("daily-badge")->ActiveSelf());
    EXPECT_FALSE(panel->claimBtn->GetNode().ActiveSelf());
    EXPECT_EQ(panel->claimTxt->Value(), "Claimed");
    // 10:00 on the local clock: fourteen hours to the next day.
    EXPECT_EQ(CountDown(), "Next gift in 14:00:00");
    // 3605 seconds is 1:00:05, so 14:00:00 goes down to 12:59:55.
    Pass(3605);
    EXPECT_EQ(CountDown(), "Next gift in 12:59:55");

    panel->claimBtn->Click();
    EXPECT_EQ(events.size(), 1u) << "no second claim on the same day";

    // Past midnight the open window stops counting; the next gift comes with the next visit to Home.
    Advance(std::chrono::hours{13});
    // The clock stood at 11:00:05, so thirteen hours more is five seconds past midnight. The
    // button comes back but cannot be pressed, because the streak moves on a visit and not in the
    // open window.
    Frames(1);
    EXPECT_FALSE(panel->cdText->GetNode().ActiveSelf());
    EXPECT_TRUE(panel->claimBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(panel->claimBtn->interactable);
    EXPECT_EQ(panel->claimTxt->Value(), "Claimed");
}

// Keeps what is to run once a window has been made, as the window manager does until the next frame, and
// takes the bundles sent to a reward window, keeping their closing actions as the window does.
struct WindowKeeper : Component {
    std::vector<Action> made;
    std::vector<Action> closes;
    int bundles = 0;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &WindowKeeper::Window);
        MessageSystem::StartListening(MessageKey::Panel::ShowReward, this, &WindowKeeper::Bundle);
    }
    // The action is stored and not run, which leaves the claimed gift pending between the claim
    // and its window.
    void Window(Placement, Action then) { made.push_back(std::move(then)); }
    void Bundle(RewardGiftData, Action close) {
        ++bundles;
        closes.push_back(std::move(close));
    }
};

TEST_F(DailyWindow, AClaimedGiftIsPaidOnceWhenTheRunOrTheScreenGoesBeforeItsRewardWindowTakesIt) {
    auto coins = [] { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); };
    // paidHere is what the run itself adds to the coins: the 50 of day 1 when no window took the
    // bundle, and 0 when one did, since the keeper takes the bundle without paying it.
    struct Case {
        const char* what;
        bool windowTakesIt;
        bool quit;  // else the screen goes
        int paidHere;
    };
    for (Case c : {Case{"a quit before the window is made", false, true, 50},
                   Case{"the screen goes before the window is made", false, false, 50},
                   Case{"the window took it", true, true, 0}}) {
        SCOPED_TRACE(c.what);
        // Clearing the flags makes day 1 claimable again on the same date for each case.
        for (int day = 1; day <= 7; ++day) store->SetInt("DailyGiftClaimed" + std::to_string(day), 0);
        auto& keeper = world->Root().AddChild("keeper").Add<WindowKeeper>();
        Frames(1);
        const int before = coins();
        Open();
        panel->claimBtn->Click();
        ASSERT_TRUE(Claimed(1));
        ASSERT_EQ(keeper.made.size(), 1u);
        // The reward window, once made, pays the bundle it takes; no window stands in for it here.
        if (c.windowTakesIt) keeper.made[0]();
        if (c.quit)
            world->Quit();
        else
            panel->GetNode().Destroy();
        Frames(1);
        EXPECT_EQ(coins(), before + c.paidHere);
        // A window made after all takes nothing that was paid without it.
        keeper.made[0]();
        // In the last case the action has now run twice and still handed over one bundle; in the
        // others the gift was already paid, so it hands over none.
        EXPECT_EQ(keeper.bundles, c.windowTakesIt ? 1 : 0);
        Reopen();
        // Visit destroys whatever this points at, so it is cleared before the first visit of the
        // reopened run.
        visit = nullptr;
        Visit();
        EXPECT_EQ(coins(), before + c.paidHere) << "paid once, whatever comes after";
        button = &world->Root().AddChild("btn-daily");
        panel = &DailyGiftPanel::Place(world->Root(), *button);
        Frames(1);
    }
}

TEST_F(DailyWindow, ATableWithoutTodaysGiftLeavesTheDayToClaimLater) {
    // With no entry for the day, the claim must stop before it writes the flag; otherwise the day
    // would be used up with nothing given.
    manager->dailyRewardData.gifts.clear();
    Open();
    panel->claimBtn->Click();
    EXPECT_FALSE(Claimed(1));
    EXPECT_FALSE(ear->Asked(Placement::RewardPanel));
    EXPECT_TRUE(panel->newGiftReady);
    EXPECT_TRUE(manager->HasUnclaimGift());
}

TEST_F(DailyWindow, TheCloseButtonWaitsForItsPopButTheHideMessageClosesAtOnce) {
    Open();
    panel->btnClose->Click();
    Frames(2);
    EXPECT_TRUE(panel->isShowing) << "the close button is not in yet";
    Pass(2.75);
    panel->btnClose->Click();
    Pass(1);
    EXPECT_FALSE(panel->isShowing);
    EXPECT_FALSE(panel->parent->ActiveSelf());

    Open();
    EXPECT_TRUE(panel->isShowing);
    MessageSystem::TriggerEvent(MessageKey::Popup::HideDailyReward);
    Pass(1);
    EXPECT_FALSE(panel->isShowing);
}

TEST_F(DailyWindow, ACellShowsClaimedTodayOrLaterAndOnlyTodaysCellClaims) {
    Claim(1);
    // Written after the visit, so the window has to read the streak from the store when it opens.
    store->SetInt("DailyGiftStreak", 2);
    Open();
    EXPECT_TRUE(Cell(1).tickObj->ActiveSelf());
    for (int day = 2; day <= 7; ++day) EXPECT_FALSE(Cell(day).tickObj->ActiveSelf()) << day;
    EXPECT_TRUE(panel->newGiftReady);
    // A tap on a later day must neither claim that day nor fall through to today's gift.
    Cell(3).OnClickClaim();
    EXPECT_FALSE(Claimed(3));
    EXPECT_FALSE(Claimed(2));
    Cell(2).OnClickClaim();
    EXPECT_TRUE(Claimed(2));
}

}  // namespace
}  // namespace cv::test

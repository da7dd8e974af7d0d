/*
 * Tests the gifts earned by time spent in the game: a timer counts seconds, a panel compares the
 * count with a list of targets, and boxes turn claimable as targets are passed. The Online fixture
 * places the timer, a home button and the panel in one world; tests set the count directly, let
 * frames pass and read the panel, the store and the recorded events. Count and claim flags are
 * kept in the store, so they survive Again, while timer, button and panel are made anew. A claim
 * marks its flag first, and its coins come through the reward window or at quit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "../screens_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/gifts/box_gift_online_reward.h"
#include "home/gifts/my_timer_t.h"
#include "home/gifts/time_online_panel.h"
#include "home/gifts/time_scale_bar.h"
#include "platform/preferences.h"
#include "services/root/master_control.h"

namespace cv::test {
namespace {

// The timer of the main scene and the panel on a home screen of its own, the clock at 10:00 on 2 March.
struct Online : ScreensRun {
    MyTimerT* timer = nullptr;
    TimeOnlinePanel* panel = nullptr;
    Node* button = nullptr;

    // Making the world's pieces is kept apart from the constructor so that Again can repeat it;
    // after Reopen the three pointers must be set anew before a test uses them.
    Online() { Make(); }
    void Make() {
        timer = &MyTimerT::Place(world->Root());
        button = &world->Root().AddChild("btn-online");
        panel = &TimeOnlinePanel::Place(world->Root(), *button);
        Frames(1);
    }
    void Again() {
        Reopen();
        Make();
    }
    // Counting from `seconds`, as after the unlocked button started it and that much time went by.
    void CountFrom(float seconds) {
        timer->StartCalculateOnlineTime();
        Frames(1);
        // The count is set after the start, because starting loads the saved count, adds a first
        // second and would overwrite an earlier value. The frame that follows lets the panel see
        // it.
        timer->realTimeOnline = seconds;
        Frames(1);
    }
    void ClaimedBefore(int index) { store->SetInt("ReceiveRewardTimeOnline" + std::to_string(index), 1); }
    bool Claimed(int index) { return store->GetInt("ReceiveRewardTimeOnline" + std::to_string(index), 0) == 1; }
    BoxGiftOnlineReward& Box(int index) { return *panel->boxGiftOnlineRewards.at(static_cast<size_t>(index)); }
    bool HomeCountDownShown() { return panel->timeRemainHome->ActiveSelf(); }
    bool Badge() { return button->FindById("online-badge")->ActiveSelf(); }
    // Frames until the count has reached `seconds`.
    void CountTo(float seconds) {
        // The cap of 600 rounds ends the loop if the timer has stopped counting, so the test fails
        // on its checks and does not hang. One more frame then lets the panel show the count
        // reached.
        for (int i = 0; i < 600 && timer->realTimeOnline < seconds; ++i) Frames(1);
        Frames(1);
    }
};

TEST_F(Online, AReachedGiftIsClaimedOnceAndAVideoSkipsTheWaitForTheNext) {
    world->Root().AddChild("services").Add<MasterControl>(MasterControlState::Unlock);
    // The targets are in seconds, whatever the name says: 1200 shows as "20m" on its box. With 650
    // counted, gift 0 is already claimed, gift 1 is reached and gift 2 is 550 seconds away, hence
    // "9m10s".
    panel->minuteTarget = {300, 600, 1200};
    ClaimedBefore(0);
    CountFrom(650);
    panel->OnOpen();
    MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
    Frames(2);
    EXPECT_FALSE(Box(0).canReceive);
    EXPECT_TRUE(Box(0).check->ActiveSelf());
    EXPECT_TRUE(Box(1).canReceive);
    EXPECT_TRUE(Box(1).iconNotice->ActiveSelf());
    EXPECT_FALSE(Box(2).canReceive);
    EXPECT_EQ(Box(2).minute->Value(), "20m");
    EXPECT_EQ(panel->idNext, 2);
    EXPECT_EQ(panel->timeRemainTxt->Value(), "9m10s");
    EXPECT_EQ(panel->timeRemainHomeTxt->Value(), "9m10s");
    EXPECT_TRUE(HomeCountDownShown());
    EXPECT_TRUE(Badge());
    EXPECT_FALSE(panel->iconAds->ActiveSelf()) << "a gift to claim: the claim look";
    // The bar has five equal parts here. Two are full, and the third is filled by the way from 600
    // to 1200: 50 of 600 seconds, so 0.4 + 0.2 * 50 / 600 is about 0.417.
    EXPECT_NEAR(panel->bar->fillAmount, 2.f / 5 + 0.2f * 50 / 600, 1e-4);

    panel->btnClaim->Click();
    EXPECT_TRUE(Claimed(1));
    EXPECT_TRUE(ear->Asked(Placement::RewardPanel));
    // The record holds whole seconds and the day of the month, with no month or year.
    EXPECT_EQ(Stored("TimeOnlineInDay"), R"({"second":650,"date":2})") << "the count is saved at a claim";
    MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
    Frames(2);
    EXPECT_FALSE(Badge());
    EXPECT_TRUE(panel->iconAds->ActiveSelf()) << "nothing to claim: the video look";
    EXPECT_EQ(panel->btnLabel->Value(), "Skip");

    events.clear();
    // The same button claims when a gift is waiting and skips when none is. The skip lifts the
    // count from 650 to the next target, 1200, and claims that gift in the same go.
    panel->btnClaim->Click();
    Frames(2);
    EXPECT_FLOAT_EQ(timer->realTimeOnline, 1200);
    EXPECT_TRUE(Claimed(2));
    EXPECT_EQ(events, (std::vector<std::string>{"Online_Reward_2", "Ads_Rewarded_OnlReward_Claim"}));

    // Every target reached and claimed: nothing left to wait for.
    EXPECT_EQ(panel->idNext, 3);
    EXPECT_TRUE(panel->noGift->ActiveSelf());
    EXPECT_FALSE(panel->timeRemainTxt->GetNode().ActiveSelf());
    EXPECT_FALSE(HomeCountDownShown());
    EXPECT_FLOAT_EQ(panel->bar->fillAmount, 1);
    panel->RewardAds();
    Frames(2);
    EXPECT_FLOAT_EQ(timer->realTimeOnline, 1200) << "a skip with nothing ahead does nothing";
}

TEST_F(Online, AVideoSkipIsMeasuredAgainWhenItPaysAndClaimsNothingWhenNoTargetIsLeft) {
    world->Root().AddChild("services").Add<MasterControl>(MasterControlState::Unlock);
    panel->minuteTarget = {300, 600, 1200};
    ClaimedBefore(0);
    ClaimedBefore(1);
    CountFrom(650);
    panel->OnOpen();
    Frames(1);
    events.clear();
    // The click starts the skip, but nothing is applied until the next frames, which leaves room
    // to change the count in between.
    panel->btnClaim->Click();
    // Before the skip is applied the count has passed the last target (time came back, say).
    timer->realTimeOnline = 1300;
    Frames(2);
    EXPECT_FALSE(Claimed(2)) << "the last gift waits to be claimed by hand";
    EXPECT_TRUE(Box(2).canReceive);
    // With 1300 already past the last target, the skip must not pull the count back to 1200.
    EXPECT_FLOAT_EQ(timer->realTimeOnline, 1300);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Ads_Rewarded_OnlReward_Claim"), 0);
}

TEST_F(Online, AGiftClaimedJustBeforeAQuitIsPaidOnceWithNoRewardWindow) {
    auto coins = [] { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); };
    const int before = coins();
    // The first gift's coins, as the shipped table sets them.
    ASSERT_FALSE(panel->onlineRewardData.gifts.empty());
    const BrennicRewardData& first = panel->onlineRewardData.gifts.front().reward.at(0);
    ASSERT_EQ(first.rewardType, BrennicRewardType::Coin);
    // The amount comes from the table and not from a fixed number, so the test holds when the
    // table's coins change.
    const int gift = first.value;
    panel->minuteTarget = {300, 600};
    // 320 lies between the two targets, so just the first gift can be claimed.
    CountFrom(320);
    panel->OnOpen();
    Frames(1);
    ASSERT_TRUE(Box(0).canReceive);
    Box(0).OnClick();
    ASSERT_TRUE(Claimed(0));
    // The reward window would be made on the next frame: the run ends first.
    world->Quit();
    // The quit itself pays the pending gift. The check after Again shows that the next run does
    // not pay it a second time.
    EXPECT_EQ(coins(), before + gift);
    Again();
    EXPECT_EQ(coins(), before + gift) << "paid once";
    EXPECT_TRUE(Claimed(0));
}

TEST_F(Online, ATableWithoutTheGiftLeavesItUnclaimed) {
    // One table entry is left while both targets are passed at 700: box 1 looks claimable but has
    // no gift, so its claim must write no flag and ask for no window. Box 0 still works.
    panel->onlineRewardData.gifts.resize(1);
    panel->minuteTarget = {300, 600};
    CountFrom(700);
    ASSERT_TRUE(Box(1).canReceive);
    Box(1).OnClick();
    EXPECT_FALSE(Claimed(1));
    EXPECT_FALSE(ear->Asked(Placement::RewardPanel));
    Box(0).OnClick();
    EXPECT_TRUE(Claimed(0));
}

TEST_F(Online, TheCountDownReadsNoneForASecondAndTheGiftTurnsClaimableWhenItsTimeIsPast) {
    panel->minuteTarget = {300, 600};
    // At 298 two seconds remain. At 300 the text reads none and the badge's test already passes,
    // but the box waits until the count is beyond the target. At 301 the next wait is 600 - 301 =
    // 299 seconds, "4m59s".
    CountFrom(298);
    EXPECT_EQ(panel->timeRemainHomeTxt->Value(), "0m2s");
    CountTo(300);
    EXPECT_EQ(panel->timeRemainHomeTxt->Value(), "0m0s");
    EXPECT_TRUE(panel->CheckHasGIftCanRecive()) << "the badge's test is the count against the target";
    EXPECT_FALSE(Box(0).canReceive) << "the window turns it claimable a second later";
    CountTo(301);
    Frames(1);
    EXPECT_EQ(panel->idNext, 1);
    EXPECT_TRUE(Box(0).canReceive);
    EXPECT_EQ(events, (std::vector<std::string>{"Online_Reward_0"}));
    EXPECT_EQ(panel->timeRemainHomeTxt->Value(), "4m59s");
}

TEST_F(Online, TimeWithoutFocusIsTakenBackNeverBelowNoneAndTheCountIsSavedOnLossAndQuit) {
    CountFrom(100);
    world->Focus(false);
    EXPECT_EQ(Stored("TimeOnlineInDay"), R"({"second":100,"date":2})");
    Pass(30);
    world->Focus(true);
    // The 30 seconds away are taken off again on return; the tolerance allows for about one second
    // counted around the change.
    EXPECT_NEAR(timer->realTimeOnline, 100, 1.01);

    world->Focus(false);
    Pass(30);
    // Taking 30 from 10 would give -20, so the count is held at 0.
    timer->realTimeOnline = 10;
    world->Focus(true);
    EXPECT_FLOAT_EQ(timer->realTimeOnline, 0);

    // The fraction is cut off and not rounded: 321.7 is saved as 321.
    timer->realTimeOnline = 321.7f;
    world->Quit();
    EXPECT_EQ(Stored("TimeOnlineInDay"), R"({"second":321,"date":2})");
}

TEST_F(Online, ANewDayOfTheMonthStartsAtNoneWithTheClaimsClearedButTheSameDayNextMonthKeepsThem) {
    // No record yet: a new one is saved at once.
    CountFrom(0);
    EXPECT_EQ(Stored("TimeOnlineInDay"), R"({"second":0,"date":2})");

    // `stored` is the record found at the start, `count` what is taken from it, and `after` the
    // record that start writes back.
    struct Case {
        const char* what;
        const char* stored;
        int days;  // the clock moves on before the start
        float count;
        bool claimsKept;
        const char* after;
    };
    // Since the record knows just the day of the month, 31 days after 2 March is 2 April and
    // passes for the same day. A record that cannot be used starts the count at 0 but keeps the
    // claims; a valid record of another day clears them.
    for (Case c : {Case{"the same day", R"({"second":754,"date":2})", 0, 754, true, R"({"second":754,"date":2})"},
                   Case{"another day", R"({"second":754,"date":1})", 0, 0, false, R"({"second":0,"date":2})"},
                   Case{"a month on", R"({"second":80,"date":2})", 31, 80, true, R"({"second":80,"date":2})"},
                   Case{"unreadable", "{second", 0, 0, true, R"({"second":0,"date":2})"},
                   Case{"a count below none", R"({"second":-900,"date":2})", 0, 0, true, R"({"second":0,"date":2})"},
                   Case{"no day of a month", R"({"second":70,"date":40})", 0, 0, true, R"({"second":0,"date":2})"},
                   Case{"a count as text", R"({"second":"70","date":2})", 0, 0, true, R"({"second":0,"date":2})"}}) {
        SCOPED_TRACE(c.what);
        Again();
        Advance(std::chrono::hours{24 * c.days});
        store->SetString("TimeOnlineInDay", c.stored);
        for (int i = 0; i <= 10; ++i) {
            ClaimedBefore(i);
            store->SetInt("ReceiveRewardTimeOnlineTracking" + std::to_string(i), 1);
        }
        timer->StartCalculateOnlineTime();
        // The first second counts at once.
        EXPECT_FLOAT_EQ(timer->realTimeOnline, c.count + 1);
        // The record is written before that first second is added: 755 on the timer, 754 in the
        // store.
        EXPECT_EQ(Stored("TimeOnlineInDay"), c.after);
        for (int i = 0; i <= 10; ++i) {
            EXPECT_EQ(Claimed(i), c.claimsKept) << i;
            EXPECT_EQ(store->GetInt("ReceiveRewardTimeOnlineTracking" + std::to_string(i), 0), c.claimsKept ? 1 : 0);
        }
        // The clock is not reset by Again, so it is put back for the next case to start on 2
        // March.
        Advance(std::chrono::hours{-24 * c.days});
    }
}

TEST_F(Online, MidnightWhileCountingStartsTheDayAgainAndSetsThePanelUpAgain) {
    ClaimedBefore(0);
    CountFrom(500);
    MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
    Frames(2);
    EXPECT_TRUE(Badge()) << "gift 1 waits";
    EXPECT_TRUE(Box(0).check->ActiveSelf());
    // Fourteen hours from 10:00 reaches midnight. The timer is not started again here: the running
    // count itself has to notice the new date.
    Advance(std::chrono::hours{14});
    Frames(61);
    EXPECT_LT(timer->realTimeOnline, 2.5f);
    EXPECT_FALSE(Claimed(0));
    EXPECT_EQ(Stored("TimeOnlineInDay"), R"({"second":0,"date":3})");
    EXPECT_FALSE(Box(0).check->ActiveSelf());
    EXPECT_EQ(panel->idNext, 0);
    EXPECT_FALSE(Badge()) << "yesterday's waiting gift no longer shows";
}

TEST_F(Online, TheBarIsEmptyWithoutADivisorAndTheTimeTextsShowHoursOrMinutes) {
    panel->minuteTarget = {300, 300, 900};
    CountFrom(400);
    EXPECT_EQ(panel->idNext, 2);
    panel->idNext = 1;
    // Targets 0 and 1 are both 300, so the stretch between them is 0 and the fill must be 0 and
    // not a division by it.
    EXPECT_FLOAT_EQ(panel->GetValueFillAmount(1, 400, 5), 0) << "two equal targets";
    panel->idNext = -1;
    EXPECT_FLOAT_EQ(panel->GetValueFillAmount(0, 400, 5), 0);
    EXPECT_EQ(OnlineLeftText(-4), "0m0s");
    EXPECT_EQ(OnlineLeftText(550), "9m10s");
    // 3900 seconds is 65 minutes; from an hour up the text has no seconds.
    EXPECT_EQ(OnlineLeftText(3900), "1h5m");

    EXPECT_FALSE(panel->scl->GetNode().ActiveSelf()) << "the time-scale control is for the test build";
    panel->ChangeTime(0.5f);
    EXPECT_FLOAT_EQ(world->time.timeScale, 15);
}

TEST_F(Online, ABoxThatCannotBeClaimedTogglesItsTooltipAndClosesTheOthers) {
    // The count is never started, so no target is reached and a tap on a box goes to its tooltip.
    // The waits give each change time to finish before isShow is read.
    panel->OnOpen();
    Pass(1);
    Box(0).OnClick();
    Pass(0.5);
    EXPECT_TRUE(Box(0).isShow);
    Box(1).OnClick();
    Pass(0.5);
    EXPECT_FALSE(Box(0).isShow);
    EXPECT_TRUE(Box(1).isShow);
    Box(1).OnClick();
    Pass(0.5);
    EXPECT_FALSE(Box(1).isShow);
}

}  // namespace
}  // namespace cv::test

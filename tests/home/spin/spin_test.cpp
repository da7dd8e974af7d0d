/*
 * Drives the spin wheel through its controller, reward tables and popup, and checks what it pays,
 * shows and asks for. The fixture builds the controller, the tables and a listener, and tests that
 * need a wheel add one and set flags, remote text and tickets straight in the store or inventory.
 * A press draws the prize, a timed turn follows, and then the wheel asks for the reward window,
 * whose callback hands the prize over. The listener stores those callbacks without running them,
 * so a test decides whether and when a window appears. Time is moved by hand with Frames, Seconds
 * and Advance, so state has to be in place before the step that reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../../rewards/rewards_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/player_level_data.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "home/buttons/home_feature_buttons.h"
#include "home/home_scene.h"
#include "home/home_ui_handle.h"
#include "home/spin/spin_controller.h"
#include "home/spin/spin_noti.h"
#include "home/spin/spin_pick.h"
#include "home/spin/spin_popup.h"
#include "home/spin/wheel_slot.h"
#include "platform/random.h"
#include "rewards/reward_remote_manager.h"
#include "services/ads/master_ads_controller.h"
#include "services/root/master_control.h"

namespace cv::test {
namespace {

// Hears what the wheel asks for: windows, the daily missions' spin count, and the prize it hands on.
struct SpinEar : Component {
    std::vector<Placement> windows;
    std::vector<Action> callbacks;
    int useSpin = 0;
    std::vector<RewardGiftData> prizes;
    // Kept as the reward window keeps them until it has paid.
    std::vector<Action> closes;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &SpinEar::Window);
        MessageSystem::StartListening(MessageKey::Spin::UseSpin, this, &SpinEar::UseSpin);
        MessageSystem::StartListening(MessageKey::Panel::ShowReward, this, &SpinEar::Prize);
    }
    // The callback is kept, not run: running it later plays the part of the window being made, and
    // dropping it plays a window that never comes.
    void Window(Placement placement, Action callback) {
        windows.push_back(placement);
        callbacks.push_back(std::move(callback));
    }
    void UseSpin() { ++useSpin; }
    void Prize(RewardGiftData gift, Action close) {
        prizes.push_back(std::move(gift));
        closes.push_back(std::move(close));
    }
    // Counts requests for one placement, so requests for other windows, such as a message popup,
    // do not disturb a check on the reward window.
    int Asked(Placement placement) const {
        return static_cast<int>(std::count(windows.begin(), windows.end(), placement));
    }
};

// The main scene's spin pieces (the controller, the reward tables and the services root) with a wheel
// made as its placement makes it.
struct Spin : RewardsRun {
    SpinController* controller = nullptr;
    RewardRemoteManager* tables = nullptr;
    MasterControl* services = nullptr;
    SpinEar* ear = nullptr;
    // Which of the remote spin lists is chosen. The tables read it through the readIndex hook, so
    // a change shows only after LoadRemote is called.
    int index = 0;

    Spin() {
        main->AddChild("utility").Add<UtilityManager>();
        tables = &main->AddChild("RewardRemoteManager").Add<RewardRemoteManager>();
        // Set before the first frame, so the hook is there by the time the tables start. It
        // captures the fixture, which therefore has to outlive them.
        tables->readIndex = [this] { return index; };
        controller = &main->AddChild("SpinController").Add<SpinController>();
        ear = &main->AddChild("ear").Add<SpinEar>();
        Frames(1);
    }
    // Called only by the test that needs videos; the others run without a services root. The ads
    // controller is added below the root before MasterControl itself.
    void Services(MasterControlState state) {
        Node& root = main->AddChild("MasterControl");
        root.AddChild("MasterAdsController").Add<MasterAdsController>();
        services = &root.Add<MasterControl>(state);
        Frames(1);
    }
    SpinPopup& Wheel() {
        Node& node = Layouts::Instantiate("spin/spin", world->Root());
        SpinPopup& wheel = node.Add<SpinPopup>();
        // Makes a close destroy the wheel instead of keeping it hidden, so a reference returned
        // from here must not be used once the close has played out.
        wheel.releaseOnHide = true;
        Frames(1);
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowSpin);
        // Lets the opening finish, so that the presses which follow meet a wheel that is ready for
        // them.
        Seconds(1.2);
        return wheel;
    }
    // Sets the count rather than adding to it, by paying in the difference: with 2 tickets held,
    // Tickets(0) adds -2.
    void Tickets(int count) { Inventory().AddSpinTicket(count - Inventory().GetSpinTicket()); }
    // Presses spin and waits for the prize to be handed on.
    void SpinOnce(SpinPopup& wheel) {
        wheel.OnClickSpin();
        // The extra second covers the pause between the wheel stopping and its request for the
        // reward window. At spinTime + 0.1 that request has not been made yet.
        Seconds(wheel.spinTime + 1);
    }
    static std::string Label(SpinPopup& wheel) { return wheel.spinText->Value(); }
    // A wheel of coins only, 10 to 80, so a prize's amount tells which gift it was.
    SpinPopup& CoinWheel() {
        SpinPopup& wheel = Wheel();
        // A copy, so the shared table keeps its own rewards. Only the rewards are replaced below;
        // the weights stay as they were.
        FeatureRateReward coins = tables->tables.spinReward[0];
        for (size_t i = 0; i < coins.gifts.size(); ++i)
            coins.gifts[i].reward.reward = {{BrennicRewardType::Coin, static_cast<int32_t>(10 * (i + 1)), 0}};
        // Taking a table does not change what an open wheel shows, so the wheel must be shown
        // again to draw it. Slot 2 then holds 30 coins.
        wheel.TakeTable(coins);
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowSpin);
        Seconds(1.2);
        return wheel;
    }
    // The gifts of a list, as a sorted text, to compare lists whatever their order.
    static std::vector<std::string> Contents(const FeatureRateReward& table) {
        std::vector<std::string> out;
        for (const SpinReward& gift : table.gifts)
            for (const BrennicRewardData& reward : gift.reward.reward)
                out.push_back(std::to_string(static_cast<int>(reward.rewardType)) + ":" + std::to_string(reward.value) +
                              "@" + std::to_string(gift.percent));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Spin, WonLevelsEarnATicketEveryBLevelsAsTheRemoteTextSays) {
    struct Case {
        const char* remote;
        int wins;
        int tickets;
        int stack;
        int unlock;
    };
    // The text is "unlock level,wins per ticket". With "6,3", seven wins pay at the third and
    // sixth and leave a stack of 1. A step of 0 pays at every win, like 1. A text without two
    // numbers falls back to "0,10" as a whole, so "7" unlocks at 0 and not at 7, while a third
    // part is ignored.
    for (Case c : {Case{"0,10", 9, 0, 9, 0}, Case{"0,10", 10, 1, 0, 0}, Case{"4,1", 3, 3, 0, 4},
                   Case{"2,0", 2, 2, 0, 2}, Case{"not a number", 10, 1, 0, 0}, Case{"7", 10, 1, 0, 0},
                   Case{"6,3", 7, 2, 1, 6}, Case{"5,3,later", 3, 1, 0, 5}}) {
        SCOPED_TRACE(c.remote);
        store->SetString(SpinController::kRemoteKey, c.remote);
        // One controller and one store serve all the cases, so the stack and the tickets left by
        // the case before have to be cleared.
        controller->SetStackLevel(0);
        Tickets(0);
        for (int i = 0; i < c.wins; ++i) controller->AddStackLevel();
        EXPECT_EQ(controller->GetTicket(TicketType::Normal), c.tickets);
        // The default of -1 keeps a missing key from passing as a stack of 0.
        EXPECT_EQ(store->GetInt(SpinController::kStackLevel, -1), c.stack);
        EXPECT_EQ(controller->GetUnlockLevel(), c.unlock);
    }
    // A damaged count at the top of its range pays once and starts again.
    store->SetString(SpinController::kRemoteKey, "0,10");
    // One more win would overflow the 32-bit count. The test expects a single ticket and a stack
    // of 0, not a ticket for each ten wins in the huge number.
    controller->SetStackLevel(std::numeric_limits<int32_t>::max());
    Tickets(0);
    controller->AddStackLevel();
    EXPECT_EQ(controller->GetTicket(TicketType::Normal), 1);
    EXPECT_EQ(store->GetInt(SpinController::kStackLevel, -1), 0);
    store->SetString(SpinController::kRemoteKey, "x,1");
    // This static reader has its own fallback of 3, while GetUnlockLevel gave 0 above for a text
    // it could not read.
    EXPECT_EQ(SpinController::GetLevelUnlocked(), 3) << "a first number that does not read";
    store->SetString(SpinController::kRemoteKey, "8,x");
    EXPECT_EQ(SpinController::GetLevelUnlocked(), 8) << "only the first number is read";
}

TEST_F(Spin, TheDrawFollowsTheWeightsAndTheWheelStopsInTheMiddleHalfOfTheDrawnSlot) {
    std::vector<SpinReward> gifts(3);
    gifts[0].percent = 10;
    gifts[1].percent = 0;
    gifts[2].percent = 30;
    struct Case {
        float r;
        int pick;
    };
    // The weights add up to the bounds 10, 10 and 40, and a slot is drawn when r lies below its
    // bound. So 9.99 gives slot 0 and 10 skips the empty range of slot 1 and gives slot 2. At 40
    // no bound is above r, and the last slot is taken.
    for (Case c : {Case{5, 0}, Case{9.99f, 0}, Case{10, 2}, Case{39.9f, 2}, Case{40, 2}})
        EXPECT_EQ(PickWeighted(gifts, c.r), c.pick) << "r = " << c.r;
    for (SpinReward& gift : gifts) gift.percent = 0;
    EXPECT_EQ(PickWeighted(gifts, 0), 2) << "no weight at all: the last slot";

    Random random(7);
    for (int i = 0; i < 500; ++i) {
        float angle = StopAngle(3, 8, random);
        // With 8 slots of 45 degrees, slot 3 runs from 135 to 180. Leaving out a quarter slot of
        // 11.25 at either end gives 146.25 to 168.75, so the wheel never stops close to a border
        // between two prizes.
        ASSERT_GE(angle, 146.25f);
        ASSERT_LE(angle, 168.75f);
    }
    // Over many draws the slots come up about as often as their weights say.
    gifts[0].percent = 1;
    // Slot 1 still weighs 0, so slot 2 should come up in 3 of 4 draws. The tolerance of 0.03 is
    // about six standard deviations for 8000 draws.
    gifts[2].percent = 3;
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 8000; ++i) ++counts[RandomPresent(gifts, false, random)];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2] / 8000.0, 0.75, 0.03);
    // The counts carry on from the weighted draws, but slot 1 was just shown to be at 0, so
    // whatever it holds now comes from the equal draws.
    for (int i = 0; i < 300; ++i) ++counts[RandomPresent(gifts, true, random)];
    EXPECT_GT(counts[1], 0) << "an equal draw ignores the weights";
}

TEST_F(Spin, ANewDayLeavesTheDailyMarkOnlyOnceTheWheelWasOpenedAndSpendingATicketClearsIt) {
    EXPECT_NE(Stored(SpinController::kBeginSpinDay), "<absent>") << "the first start is written";
    EXPECT_EQ(Stored(SpinController::kLastLogInSpinDay), "03/02/2026 00:00:00");
    Advance(std::chrono::hours{24});
    // Init is where the stored day is compared with the clock, so calling it again after moving
    // the clock stands in for a start on the next day.
    controller->Init();
    EXPECT_EQ(store->GetInt(SpinController::kRewardedTicket, 0), 0) << "the wheel was never opened";
    // The opening has to be recorded before the next day begins, since that day's Init looks at it
    // to decide on the mark.
    SpinController::SetOpenSpin();
    Advance(std::chrono::hours{24});
    controller->Init();
    EXPECT_EQ(store->GetInt(SpinController::kRewardedTicket, 0), 1);
    EXPECT_EQ(store->GetInt(SpinController::kCanRefeshSpin, 0), 1);
    controller->AddTicket(TicketType::Normal, 1);
    EXPECT_EQ(store->GetInt(SpinController::kRewardedTicket, 0), 1) << "only spending clears it";
    // The sign of the amount decides: the added ticket left the mark in place, and taking one away
    // clears it.
    controller->AddTicket(TicketType::Normal, -1);
    EXPECT_EQ(store->GetInt(SpinController::kRewardedTicket, 0), 0);
}

TEST_F(Spin, TheFreeSpinThenATicketSpinEachStopOnTheirPrizeAndHandItToTheRewardWindow) {
    // The first spin is free and the second takes one ticket, so one is left at the end and the
    // button still shows the ticket icon after both spins.
    Tickets(2);
    SpinPopup& wheel = Wheel();
    EXPECT_EQ(Label(wheel), "Free Spin");
    EXPECT_FALSE(wheel.adsIcon->ActiveSelf());
    EXPECT_FALSE(wheel.ticketIcon->ActiveSelf());
    EXPECT_EQ(wheel.requireText->Value(), "Complete 10 levels to get ticket");

    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        int tickets = Inventory().GetSpinTicket();
        ear->windows.clear();
        ear->callbacks.clear();
        ear->prizes.clear();
        events.clear();
        ear->useSpin = 0;
        wheel.OnClickSpin();
        // The slot is already drawn when the press returns; the turn only plays it out. The index
        // is kept here to be compared with where the wheel stops and what it hands over.
        int k = wheel.PrizeDue();
        ASSERT_GE(k, 0);
        EXPECT_TRUE(wheel.onSpinning);
        EXPECT_EQ(ear->useSpin, 1);
        // Presses while it turns do nothing: no second spin, no close.
        Seconds(1);
        wheel.OnClickSpin();
        wheel.OnClickClose();
        EXPECT_EQ(ear->useSpin, 1);
        EXPECT_TRUE(wheel.isShowing);
        // One second of the turn has already passed, so this reaches spinTime + 1, past both the
        // stop and the request for the reward window.
        Seconds(wheel.spinTime);
        // Whole turns are taken off to leave the angle within one. For slot 2 it must then lie
        // between 101.25 and 123.75, with 0.01 allowed for float rounding.
        float z = std::fmod(wheel.wheel->rotation, 360.f);
        EXPECT_GE(z, 45.f * k + 11.25f - 0.01f);
        EXPECT_LE(z, 45.f * k + 33.75f + 0.01f);
        // The art agrees: of all the prizes, the drawn one stands nearest the pointer.
        Vec2 tip = wheel.pointer->WorldMatrix().Apply(wheel.pointer->LocalRect().Center());
        // Measures in world space between the centres of the prize and the pointer. This does not
        // rely on the angle formula, so it would catch slots laid out in the other direction,
        // which the range above would let through.
        auto distance = [&](size_t i) {
            Node& content = *wheel.slots[i]->content;
            Vec2 at = content.WorldMatrix().Apply(content.LocalRect().Center());
            return std::hypot(at.x - tip.x, at.y - tip.y);
        };
        for (size_t i = 0; i < wheel.slots.size(); ++i)
            if (i != static_cast<size_t>(k)) EXPECT_LT(distance(static_cast<size_t>(k)), distance(i)) << "slot " << i;
        EXPECT_FALSE(wheel.onSpinning);
        ASSERT_EQ(ear->Asked(Placement::RewardPanel), 1);
        // Stands in for the reward window being made. The prize message is sent from this
        // callback, so the list of prizes stays empty until it runs.
        ear->callbacks.back()();
        ASSERT_EQ(ear->prizes.size(), 1u);
        const RewardGiftData& shown = wheel.slots[static_cast<size_t>(k)]->rewards;
        ASSERT_FALSE(shown.reward.empty());
        EXPECT_EQ(ear->prizes[0].reward[0].rewardType, shown.reward[0].rewardType);
        EXPECT_EQ(ear->prizes[0].reward[0].value, shown.reward[0].value);
        EXPECT_EQ(events, std::vector<std::string>{"LuckySpin_spin"});
        // The count goes 2, 2, 1 over the two spins.
        EXPECT_EQ(Inventory().GetSpinTicket(), spin == 0 ? tickets : tickets - 1) << "the first spin is free";
        EXPECT_EQ(store->GetInt(SpinController::kFirstSpin, 0), 1);
        EXPECT_EQ(Label(wheel), "Spin");
        EXPECT_TRUE(wheel.ticketIcon->ActiveSelf());
        EXPECT_TRUE(wheel.spinBtn->interactable);
    }
}

TEST_F(Spin, WithNoTicketTheWheelTurnsOnlyForAWatchedVideoAndCountsTheSpinOnlyThen) {
    // Uses up the free spin before the wheel is made; otherwise the wheel would turn without
    // needing a ticket or a video.
    store->SetInt(SpinController::kFirstSpin, 1);
    Services(MasterControlState::AdsProduction);
    SpinPopup& wheel = Wheel();
    ASSERT_TRUE(wheel.adsIcon->ActiveSelf());
    wheel.OnClickSpin();
    Frames(2);
    EXPECT_FALSE(wheel.onSpinning) << "no video is loaded";
    EXPECT_EQ(ear->useSpin, 0) << "a failed video is no spin for the daily missions";
    EXPECT_EQ(ear->Asked(Placement::MessagePopup), 1);

    services->controlState = MasterControlState::Unlock;  // the test build pays videos at once
    // Drops whatever the failed try logged, so the exact comparison below sees only the events of
    // the paid one.
    events.clear();
    wheel.OnClickSpin();
    EXPECT_TRUE(wheel.onSpinning);
    EXPECT_EQ(ear->useSpin, 1);
    EXPECT_EQ(events, std::vector<std::string>{"Ads_Rewarded_SpinTicket"});
    // The video pays for the turn directly and leaves no ticket behind in the inventory.
    EXPECT_EQ(Inventory().GetSpinTicket(), 0);
}

TEST_F(Spin, TicketsPaidThroughTheGrantRefreshTheBadgeTheLabelAndTheOpenWheelsButton) {
    store->SetInt(SpinController::kFirstSpin, 1);
    Node& button = world->Root().AddChild("btn-spin");
    SpinNoti& badge = SpinNoti::Attach(button);
    SpinPopup& wheel = Wheel();
    Node& dot = *badge.noti;
    EXPECT_FALSE(dot.ActiveSelf());
    ASSERT_TRUE(wheel.adsIcon->ActiveSelf());
    Text& label = wheel.GetNode().Find<Text>("spin-tickets-count");
    EXPECT_EQ(label.Value(), "0");

    // Goes through the general reward grant and not the spin controller, so the badge, the label
    // and the button must all follow a ticket that arrives from elsewhere.
    UtilityManager::Receive({BrennicRewardType::SpinTicket, 2, 0});
    EXPECT_TRUE(dot.ActiveSelf());
    EXPECT_EQ(label.Value(), "2");
    EXPECT_FALSE(wheel.adsIcon->ActiveSelf()) << "a ticket holder is not asked for a video";
    EXPECT_TRUE(wheel.ticketIcon->ActiveSelf());

    // The window callbacks are not run here, so no prize is paid in between and the count falls
    // from 2 to 1 to 0.
    SpinOnce(wheel);
    SpinOnce(wheel);
    EXPECT_EQ(Inventory().GetSpinTicket(), 0);
    EXPECT_FALSE(dot.ActiveSelf());
    EXPECT_TRUE(wheel.adsIcon->ActiveSelf());
}

TEST_F(Spin, EveryNewWheelTakesTheChosenListBeforeItDrawsAndAnOpenWheelKeepsWhatItDrew) {
    ASSERT_EQ(tables->tables.spinReward.size(), 2u);
    const auto first = Contents(tables->tables.spinReward[0]);
    const auto second = Contents(tables->tables.spinReward[1]);
    // The two lists must differ, or the comparisons below could not tell which one a wheel had
    // drawn.
    ASSERT_NE(first, second);
    index = 1;
    tables->LoadRemote();
    // The second pass makes a fresh wheel with no reload after it, which shows that the chosen
    // list is picked up at creation and not only when the tables are loaded.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        SpinPopup& wheel = Wheel();
        EXPECT_EQ(Contents(wheel.spinRewardData), second) << "made again, it still takes the chosen version";
        index = 0;
        tables->LoadRemote();
        EXPECT_EQ(Contents(wheel.spinRewardData), second) << "an open wheel keeps the list it drew";
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowSpin);
        EXPECT_EQ(Contents(wheel.spinRewardData), first) << "drawn again, it shows the new choice";
        index = 1;
        tables->LoadRemote();
        // The close releases the wheel, so the next pass builds a new one. The index is back at 1
        // by then, so that wheel should draw the second list again.
        wheel.OnClickClose();
        Seconds(1);
    }

    // A list that does not fit the wheel is refused, and the wheel keeps its own.
    SpinPopup& wheel = Wheel();
    // Both bad lists start from the first list while the wheel shows the second, so accepting
    // either would change the contents. One has seven gifts for eight slots, the other has eight
    // gifts of which one holds no reward.
    FeatureRateReward seven = tables->tables.spinReward[0];
    seven.gifts.pop_back();
    FeatureRateReward empty = tables->tables.spinReward[0];
    empty.gifts[3].reward.reward.clear();
    wheel.TakeTable(seven);
    wheel.TakeTable(empty);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowSpin);
    EXPECT_EQ(Contents(wheel.spinRewardData), second);
}

TEST_F(Spin, AWheelTornDownWhileItTurnsPaysItsPrizeOnceWithoutAWindow) {
    SpinPopup& wheel = Wheel();
    wheel.OnClickSpin();
    int k = wheel.PrizeDue();
    ASSERT_GE(k, 0);
    // Copied by value, because the slots go away together with the wheel before the payment is
    // checked.
    BrennicRewardData prize = wheel.slots[static_cast<size_t>(k)]->rewards.reward[0];
    Seconds(1);
    // Reads the balance that a prize of the given kind would raise. Kinds without a counter here
    // give -1, and the check on the amount is then skipped.
    auto count = [this](BrennicRewardType kind) {
        switch (kind) {
            case BrennicRewardType::Coin:
                return Inventory().GetCoin();
            case BrennicRewardType::Ticket:
                return Inventory().GetTicket();
            case BrennicRewardType::Unscrew:
                return Inventory().GetBoosterInInventory(BoosterType::Unscrew);
            case BrennicRewardType::Undo:
                return Inventory().GetBoosterInInventory(BoosterType::Undo);
            case BrennicRewardType::AddTime:
                return Inventory().GetBoosterInInventory(BoosterType::MoreTime);
            case BrennicRewardType::Replay:
                return Inventory().GetBoosterInInventory(BoosterType::Replay);
            default:
                return -1;
        }
    };
    int before = count(prize.rewardType);
    // Quitting and destroying can both lead to paying the prize still due, so the two run one
    // after the other. With 100 coins and a prize of 20, the balance must end at 120 and not 140.
    wheel.OnQuit();
    wheel.GetNode().Destroy();
    Frames(2);
    EXPECT_EQ(ear->Asked(Placement::RewardPanel), 0);
    if (before >= 0) EXPECT_EQ(count(prize.rewardType), before + prize.value) << "paid once";
    EXPECT_EQ(SpinPopup::Instance(), nullptr);
}

TEST_F(Spin, AWheelClosedBeforeItsPrizeWindowHandsThePrizeToOneWindowOrPaysItOnceAsItGoes) {
    Tickets(2);
    for (bool windowComes : {true, false}) {
        SCOPED_TRACE(windowComes ? "the window is made" : "torn down before the window is made");
        ear->windows.clear();
        ear->callbacks.clear();
        ear->prizes.clear();
        SpinPopup& wheel = CoinWheel();
        // Follows the wheel without keeping it alive. After the close, only this may be asked
        // about the wheel, since the plain reference no longer points to anything.
        Ref<SpinPopup> alive(&wheel);
        wheel.OnClickSpin();
        int k = wheel.PrizeDue();
        ASSERT_GE(k, 0);
        int prize = wheel.slots[static_cast<size_t>(k)]->rewards.reward[0].value;
        // Read after the press and before the close, so any later change in the balance can only
        // be the prize.
        int coins = Inventory().GetCoin();
        // Lands in the short gap after the wheel has stopped and before it asks for the prize
        // window on its own.
        Seconds(wheel.spinTime + 0.1);
        ASSERT_FALSE(wheel.onSpinning);
        ASSERT_EQ(ear->Asked(Placement::RewardPanel), 0) << "closed before the prize window is asked for";
        // A request to show the wheel now (the daily missions' button) leaves it as it stopped.
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowSpin);
        EXPECT_FALSE(wheel.spinBtn->interactable);
        // A normal showing draws the slots anew, which could put another gift under the pointer
        // than the one about to be paid.
        EXPECT_EQ(wheel.slots[static_cast<size_t>(k)]->rewards.reward[0].value, prize);
        wheel.OnClickClose();
        // The close asks for the window at once instead of waiting out the pause, because the
        // wheel may be gone by the time the pause ends.
        ASSERT_EQ(ear->Asked(Placement::RewardPanel), 1);
        // A copy of the callback, so it can be run again below after the wheel has been released.
        Action made = ear->callbacks.back();
        if (windowComes) {
            made();
            ASSERT_EQ(ear->prizes.size(), 1u);
            EXPECT_EQ(ear->prizes[0].reward[0].value, prize) << "the drawn gift, though the wheel is going";
        } else {
            // A scene change in the frame before the window is made: the wheel goes, the window never comes.
            wheel.GetNode().Destroy();
        }
        Seconds(1);
        EXPECT_FALSE(alive) << "released by its close";
        made();  // a request that outlived its wheel hands nothing on
        EXPECT_EQ(ear->Asked(Placement::RewardPanel), 1) << "the routine's own hand-over asks no second window";
        EXPECT_EQ(ear->prizes.size(), windowComes ? 1u : 0u);
        // The listener only records a gift and pays nothing, so the coins stay as they were when
        // the window came. Without a window the wheel has to pay, for example 30 coins for slot 2,
        // or the prize would be lost.
        EXPECT_EQ(Inventory().GetCoin(), windowComes ? coins : coins + prize) << "the reward window pays, or the wheel";
    }
}

TEST_F(Spin, TheHomeButtonShowsTheTicketsAndTheLevelsToTheNextOneAndItsWheelClosesWithoutAnEventIntro) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(12);
    // Three wins towards a ticket every ten give the text "3/10" and a bar filled to 0.3.
    controller->SetStackLevel(3);
    store->SetInt(SpinController::kFirstSpin, 1);
    Tickets(1);
    Node& canvas = world->Root().AddChild("canvas");
    canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
    canvas.size = {1080, 1920};
    Node& screen = BuildHomeScene(canvas);
    Frames(2);
    HomeUIHandle* home = HomeUIHandle::Instance();
    ASSERT_NE(home, nullptr);
    SpinBtn& button = *screen.Require("btn-spin").Get<SpinBtn>();
    EXPECT_EQ(button.fillText->Value(), "3/10");
    EXPECT_FLOAT_EQ(button.fillBar->fillAmount, 0.3f);
    Node& dot = screen.Require("btn-spin").Require("badge");
    EXPECT_TRUE(dot.ActiveSelf());

    // Kept to show that closing the wheel allows event popups again without moving the home screen
    // on to another step of its popup order.
    HomePopupOrder order = home->homePopupOrder;
    // The press only asks for the spin window and holds back event popups. The listener opens
    // nothing, so the wheel is made by hand afterwards.
    button.OnClick();
    EXPECT_EQ(ear->Asked(Placement::SpinPanel), 1);
    EXPECT_FALSE(HomeUIHandle::canShowEventPopup());
    SpinPopup& wheel = Wheel();
    EXPECT_EQ(home->homeState(), HomeState::Spin);
    SpinOnce(wheel);
    EXPECT_FALSE(dot.ActiveSelf()) << "the last ticket went on the spin";
    wheel.OnClickClose();
    EXPECT_EQ(home->homeState(), HomeState::Home);
    EXPECT_TRUE(HomeUIHandle::canShowEventPopup()) << "the close only re-arms the intro";
    EXPECT_EQ(home->homePopupOrder, order);
}

TEST_F(Spin, OneControllerARunAndItsInstanceIsTheLiveOne) {
    SpinController& second = main->AddChild("again").Add<SpinController>();
    // Watches the second copy's node, whose component reference cannot be used once the node has
    // removed itself.
    Ref<Node> node(&second.GetNode());
    Frames(2);
    EXPECT_FALSE(node) << "a second copy removes itself";
    EXPECT_EQ(SpinController::Instance(), controller);
    controller->GetNode().Destroy();
    Frames(1);
    // The instance must be cleared along with its node, so later callers find null and not a
    // destroyed controller.
    EXPECT_EQ(SpinController::Instance(), nullptr);
}

}  // namespace
}  // namespace cv::test

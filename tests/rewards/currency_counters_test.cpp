/*
 * Checks how the currency counters count up to the amount held, when the action sent with an
 * update runs, and which shop tab a tap asks for. In the counting tests the inventory is changed
 * first, a message then starts the count, and the label is read after some frames. A count takes
 * one second and its action follows a quarter of a second later, so most waits are chosen to fall
 * just before or after 1.25 seconds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rewards/currency_counters.h"
#include "rewards/spin_ticket_label.h"
#include "rewards_fixture.h"

namespace cv {
namespace {

struct Counters : test::RewardsRun {
    // Shared by all the counters of a test, so it adds up the runs of each of them.
    int actions = 0;
    Action Counted() {
        return [this] { ++actions; };
    }

    // A bare counter: a node with its "value" label and a "plus" button.
    template <class T, class... Args>
    T& Make(Args... args) {
        // The label and the button are built before the counter is added, since tests read the
        // counter right after Make with no frame between.
        Node& node = world->Root().AddChild("counter");
        Node& value = node.AddChild("value");
        value.id = "value";
        value.Add<Text>();
        Node& plus = node.AddChild("plus");
        plus.id = "plus";
        plus.Add<Image>();
        plus.Add<Button>();
        return node.Add<T>(args...);
    }
    static std::string Shown(CurrencyCounter& counter) { return counter.text->Value(); }
};

TEST_F(Counters, CountUpInOneSecondThenRunTheActionAQuarterSecondLater) {
    Inventory().AddCoin(100);
    auto& bar = Make<CoinUIBar>();
    EXPECT_EQ(Shown(bar), "100");
    Inventory().AddCoin(50);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinText, Counted());
    std::set<std::string> seen;
    // Each pass reads before it steps, so the first sample is the label right after the message.
    // Fifty coins over sixty frames is about 0.83 a frame, enough for some fifty different
    // numbers; the check for more than 30 leaves room.
    for (int frame = 0; frame < 60; ++frame) {
        seen.insert(Shown(bar));
        Frames(1);
    }
    EXPECT_GT(seen.size(), 30u);  // whole numbers on the way, one a frame
    for (const std::string& text : seen) EXPECT_EQ(text.find('.'), std::string::npos) << text;
    // Makes 62 frames, just over a second: the count has ended and the wait has begun. The next
    // two waits lead to about 1.23 and 1.33 seconds, either side of the moment the action is due.
    Frames(2);
    EXPECT_EQ(Shown(bar), "150");
    EXPECT_EQ(actions, 0);
    Seconds(0.2);
    EXPECT_EQ(actions, 0);
    Seconds(0.1);
    EXPECT_EQ(actions, 1);
    Seconds(2);
    EXPECT_EQ(actions, 1);
    // A finished count moves the start to the new total, so the next one begins at 150.
    EXPECT_EQ(bar.startValue, 150);
}

TEST_F(Counters, APlainRefreshLeavesTheStartSoTheCountJumpsBack) {
    Inventory().AddCoin(100);
    auto& bar = Make<CoinUIBar>();
    Inventory().AddCoin(50);
    // This key writes 150 at once but leaves startValue at 100, so the count sent next begins
    // again from 100.
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinTextNoAction);
    EXPECT_EQ(Shown(bar), "150");
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinText, Counted());
    EXPECT_LE(std::stoi(Shown(bar)), 101);  // the first frame's step from 100
    Seconds(1.4);
    EXPECT_EQ(Shown(bar), "150");
    EXPECT_EQ(actions, 1);
}

TEST_F(Counters, ANewCountReplacesTheRunningOneAndItsAction) {
    auto& bar = Make<CurrencyUIBar>(CurrencyExpense::Ticket);
    Inventory().AddTicket(10);
    int first = 0;
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateTicketText, Action([&first] { ++first; }));
    Seconds(0.5);
    Inventory().AddTicket(10);
    // Sent halfway through the first count. That count's action would have been due 0.75 seconds
    // from here, well within the wait below, so a zero in first shows that it was dropped and not
    // just late.
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateTicketText, Counted());
    Seconds(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Shown(bar), "20");
    // Sent without its action the key reaches no counter.
    Inventory().AddTicket(5);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateTicketText);
    // The inventory holds 25 by now, yet the label has not moved.
    EXPECT_EQ(Shown(bar), "20");
}

TEST_F(Counters, NoChangeStillRunsTheActionAfterTheWait) {
    // Added before the counter exists, so it starts at 3 and has nothing to count. Only the
    // quarter-second wait is left, without the second of counting.
    Inventory().AddSpinTicket(3);
    auto& bar = Make<TicketUIBar>();
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateSpinTicketText, Counted());
    Seconds(0.2);
    EXPECT_EQ(actions, 0);
    Seconds(0.1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Shown(bar), "3");
}

TEST_F(Counters, AHugeTotalStillEndsItsCount) {
    // A step of a few tenths is lost against two billion in single precision, and the count never ends.
    Inventory().AddCoin(2'000'000'000);
    // Near two billion, neighbouring single-precision values are 128 apart, while ten coins over
    // sixty frames is a step of about 0.17.
    auto& bar = Make<CoinUIBar>();
    Inventory().AddCoin(10);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinText, Counted());
    Seconds(1.4);
    EXPECT_EQ(Shown(bar), "2000000010");
    EXPECT_EQ(actions, 1);
}

TEST_F(Counters, EveryActiveCounterRunsTheActionAndADestroyedOneStillDoes) {
    auto& kept = Make<CoinUIBar>();
    auto& gone = Make<CurrencyUIBar>(CurrencyExpense::Coin);
    auto& hidden = Make<CoinUIBar>();
    // Inactive when the message is sent, so it neither counts nor runs the action.
    hidden.GetNode().SetActive(false);
    Inventory().AddCoin(40);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinText, Counted());
    Seconds(0.3);
    // Goes 0.3 seconds into its count, long before its action is due. The total of 2 is one run
    // from kept and one from gone, so whoever waits for the action still gets it.
    gone.GetNode().Destroy();
    Seconds(1.2);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(Shown(kept), "40");
    EXPECT_EQ(Shown(hidden), "0");
}

TEST_F(Counters, ShowingAgainRefreshesOnlyTheGeneralCounter) {
    auto& coins = Make<CoinUIBar>();
    auto& general = Make<CurrencyUIBar>(CurrencyExpense::Coin);
    coins.GetNode().SetActive(false);
    general.GetNode().SetActive(false);
    Inventory().AddCoin(9);
    coins.GetNode().SetActive(true);
    general.GetNode().SetActive(true);
    EXPECT_EQ(Shown(coins), "0");
    EXPECT_EQ(Shown(general), "9");
    // Showing again rewrites the label only; the start of the next count stays at 0.
    EXPECT_EQ(general.startValue, 0);
}

// Hears the shop's requests: which window, and the tab its action asks for.
struct ShopLog : Component {
    std::vector<std::pair<Placement, ShopGroup>> asked;
    ShopGroup tab = ShopGroup::Bundles;
    void Window(Placement placement, Action then) {
        // Runs first because the action sends ShowShopGroup, which sets tab through the method
        // below. Recording before it would store the tab of the previous tap.
        then();
        asked.emplace_back(placement, tab);
    }
    void Tab(ShopGroup group) { tab = group; }
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &ShopLog::Window);
        MessageSystem::StartListening(MessageKey::UI::ShowShopGroup, this, &ShopLog::Tab);
    }
};

TEST_F(Counters, ATapOpensTheShopOnTheCountersTab) {
    auto& shop = world->Root().AddChild("shop").Add<ShopLog>();
    std::vector<CurrencyCounter*> counters = {
        &Make<CoinUIBar>(), &Make<TicketUIBar>(), &Make<CurrencyUIBar>(CurrencyExpense::Coin),
        &Make<CurrencyUIBar>(CurrencyExpense::Ticket), &Make<CurrencyUIBar>(CurrencyExpense::SpinTicket)};
    for (CurrencyCounter* counter : counters) counter->btnClick->Click();
    using P = std::pair<Placement, ShopGroup>;
    // Bundles is also the value tab starts with, but the fourth tap has set it to SkipAds by then,
    // so the last entry must come from a message of its own.
    EXPECT_EQ(shop.asked, (std::vector<P>{{Placement::ShopPanel, ShopGroup::Coin},
                                          {Placement::ShopPanel, ShopGroup::SkipAds},
                                          {Placement::ShopPanel, ShopGroup::Coin},
                                          {Placement::ShopPanel, ShopGroup::SkipAds},
                                          {Placement::ShopPanel, ShopGroup::Bundles}}));
    // A counter that does not lead to the shop leaves its button to others.
    Node& node = world->Root().AddChild("quiet");
    node.AddChild("plus").id = "plus";
    node.FindById("plus")->Add<Image>();
    node.FindById("plus")->Add<Button>();
    // Kept inactive while the counter is added, so that isToShop is already false when the node
    // turns active.
    node.SetActive(false);
    auto& quiet = node.Add<CoinUIBar>();
    quiet.isToShop = false;
    node.SetActive(true);
    quiet.btnClick->Click();
    EXPECT_EQ(shop.asked.size(), 5u);
}

TEST_F(Counters, TheSpinTicketLabelFollowsTheWheelsUpdates) {
    Node& node = world->Root().AddChild("spin-label");
    node.Add<Image>();
    node.Add<Button>();
    node.AddChild("amount").Add<Text>();
    auto& label = node.Add<SpinTicket>();
    EXPECT_EQ(label.amountText->Value(), "0");
    Inventory().AddSpinTicket(4);
    SpinTicketUpdates::Of(*world).updateAc.Emit();
    EXPECT_EQ(label.amountText->Value(), "4");
    // An inactive label misses the update and stays at 4; turning active makes it read the
    // inventory again and show 5.
    node.SetActive(false);
    Inventory().AddSpinTicket(1);
    SpinTicketUpdates::Of(*world).updateAc.Emit();
    EXPECT_EQ(label.amountText->Value(), "4");
    node.SetActive(true);
    EXPECT_EQ(label.amountText->Value(), "5");
    EXPECT_EQ(label.btn->onClick.Count(), 1u);  // bound again, not twice
    // Tickets paid through the grant reach the label with no wheel to pass them on.
    UtilityManager::Receive({BrennicRewardType::SpinTicket, 2});
    EXPECT_EQ(label.amountText->Value(), "7");
    // The inventory goes on to 8 while the label, being inactive, stays at 7.
    node.SetActive(false);
    UtilityManager::Receive({BrennicRewardType::SpinTicket, 1});
    EXPECT_EQ(label.amountText->Value(), "7");
}

}  // namespace
}  // namespace cv

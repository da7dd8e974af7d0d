/*
 * Follows a gift through RewardDelivery from Send until it is paid. Send asks for the reward panel
 * over the message bus and attaches an action; when that action runs, the gift is offered to a
 * reward window. If no window takes it, the action is dropped, or PayUntaken comes first, the
 * delivery pays the gift itself. The Windows component below keeps the actions, so a test decides
 * when each one runs and whether it runs at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "rewards/reward_delivery.h"
#include "rewards_fixture.h"

namespace cv::test {
namespace {

// Stands in for the window manager (keeps each request's action for "next frame") and, when asked, for
// the reward window (keeps the closing action as the real one does until it has paid).
struct Windows : Component {
    std::vector<Action> requests;
    // When false, Show returns before it takes the gift or its closing action, which is how a gift
    // looks when no reward window listens.
    bool rewardWindow = true;
    std::vector<RewardGiftData> shown;
    std::vector<Action> closes;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &Windows::Request);
        MessageSystem::StartListening(MessageKey::Panel::ShowReward, this, &Windows::Show);
    }
    void Request(Placement placement, Action made) {
        if (placement == Placement::RewardPanel) requests.push_back(std::move(made));
    }
    void Show(RewardGiftData gift, Action close) {
        if (!rewardWindow) return;
        shown.push_back(std::move(gift));
        closes.push_back(std::move(close));
    }
};

struct Delivery : RewardsRun {
    Windows* windows = nullptr;
    Delivery() {
        windows = &world->Root().AddChild("windows").Add<Windows>();
        Frames(1);
    }
    static RewardGiftData Coins(int amount) { return RewardGiftData({{BrennicRewardType::Coin, amount, 0}}); }
    int Coin() { return Inventory().GetCoin(); }
};

// Every way a claimed gift can go, and what pays it: the reward window (shown), or the delivery (coins).
TEST_F(Delivery, AGiftIsPaidExactlyOnceWhicheverWayItGoes) {
    enum class Way { WindowTakesIt, NoRewardWindow, RequestDropped, OwnerGoesFirst, OwnerDestroyedFirst };
    struct Case {
        const char* name;
        Way way;
        bool shown;    // a reward window took it (and pays it itself)
        int paidHere;  // paid with no window
    };
    const Case cases[] = {
        {"the window is made and takes it", Way::WindowTakesIt, true, 0},
        {"no reward window listens", Way::NoRewardWindow, false, 50},
        {"the request is dropped by a scene change", Way::RequestDropped, false, 50},
        {"the owner quits before the window is made", Way::OwnerGoesFirst, false, 50},
        {"the owner is gone, having paid, before the window is made", Way::OwnerDestroyedFirst, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows->requests.clear();
        windows->shown.clear();
        windows->closes.clear();
        windows->rewardWindow = c.way != Way::NoRewardWindow;
        // The balance carries over from case to case, so each payment is measured from here.
        int before = Coin();
        // Held in an optional so that a case can destroy the delivery while its action is still
        // kept in requests.
        std::optional<RewardDelivery> delivery(std::in_place, "a test gift");
        delivery->Send(Coins(50));
        ASSERT_EQ(windows->requests.size(), 1u);
        EXPECT_TRUE(delivery->Pending());
        switch (c.way) {
            case Way::WindowTakesIt:
            case Way::NoRewardWindow:
                windows->requests.back()();
                break;
            case Way::RequestDropped:
                // Destroying the action without running it must be enough to pay: nothing else is
                // called before the check that the gift is no longer pending.
                windows->requests.clear();
                break;
            case Way::OwnerGoesFirst:
                delivery->PayUntaken();
                // The 50 coins are already paid, so the late action must neither show the gift nor
                // pay it again.
                windows->requests.back()();
                break;
            case Way::OwnerDestroyedFirst:
                delivery->PayUntaken();
                delivery.reset();
                // The delivery no longer exists here, so the action may not rely on it and has to
                // know by itself that the gift is settled.
                windows->requests.back()();
                break;
        }
        // Whatever is left of it afterwards pays nothing more.
        if (delivery) {
            EXPECT_FALSE(delivery->Pending());
            delivery->PayUntaken();
        }
        windows->requests.clear();
        delivery.reset();
        EXPECT_EQ(windows->shown.size(), c.shown ? 1u : 0u);
        // A window that took the gift adds nothing here, as this one never pays. In the other
        // cases a balance up by 100 would mean a double payment.
        EXPECT_EQ(Coin(), before + c.paidHere);
    }
}

TEST_F(Delivery, EachGiftOnItsWayIsKeptApart) {
    RewardDelivery delivery("a test gift");
    int before = Coin();
    delivery.Send(Coins(10));
    delivery.Send(Coins(20));
    ASSERT_EQ(windows->requests.size(), 2u);
    // The requests are answered out of order. The gift of 20 goes to the window and the gift of 10
    // stays pending, so PayUntaken adds exactly 10.
    windows->requests[1]();
    EXPECT_TRUE(delivery.Pending()) << "the first is still on its way";
    delivery.PayUntaken();
    ASSERT_EQ(windows->shown.size(), 1u);
    EXPECT_EQ(windows->shown[0].reward[0].value, 20);
    EXPECT_EQ(Coin(), before + 10);
    windows->requests[0]();
    EXPECT_EQ(windows->shown.size(), 1u) << "a gift paid without a window is not shown later";
}

}  // namespace
}  // namespace cv::test

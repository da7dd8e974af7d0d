/*
 * Drives the reward windows through simulated frames and checks what is paid, how often, and when
 * the action runs. A bundle enters through Setup or a message, can be closed only after a delay,
 * is paid at the close, and fades within 0.6 s before the window is released or shows a waiting
 * bundle. A video can double the bundle or add a bonus unit, and its answer may come before the
 * close, during the fade or after it. The order of Seconds, clicks and OnRewardedAd in a test
 * chooses which of these is tried.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "rewards/gift_group.h"
#include "rewards/multi_reward_popup.h"
#include "rewards/reward_ui.h"
#include "rewards_fixture.h"
#include "services/ads/master_ads_controller.h"
#include "services/root/master_control.h"

namespace cv::test {
namespace {

// The reward windows over a run with the services root, whose video answers when the test says so
// (or at once in the test build).
struct RewardWindows : RewardsRun {
    MasterControl* ads = nullptr;
    int actions = 0;

    // AdsProduction leaves a video unanswered until the test calls OnRewardedAd; Unlock pays at
    // once. The ads controller is in place before MasterControl is added.
    void Services(MasterControlState state) {
        Node& services = world->Root().AddChild("MasterControl");
        services.AddChild("MasterAdsController").Add<MasterAdsController>();
        ads = &services.Add<MasterControl>(state);
        Frames(1);
    }
    // A window as the window manager makes it for a request.
    RewardUI& Made() {
        Node& node = Layouts::Instantiate("rewards/reward_window", world->Root());
        RewardUI& window = node.Add<RewardUI>();
        // Marks the window as made for a request: it may take a ShowReward message, and its node
        // goes after the last fade.
        window.releaseOnHide = true;
        Frames(1);
        return window;
    }
    Action Count() {
        return [this] { ++actions; };
    }
    int Coins() { return Inventory().GetCoin(); }
    // Tickets and boosters together: where a random bonus unit lands.
    int Units() {
        // The bonus draws its kind at random, so only the sum can be predicted: it grows by one
        // whichever kind comes.
        int units = Inventory().GetTicket();
        for (BoosterType kind : {BoosterType::MoreTime, BoosterType::Unscrew, BoosterType::Undo, BoosterType::Replay})
            units += Inventory().GetBoosterInInventory(kind);
        return units;
    }
    static RewardGiftData Gift(int coins, GiftHolder holder = GiftHolder::None, bool x2 = false) {
        RewardGiftData gift({{BrennicRewardType::Coin, coins, 0}});
        gift.giftHolder = holder;
        gift.allowX2 = x2;
        return gift;
    }
    static std::string Claim(RewardUI& window) { return window.claimTxt ? window.claimTxt->Value() : ""; }
};

TEST_F(RewardWindows, TheWindowClosesOnlyOnceItMayAndThenGrantsOnceAndRunsTheActionOnce) {
    struct Case {
        GiftHolder holder;
        bool x2;
        double opensAfter;
        const char* claim;
    };
    // The wait is 1.5 s, plus 1 s for a holder and 1 s for the doubling offer: the box with
    // doubling needs 1.5 + 1 + 1 = 3.5.
    for (Case c :
         {Case{GiftHolder::None, false, 1.5, "Tap to claim"}, Case{GiftHolder::None, true, 2.5, "No, thanks"},
          Case{GiftHolder::Chest, false, 2.5, "Tap to claim"}, Case{GiftHolder::Box, true, 3.5, "No, thanks"}}) {
        SCOPED_TRACE(c.claim + std::string(" after ") + std::to_string(c.opensAfter));
        RewardUI& window = Made();
        // Turns false once the node is destroyed, so it can still be asked when the window
        // reference is dead.
        Ref<Node> node(&window.GetNode());
        int coins = Coins();
        actions = 0;
        window.Setup(Gift(40, c.holder, c.x2), Count());
        EXPECT_EQ(Claim(window), c.claim);
        // With a limit of 1.5 s this ends at 1.4 and the next step at 1.6, one click on each side.
        Seconds(c.opensAfter - 0.1);
        window.OnClickClose();
        EXPECT_EQ(Coins(), coins) << "closed too soon";
        Seconds(0.2);
        window.OnClickClose();
        // The fade has begun; this click must neither pay nor run the action again.
        window.OnClickClose();
        EXPECT_EQ(Coins(), coins + 40);
        EXPECT_EQ(actions, 1);
        Seconds(0.6);
        EXPECT_FALSE(node) << "released after its fade";
        EXPECT_EQ(actions, 1);
    }
}

TEST_F(RewardWindows, AWindowTornDownUnclosedPaysItsBundleOnceWithoutTheBonusOrTheAction) {
    RewardUI& window = Made();
    RewardGiftData gift = Gift(70);
    gift.hasGiftRandom = true;
    gift.reward.push_back({BrennicRewardType::Ticket, 2, 0});
    window.Setup(gift, Count());
    window.Setup(Gift(5), Count());  // waits behind the first
    // Too short for a close, so the payment below comes from the teardown: 70 on show plus 5
    // waiting makes 75.
    Seconds(0.5);
    window.GetNode().Destroy();
    Frames(2);
    EXPECT_EQ(Coins(), 75);
    EXPECT_EQ(Inventory().GetTicket(), 2) << "the bonus unit is not part of the bundle";
    EXPECT_EQ(actions, 0);
}

TEST_F(RewardWindows, OnlyTheWindowMadeForARequestTakesItAndADirectSetupWaitsForTheClose) {
    RewardUI& busy = Made();
    busy.Setup(Gift(10), Count());
    Node& placedNode = Layouts::Instantiate("rewards/reward_window", world->Root());
    // Set up like the others except that releaseOnHide is not set, which is what keeps it from
    // taking the message.
    RewardUI& placed = placedNode.Add<RewardUI>();  // in a scene: set up directly only
    RewardUI& fresh = Made();
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowReward, Gift(200), Count());
    EXPECT_EQ(busy.rewardGiftData.reward.front().value, 10);
    EXPECT_FALSE(placed.InUse());
    EXPECT_TRUE(fresh.InUse());
    EXPECT_EQ(fresh.rewardGiftData.reward.front().value, 200);
    // A second request finds no window made for it.
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowReward, Gift(999), Count());
    EXPECT_EQ(fresh.rewardGiftData.reward.front().value, 200);

    // A direct setup on the busy window: its bundle waits, and shows once the first has closed.
    busy.Setup(Gift(30), Count());
    EXPECT_EQ(busy.Waiting(), 1u);
    Seconds(1.6);
    busy.OnClickClose();
    EXPECT_EQ(Coins(), 10);
    Seconds(0.6);
    // releaseOnHide does not end the window here, because a bundle still waits.
    ASSERT_TRUE(busy.InUse());
    EXPECT_EQ(busy.rewardGiftData.reward.front().value, 30);
    Seconds(1.6);
    busy.OnClickClose();
    Seconds(0.6);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(actions, 2);
}

TEST_F(RewardWindows, AVideoThatPaysWhileTheWindowClosesAddsOnlyItsOwnShare) {
    Services(MasterControlState::AdsProduction);
    RewardUI& window = Made();
    RewardGiftData gift = Gift(50, GiftHolder::None, true);
    gift.hasGiftRandom = true;
    window.Setup(gift, Count());
    window.OnClickX2();  // the video is still playing
    Seconds(2.6);
    window.OnClickClose();
    EXPECT_EQ(Coins(), 50);
    // The close has paid 50 and run the action, so the answer adds one more 50 and leaves the
    // action alone.
    ads->OnRewardedAd();  // it pays during the fade
    EXPECT_EQ(Coins(), 100) << "only the second copy";
    EXPECT_EQ(actions, 1);
    int units = Units();
    // Still within the fade. This video is for the bonus: one unit, no coins.
    window.OnClaimMore();
    ads->OnRewardedAd();
    EXPECT_EQ(Coins(), 100) << "the bonus alone";
    EXPECT_EQ(Units(), units + 1);
    Seconds(0.6);
    EXPECT_EQ(actions, 1);
}

TEST_F(RewardWindows, AVideoThatPaysAfterTheFadeStillPaysItsOwnBundleAndLeavesTheNextAlone) {
    Services(MasterControlState::AdsProduction);
    RewardUI& window = Made();
    window.Setup(Gift(50, GiftHolder::None, true), Count());
    window.Setup(Gift(7), Count());  // waits for the first to close
    window.OnClickX2();
    Seconds(2.6);
    window.OnClickClose();
    Seconds(0.6);  // faded: the same window now shows the second bundle
    ASSERT_TRUE(window.InUse());
    EXPECT_EQ(Coins(), 50);
    // The answer belongs to the bundle that was on show when the video was asked for: 50 + 50, not
    // 50 + 7.
    ads->OnRewardedAd();
    EXPECT_EQ(Coins(), 100) << "the first bundle's second copy, not the second bundle";
    EXPECT_TRUE(window.InUse()) << "the second bundle stays on show";
    Seconds(2);
    window.OnClickClose();
    Seconds(0.6);
    EXPECT_EQ(Coins(), 107);
    EXPECT_EQ(actions, 2);

    // A window already gone: its video still pays the copy, and the bonus.
    RewardUI& gone = Made();
    RewardGiftData gift = Gift(10, GiftHolder::None, true);
    gone.Setup(gift, Count());
    gone.OnClickX2();
    Seconds(2.6);
    gone.OnClickClose();
    // The node is released here, so the reference must not be used again; the answer arrives
    // through ads alone. The close made 107 + 10 = 117, and the copy makes 127.
    Seconds(0.6);
    Frames(1);
    EXPECT_EQ(Coins(), 117);
    ads->OnRewardedAd();
    EXPECT_EQ(Coins(), 127);
    EXPECT_EQ(actions, 3);
}

TEST_F(RewardWindows, DoublingGrantsTwiceAndABonusBeforeTheCloseKeepsTheWindowOpen) {
    Services(MasterControlState::Unlock);  // the test build: videos pay at once
    RewardUI& doubled = Made();
    doubled.Setup(Gift(25, GiftHolder::Chest, true), Count());
    // Pays 25 twice and runs the action at once, though a chest with doubling holds a plain close
    // back for 3.5 s.
    doubled.OnClickX2();  // works before it may close
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(events.empty()) << "no event in the test build";

    RewardUI& bonus = Made();
    RewardGiftData gift = Gift(10);
    gift.hasGiftRandom = true;
    bonus.Setup(gift, Count());
    EXPECT_EQ(Claim(bonus), "No, later");
    bonus.OnClaimMore();
    // Each call adds a unit, but the bundle's 10 coins wait for the close, so Coins stays at 50.
    bonus.OnClaimMore();
    EXPECT_TRUE(bonus.InUse()) << "it cannot close yet";
    EXPECT_EQ(Coins(), 50);
    Seconds(1.6);
    // Past 1.5 s the third video adds its unit and also closes the window, which pays the 10.
    // InUse turns false at that moment, before the fade is over.
    bonus.OnClaimMore();
    EXPECT_FALSE(bonus.InUse());
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(Units(), 3);
}

TEST_F(RewardWindows, TheRowScalesByItsCountAndShowsAmountsByKind) {
    RewardUI& window = Made();
    RewardGiftData three({{BrennicRewardType::Coin, 120, 0},
                          {BrennicRewardType::UnlimitedLife, 30, 0},
                          {BrennicRewardType::SkinScrew, 1, 2}});
    window.Setup(three, {});
    GiftGroup& row = *window.currentGiftGroup;
    EXPECT_FLOAT_EQ(row.targetScale, 0.9f);
    EXPECT_EQ(row.quantityFontSize, 100);
    // Six slots serve three entries: slot 3 is hidden, and the skin in slot 2 hides its amount.
    ASSERT_EQ(row.giftItems.size(), 6u);
    EXPECT_EQ(row.giftItems[0]->detail->Value(), "120");
    EXPECT_EQ(row.giftItems[1]->detail->Value(), "30m");
    EXPECT_FALSE(row.giftItems[2]->detail->GetNode().ActiveSelf());
    EXPECT_FALSE(row.giftItems[3]->GetNode().ActiveSelf());
    window.Setup(Gift(1), {});  // waits: one bundle at a time
    EXPECT_EQ(GiftItem::AmountText({BrennicRewardType::Undo, 2, 0}), "x2");
}

TEST_F(RewardWindows, TheMultiRewardWindowWaitsTwoSecondsAndPaysOnceHoweverItEnds) {
    MultiRewardPopup& popup = MultiRewardPopup::Place(world->Root());
    Frames(1);
    RewardAmounts haul{{BrennicRewardType::Coin, 300}, {BrennicRewardType::Ticket, 2}};
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMultiReward, haul, Count(), true);
    ASSERT_TRUE(popup.InUse());
    EXPECT_TRUE(popup.msg->ActiveSelf());
    // This click comes at 1.9 s and the next at 2.1 s, around the limit of 2 s.
    Seconds(1.9);
    popup.OnClickClose();
    EXPECT_EQ(Coins(), 0);
    Seconds(0.2);
    popup.OnClickClose();
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Inventory().GetTicket(), 2);
    EXPECT_EQ(actions, 1);
    // Lets the fade end so that the popup can take a new haul; unlike the windows from Made, its
    // node stays.
    Seconds(0.6);
    // It stays in the scene and opens again; torn down before it closes, it still pays, without the action.
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMultiReward, haul, Count(), false);
    ASSERT_TRUE(popup.InUse());
    popup.GetNode().Destroy();
    Frames(2);
    EXPECT_EQ(Coins(), 600);
    EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace cv::test

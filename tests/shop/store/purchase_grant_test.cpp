/*
 * Checks what a completed purchase adds to the player's save, and which source grants it. Pressing
 * buy leaves one pending action on the manager, and a completion uses that action only if its
 * product belongs to the pressed pack and the view still holds its entry. Otherwise the catalogue
 * entry for the product is granted directly. Either way the action is cleared, so each completion
 * grants at most once. The tests read the result from coins, boosters, saved flags and the
 * recorded events.
 */
#include <gtest/gtest.h>

#include "core/prefs/key_utils.h"
#include "core/prefs/pref_info.h"
#include "core/save/player_flash_sale_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/save/player_starter_data.h"
#include "store_fixture.h"

namespace cv {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

class PurchaseGrant : public test::ShopRun {};

TEST_F(PurchaseGrant, TheLastPressedViewGrantsItsPackWhenItsProductCompletes) {
    ShopPack& time = View(ShopType::Time);
    ShopPack& screw = View(ShopType::Screw);
    time.OnClickBuy();
    // There is one pending action, so this press replaces the one before it. Only the screw pack
    // may be granted, which is why the time booster stays at 0.
    screw.OnClickBuy();
    Complete("tallowmere_screwextraction");
    EXPECT_EQ(Boosters(BoosterType::Unscrew), 5);
    EXPECT_EQ(Boosters(BoosterType::MoreTime), 0);
    EXPECT_EQ(Inventory().GetCoin(), 1000);
    // The level is written as three digits, and the screw pack's word has no underscore before it.
    EXPECT_EQ(events, (Events{"Purchase_Bundle_ScrewEx", "Purchase_Bundle_ScrewEx005"}));
    EXPECT_FALSE(manager->buyCompletedAction);
}

TEST_F(PurchaseGrant, AnotherProductGrantsItsOwnCatalogueEntryOnceAndNotThePressedPack) {
    ShopPack& time = View(ShopType::Time);
    time.OnClickBuy();
    Complete("tallowmere_screwextraction");
    EXPECT_EQ(Boosters(BoosterType::MoreTime), 0);
    EXPECT_EQ(Boosters(BoosterType::Unscrew), 5);
    EXPECT_EQ(Inventory().GetCoin(), 1000);
    // The pressed view is no longer pending: its product completing later grants its entry once.
    EXPECT_FALSE(manager->buyCompletedAction);
    // This grant comes from the catalogue, as no press is pending. One more pack makes 1000 + 1000
    // coins and 5 boosters; a leftover action granting as well would give more.
    Complete("tallowmere_timebonus");
    EXPECT_EQ(Boosters(BoosterType::MoreTime), 5);
    EXPECT_EQ(Inventory().GetCoin(), 2000);
}

TEST_F(PurchaseGrant, AViewClosedBeforeTheCompletionLeavesTheGrantToTheCatalogue) {
    ShopPack& time = View(ShopType::Time);
    time.OnClickBuy();
    // The pending action now refers to a view that is gone. The frame lets the removal take
    // effect, and the completion must then manage without touching the view.
    time.GetNode().Destroy();
    Frames(1);
    Complete("tallowmere_timebonus");
    EXPECT_EQ(Boosters(BoosterType::MoreTime), 5);
    EXPECT_EQ(Inventory().GetCoin(), 1000);
    EXPECT_EQ(events, (Events{"Purchase_Bundle_TimeBonus", "Purchase_Bundle_TimeBonus_005"}));

    // A view that was emptied after its press (loaded again with no entry) cannot grant: the
    // catalogue does, once.
    ShopPack& emptied = View(ShopType::Time);
    emptied.OnClickBuy();
    emptied.LoadData(nullptr, {});
    Complete("tallowmere_timebonus");
    // The totals run on from the first half: 5 + 5 boosters and 1000 + 1000 coins, so the second
    // completion granted exactly one pack.
    EXPECT_EQ(Boosters(BoosterType::MoreTime), 10);
    EXPECT_EQ(Inventory().GetCoin(), 2000);
}

TEST_F(PurchaseGrant, AProductWithNoPackGrantsNothing) {
    ShopPack& time = View(ShopType::Time);
    time.OnClickBuy();
    // A product without a pack must not fall back to the pressed one. The press is used up all the
    // same, so a later completion cannot pick it up.
    Complete("tallowmere_masterpass");
    Complete("");
    EXPECT_EQ(Inventory().GetCoin(), 0);
    EXPECT_EQ(Boosters(BoosterType::MoreTime), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(manager->buyCompletedAction);
}

TEST_F(PurchaseGrant, AViewWithNothingLoadedIsNeverPending) {
    // Built by hand and not through View, so that no catalogue entry is loaded. A press on such a
    // view must leave no action, since it would have nothing to grant.
    Node& node = world->Root().AddChild("empty");
    ShopPack& empty = node.Add<ShopPack>(ShopType::Time, 0, PackPosition::Shop);
    empty.OnClickBuy();
    EXPECT_FALSE(manager->buyCompletedAction);
    empty.LoadData(nullptr, {});
    empty.OnClickBuy();
    EXPECT_FALSE(manager->buyCompletedAction);
}

TEST_F(PurchaseGrant, TheSpecialOfferRemovesAdsHidesItselfAndStaysHidden) {
    int done = 0;
    // The booster popup position adds its own event ahead of the two purchase events. The callback
    // counts its calls, to show that it runs once.
    ShopPack& special = View(ShopType::Special, PackPosition::BoosterPopup, 1, [&done] { ++done; });
    special.OnClickBuy();
    Complete("tallowmere_specialoffer");
    EXPECT_EQ(store->GetInt(KeyUtils::PlayerBuySpecailOffer), 1);
    EXPECT_FALSE(PrefInfo::IsUsingAd());
    EXPECT_EQ(store->GetInt("OpenAd", 1), 0);
    EXPECT_FALSE(special.GetNode().ActiveSelf());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Inventory().GetCoin(), 2000);
    EXPECT_EQ(Boosters(BoosterType::Replay), 2);
    EXPECT_EQ(events, (Events{"Popup_SpecialOffer_Buy", "Purchase_SpecialOffer", "Purchase_SpecialOffer_005"}));

    ShopPack& again = View(ShopType::Special);
    EXPECT_FALSE(again.GetNode().ActiveSelf());
    // The new view is hidden and also left without an entry, so pressing it could not start a
    // purchase.
    EXPECT_FALSE(again.shopData);
    // Ads are gone, so ad removal is not sold again either.
    EXPECT_FALSE(View(ShopType::NoAds).GetNode().ActiveSelf());
    // An ordinary bundle still shows, so the hidden views above are due to the purchase and not to
    // a fault in how views are made.
    EXPECT_TRUE(View(ShopType::Master).GetNode().ActiveSelf());
}

TEST_F(PurchaseGrant, OneTimeFlagsAndTheFlashSaleEndAlsoComeWithoutAView) {
    DataPlayer::GetModule<PlayerStarterData>().ReNewTime();
    DataPlayer::GetModule<PlayerFlashSaleData>().SetTimeCountDownPack(60);
    // Both countdowns must be running beforehand, or finding them stopped afterwards would show
    // nothing.
    ASSERT_TRUE(DataPlayer::GetModule<PlayerStarterData>().IsHaveCountDownPack());
    ASSERT_TRUE(DataPlayer::GetModule<PlayerFlashSaleData>().IsHaveCountDownPack());
    // Completed with no press at all, so the flags and the end of each countdown have to be
    // handled on the catalogue path too, not only inside a view.
    Complete("tallowmere_bundle_starter");
    Complete("tallowmere_flashsale");
    EXPECT_EQ(store->GetInt(KeyUtils::PlayerBuyStarterPack), 1);
    EXPECT_FALSE(DataPlayer::GetModule<PlayerStarterData>().IsHaveCountDownPack());
    EXPECT_FALSE(DataPlayer::GetModule<PlayerFlashSaleData>().IsHaveCountDownPack());
    EXPECT_FALSE(View(ShopType::Starter).GetNode().ActiveSelf());
    // The starter's hour of unlimited lives runs from now.
    EXPECT_TRUE(DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing());
}

TEST_F(PurchaseGrant, UnlimitedLivesAddToARunningPeriod) {
    auto& lives = DataPlayer::GetModule<PlayerLiveOfferData>();
    lives.AddMoreTimeUnlimitLive(30);
    // Measured before the purchase so that only the added time is compared. Restarting the period
    // from now would drop what was left of it, and the difference would fall short of 120 minutes.
    // The exact match needs both readings to be taken at the same clock time.
    SaveTime before = lives.GetTimeRemaining();
    ShopPack& trainee = View(ShopType::Trainee);
    trainee.OnClickBuy();
    Complete("tallowmere_bundle_trainee");
    EXPECT_EQ(lives.GetTimeRemaining() - before, 120min);
    EXPECT_EQ(Inventory().GetTicket(), 5);
}

}  // namespace
}  // namespace cv

/*
 * Follows a store purchase from its completion to the grant, and checks what survives when that
 * path is interrupted. A completion during loading is held, then handed to the grant hook; ad
 * removal, the paying-player flag and the attribution report follow from the same completion. A
 * separate saved list keeps paid purchases until they are finished, so a failed grant or a restart
 * does not lose them. The fixtures replace the attribution service and the grant hooks with
 * recorders, so no real pack is granted here.
 */
#include <gtest/gtest.h>

#include "../../services/ads/ads_fixture.h"
#include "core/prefs/pref_info.h"
#include "services/attribution/attribution_service.h"
#include "services/store/purchase_links.h"
#include "services/store/undelivered_purchases.h"
#include "store_fixture.h"

namespace cv {
namespace {

struct RecordingAttribution : AttributionService {
    std::vector<std::pair<std::string, std::optional<AttributionRevenue>>> sent;
    void Start(std::string_view) override {}
    void TrackEvent(std::string_view token, std::optional<AttributionRevenue> revenue) override {
        // The token is copied into a string because the view passed in may not outlive the call.
        sent.emplace_back(std::string(token), revenue);
    }
    void TrackAdRevenue(std::string_view, const AttributionRevenue&) override {}
};

// The services root as the store's completion reaches it, with the shop's grant recorded.
class PurchaseCompletion : public test::AdsRun {
protected:
    PurchaseCompletion() {
        auto attribution = std::make_unique<RecordingAttribution>();
        // Taken before the move, which leaves the local pointer empty. The links own the recorder
        // from then on, and `sent` only observes it.
        sent = attribution.get();
        Links().attribution = std::move(attribution);
        PurchaseLinks& links = PurchaseLinks::Current();
        // The hooks capture the fixture, so they are valid only while it lives. They are called at
        // each completion, which lets a later test swap in one that throws.
        links.rewardIAPPack = [this](const StoreProduct& product) { granted.push_back(product.storeId); };
        links.rewardFreeSaleIAP = [this] { ++saleSlots; };
        Build(MasterControlState::AdsProduction);
    }
    static StoreProduct Product(std::string id) { return {std::move(id), 2.99, "EUR"}; }

    RecordingAttribution* sent = nullptr;
    std::vector<std::string> granted;
    int saleSlots = 0;
};

TEST_F(PurchaseCompletion, APurchaseUnderTheLoadingScreenIsHeldAndGrantedOnceItIsDone) {
    game->isLoadingCompleted = false;
    root->OnPurchased(Product("tallowmere_timebonus"));
    root->OnPurchased(Product("tallowmere_removeads"));
    Frames(1);
    EXPECT_TRUE(granted.empty());
    // Holding a purchase has to delay its side effects too: the player is not yet marked as
    // paying, and ads stay on.
    EXPECT_EQ(store.GetInt("UserIAP"), 0);
    EXPECT_TRUE(PrefInfo::IsUsingAd());
    game->isLoadingCompleted = true;
    Frames(0.1);
    // No buy press was made in this run, and both still grant, in the order they came.
    EXPECT_FALSE(root->IsInteractIAP);
    EXPECT_EQ(granted, (std::vector<std::string>{"tallowmere_timebonus", "tallowmere_removeads"}));
    // Two purchases leave this at 1, so it is a flag and not a count.
    EXPECT_EQ(store.GetInt("UserIAP"), 1);
    EXPECT_FALSE(PrefInfo::IsUsingAd());
    // The default of 1 makes a missing key fail, so the completion must have written the 0. The
    // grant hook only records, so the ad switches are changed outside it.
    EXPECT_EQ(store.GetInt("OpenAd", 1), 0);
    Frames(1);
    // More frames must not grant the held purchases a second time.
    EXPECT_EQ(granted.size(), 2u);
}

TEST_F(PurchaseCompletion, CompletionsInsideOneAndAHalfSecondsReportOnceAndEachGrants) {
    root->OnPurchased(Product("tallowmere_flashsale"));
    root->OnPurchased(Product("tallowmere_bundle_master"));
    EXPECT_EQ(granted.size(), 2u);
    // Only the flash sale product calls the sale hook; the master bundle completed beside it does
    // not.
    EXPECT_EQ(saleSlots, 1);
    ASSERT_EQ(sent->sent.size(), 1u);
    // No token in the identifier table: the fallback, with the price and its currency.
    EXPECT_EQ(sent->sent[0].first, "applovin_max_sdk");
    ASSERT_TRUE(sent->sent[0].second);
    EXPECT_NEAR(sent->sent[0].second->amount, 2.99, 1e-5);
    EXPECT_EQ(sent->sent[0].second->currency, "EUR");
    // Steps past the 1.5 second window, so the next completion is reported again. With a token now
    // set, the fallback name is no longer used.
    Frames(1.6);
    root->attribution.adjustIAP = "iap-token";
    root->OnPurchased(Product("tallowmere_coin_box"));
    ASSERT_EQ(sent->sent.size(), 2u);
    EXPECT_EQ(sent->sent[1].first, "iap-token");
}

TEST_F(PurchaseCompletion, AGrantThatFailsStaysWithTheStore) {
    UndeliveredPurchases waiting(store);
    int number = waiting.Add("tallowmere_timebonus");
    // Delivered first because only a delivered purchase can be finished. Without this step the
    // record would stay in any case, and the test would prove nothing about the failed grant.
    waiting.Deliver(number);
    PurchaseLinks::Current().rewardIAPPack = [](const StoreProduct&) { throw std::runtime_error("save full"); };
    root->OnPurchased(Product("tallowmere_timebonus"));
    // The exception must not leave OnPurchased, and a purchase that was not granted must not be
    // reported as revenue.
    EXPECT_TRUE(sent->sent.empty());
    // Read through a new object, so the check sees what was saved and not what `waiting`
    // remembers.
    EXPECT_EQ(UndeliveredPurchases(store).Products(), (std::vector<std::string>{"tallowmere_timebonus"}));
}

class Undelivered : public test::SaveRun {};

TEST_F(Undelivered, APaidPurchaseWaitsAcrossStartsUntilItIsFinishedOnce) {
    {
        // The inner scope ends this object before the restart, so only saved data reaches the next
        // one. Equal products are separate purchases and both must be kept.
        UndeliveredPurchases orders(*store);
        orders.Add("tallowmere_coin_box");
        orders.Add("tallowmere_coin_box");
        orders.Add("tallowmere_removeads");
    }
    Restart();
    UndeliveredPurchases orders(*store);
    EXPECT_EQ(orders.Products(),
              (std::vector<std::string>{"tallowmere_coin_box", "tallowmere_coin_box", "tallowmere_removeads"}));
    std::vector<int> waiting = orders.Waiting();
    ASSERT_EQ(waiting.size(), 3u);
    // Not granted before it is delivered, and delivered once a run.
    EXPECT_FALSE(orders.Finish("tallowmere_coin_box"));
    EXPECT_EQ(orders.Deliver(waiting[0]), "tallowmere_coin_box");
    // A number can be delivered once per run; asking again gives nothing, which prevents a second
    // grant.
    EXPECT_EQ(orders.Deliver(waiting[0]), std::nullopt);
    EXPECT_TRUE(orders.Finish("tallowmere_coin_box"));
    // The other coin box is still waiting but was never delivered, so finishing by product id must
    // not remove it.
    EXPECT_FALSE(orders.Finish("tallowmere_coin_box"));
    Restart();
    EXPECT_EQ(UndeliveredPurchases(*store).Products(),
              (std::vector<std::string>{"tallowmere_coin_box", "tallowmere_removeads"}));
}

TEST_F(Undelivered, ADamagedListDeliversNothingAndLosesNothingElse) {
    // The number and the empty id are skipped one by one while the valid id stays. Text that is
    // not JSON at all gives an empty list and no exception.
    store->SetString(UndeliveredPurchases::kKey, R"(["tallowmere_coin_box", 7, ""])");
    EXPECT_EQ(UndeliveredPurchases(*store).Products(), (std::vector<std::string>{"tallowmere_coin_box"}));
    store->SetString(UndeliveredPurchases::kKey, "{not json");
    UndeliveredPurchases orders(*store);
    EXPECT_TRUE(orders.Waiting().empty());
}

}  // namespace
}  // namespace cv

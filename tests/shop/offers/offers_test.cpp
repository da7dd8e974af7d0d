/*
 * Drives the offer windows, the flash-sale button and the purchase path through the message bus,
 * as the game does, and checks what is shown, logged, saved and granted. Each test opens a window,
 * triggers the message that picks its pack, runs some frames and then looks at the nodes. The
 * sale's state lives in the saved player data, so the window, Home's button and a grant all have
 * to agree on it. Time moves only when a test calls Frames or Pass, which makes the countdown
 * values exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "../../home/screens_fixture.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_flash_sale_data.h"
#include "core/save/player_inventory_data.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shop/offers/flash_sale.h"
#include "shop/offers/flash_sale_pack.h"
#include "shop/offers/iap_pack_popup.h"
#include "shop/offers/offer_clock.h"
#include "shop/offers/offer_shop_pack.h"
#include "shop/offers/pack_slot.h"
#include "shop/offers/remove_ads_popup.h"
#include "shop/screens/free_sale_popup.h"
#include "shop/store/game_purchasing_manager.h"

namespace cv::test {

namespace {

struct OffersRun : ScreensRun {
    IAPPackPopup& OpenPacks() { return Open<IAPPackPopup>("shop/iap_pack"); }
    // The one pack the window shows, or none.
    static PackSlot* Shown(const IAPPackPopup& popup) {
        // Walks all the slots rather than stopping at the first active one, so a second active
        // pack fails the test. Returns null when none is active, so callers assert on it before
        // use.
        PackSlot* shown = nullptr;
        for (PackSlot* pack : popup.shopPacks) {
            if (!pack->GetNode().ActiveSelf()) continue;
            EXPECT_EQ(shown, nullptr) << "two packs at once";
            shown = pack;
        }
        return shown;
    }
    PlayerFlashSaleData& Sale() { return DataPlayer::GetModule<PlayerFlashSaleData>(); }
};

}  // namespace

TEST(OfferClock, ReadsAsTheCountDownsShowIt) {
    using namespace std::chrono;
    // Thirty hours and twenty minutes is one day and six hours, and the day form drops the
    // minutes. Exactly 86400 seconds still takes the clock form, where the hours wrap to 00.
    // Fractions are cut, not rounded (86399.6 gives 86399), and a negative span reads as zero.
    struct Case {
        double seconds;
        std::string starter, sale;
    } cases[] = {
        {duration<double>(hours{30} + minutes{20}).count(), "1d 6h", "109200s"},
        {duration<double>(hours{10} + minutes{5} + seconds{3}).count(), "10:05:03", "36303s"},
        {86400, "00:00:00", "86400s"},
        {86399.6, "23:59:59", "86399s"},
        {-4, "00:00:00", "0s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OfferClock::StarterSpan(c.seconds), c.starter) << c.seconds;
        EXPECT_EQ(OfferClock::Seconds(c.seconds), c.sale) << c.seconds;
    }
}

TEST_F(OffersRun, AChosenPackThatMayNotBeOfferedFallsBackToTheFourth) {
    IAPPackPopup& popup = OpenPacks();
    // The checks below index into the list, so too short a list has to stop the test here. They
    // also pin the order of the packs, because ShowCustomIAPPack chooses one by its index.
    ASSERT_GE(popup.shopPacks.size(), 5u);
    EXPECT_EQ(popup.shopPacks[0]->shopType, ShopType::Special);
    EXPECT_EQ(popup.shopPacks[1]->shopType, ShopType::Starter);
    EXPECT_EQ(popup.shopPacks[2]->shopType, ShopType::Master);
    EXPECT_EQ(popup.shopPacks.back()->shopType, ShopType::FlashSale);

    // Index 2 is the Master pack checked above; nothing rules it out, so it is shown as asked.
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowCustomIAPPack, 2);
    Frames(2);
    ASSERT_NE(Shown(popup), nullptr);
    EXPECT_EQ(Shown(popup)->shopType, ShopType::Master);
    EXPECT_EQ(events.back(), "Popup_Bundle_Master_Show");
    // The window is destroyed before another opens, so that the next message reaches just one.
    popup.GetNode().Destroy();
    Frames(1);

    // The special offer bought, the starter window over: both ask land on the fallback.
    store->SetInt(KeyUtils::PlayerBuySpecailOffer, 1);
    store->SetInt(KeyUtils::PlayerBuyStarterPack, 1);
    // Indexes 0 and 1 are the Special and Starter packs just marked as bought. The expected pack
    // is found through kChosenFallback, while the event name shows which bundle that is.
    for (int chosen : {0, 1}) {
        IAPPackPopup& again = OpenPacks();
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowCustomIAPPack, chosen, Action());
        Frames(2);
        ASSERT_NE(Shown(again), nullptr) << chosen;
        EXPECT_EQ(Shown(again)->shopType, again.shopPacks[IAPPackPopup::kChosenFallback]->shopType);
        EXPECT_EQ(events.back(), "Popup_Bundle_Trainee_Show");
        again.GetNode().Destroy();
        Frames(1);
    }
}

TEST_F(OffersRun, TheCloseButtonsComeInLate) {
    IAPPackPopup& popup = OpenPacks();
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowCustomIAPPack, 2);
    Frames(2);
    ASSERT_NE(popup.btnClose, nullptr);
    EXPECT_FALSE(popup.btnClose->interactable);
    // Together the two passes place the change between delayShowBtn + 0.25 and delayShowBtn + 0.75
    // seconds, so reaching the delay alone does not yet make the button usable.
    Pass(popup.delayShowBtn + 0.25);
    EXPECT_FALSE(popup.btnClose->interactable);
    Pass(0.5);
    EXPECT_TRUE(popup.btnClose->interactable);
    // The window takes a moment to close, so its content node is checked after a second has
    // passed.
    popup.OnClickClose();
    Pass(1);
    EXPECT_FALSE(popup.parent->ActiveSelf());
}

TEST_F(OffersRun, AFlashSaleStartsWhenShownAndEndsWhenBoughtOrOver) {
    Node& home = Layouts::Instantiate("shop/flash_sale_button", world->Root());
    FlashSale& button = home.Add<FlashSale>();
    Frames(2);
    EXPECT_FALSE(home.ActiveSelf()) << "no sale runs on a first run";

    IAPPackPopup& popup = OpenPacks();
    // No sale was running until now: showing the pack is what starts it, and the button on Home
    // appears from the same message.
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowFlashSalePack);
    Frames(2);
    EXPECT_TRUE(Sale().IsHaveCountDownPack());
    ASSERT_NE(Shown(popup), nullptr);
    EXPECT_EQ(Shown(popup)->shopType, ShopType::FlashSale);
    EXPECT_EQ(events.back(), "Popup_FlashSale_Show");
    EXPECT_TRUE(home.ActiveSelf());
    EXPECT_TRUE(button.isShow);
    auto* pack = Shown(popup)->GetNode().Get<FlashSalePack>();
    ASSERT_NE(pack, nullptr);
    // Sixty minutes as shipped, one second taken off as the count starts.
    EXPECT_EQ(pack->timeCountDown->Plain(), "3599s");
    EXPECT_EQ(button.txtTimeCountDown->Plain(), "3599s");

    // Called directly, without a store, to test only what the pack does once bought: end the sale,
    // hide the button and close the window.
    pack->BuyPackCompleted();
    Pass(1);
    EXPECT_FALSE(Sale().IsHaveCountDownPack());
    EXPECT_FALSE(home.ActiveSelf());
    EXPECT_FALSE(popup.parent->ActiveSelf()) << "the window closes";

    // A sale of one minute: its end closes an open window and takes the button away.
    Sale().SetTimeCountDownPack(1);
    IAPPackPopup& second = OpenPacks();
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowFlashSalePack);
    Frames(2);
    EXPECT_TRUE(home.ActiveSelf());
    // The length is given in minutes, so the sale lasts 60 seconds. After 30 the window must still
    // be open; after 61 both it and the button are gone.
    Pass(30);
    EXPECT_TRUE(second.parent->ActiveSelf());
    Pass(31);
    EXPECT_FALSE(second.parent->ActiveSelf());
    EXPECT_FALSE(home.ActiveSelf());
}

TEST_F(OffersRun, AFlashSaleBoughtOutsideItsWindowEndsEveryCount) {
    // The store's half, reduced to what the offers hand it: the `bought` action of each loaded view.
    std::vector<std::pair<ShopType, Action>> loaded;
    // Put in place before any view is added, so that each load the views ask for is recorded.
    // Nothing is really loaded; the test calls the kept action itself to play a finished purchase.
    OfferPackLinks::Of(*world).load = [&loaded](Node&, ShopType kind, PackPosition, Action bought) {
        loaded.emplace_back(kind, std::move(bought));
    };
    Node& home = Layouts::Instantiate("shop/flash_sale_button", world->Root());
    home.Add<FlashSale>();
    // Here the sale is started through the saved data alone, with no pack window open that could
    // end it.
    Sale().SetTimeCountDownPack(10);
    Frames(2);
    ASSERT_TRUE(home.ActiveSelf());

    // The free sale's paid slot sells the flash-sale pack: bought there, the sale is over too.
    Node& window = Layouts::Instantiate("shop/free_sale", world->Root());
    window.Add<FreeSalePopup>();
    Frames(1);
    // The views may load several packs, so the slot is picked by its kind and not by its place in
    // the list.
    auto slot =
        std::find_if(loaded.begin(), loaded.end(), [](const auto& each) { return each.first == ShopType::FlashSale; });
    ASSERT_NE(slot, loaded.end());
    ASSERT_TRUE(slot->second);
    slot->second();
    Frames(1);
    EXPECT_FALSE(Sale().IsHaveCountDownPack());
    EXPECT_FALSE(home.ActiveSelf());

    // A sale ended by a grant that no view took (a purchase delivered at start) stops Home's count too.
    Sale().SetTimeCountDownPack(10);
    MessageSystem::TriggerEvent(MessageKey::UI::ShowFlashSale);
    Frames(1);
    ASSERT_TRUE(home.ActiveSelf());
    // Only the saved data changes and the test sends no message, so the button has to notice
    // through its own count. The 1.5 seconds leave room for a tick of one second.
    Sale().BuyPack();
    Pass(1.5);
    EXPECT_FALSE(home.ActiveSelf());
}

TEST_F(OffersRun, ThePackWindowSellsThroughTheStore) {
    auto& manager = world->Root().AddChild("purchases").Add<GamePurchasingManager>();
    // Reads the shipped catalogue, and the amounts expected below are taken from the loaded pack,
    // so a change of its contents does not break the test.
    manager.shopDataSO = ShopDataSO::Load(std::string(CINDERVALE_SOURCE_DATA) + "/shop/catalogue.json");
    OfferShopPack::Connect(*world);

    // A view loaded while hidden shows the catalogue's contents once it shows.
    IAPPackPopup& popup = OpenPacks();
    // The pack's view was loaded with its slot hidden, so this checks that the texts are filled in
    // when the slot appears.
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowCustomIAPPack, 2);
    Frames(2);
    ASSERT_NE(Shown(popup), nullptr);
    auto* master = Shown(popup)->GetNode().Get<OfferShopPack>();
    ASSERT_NE(master, nullptr);
    ASSERT_TRUE(master->shopData);
    const int32_t coins = master->shopData->GetValue(BrennicRewardType::Coin);
    EXPECT_EQ(Shown(popup)->GetNode().Find<Text>("coin-value").Plain(), "x" + std::to_string(coins));
    popup.GetNode().Destroy();
    Frames(1);

    // The flash sale bought in its window: granted once, the sale over, the window closing.
    IAPPackPopup& sale = OpenPacks();
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowFlashSalePack);
    Frames(2);
    auto* flash = Shown(sale)->GetNode().Get<OfferShopPack>();
    ASSERT_NE(flash, nullptr);
    // The balance is taken just before buying, so the exact sum checked afterwards also catches a
    // pack granted twice.
    int before = DataPlayer::GetModule<PlayerInventoryData>().GetCoin();
    flash->OnClickBuy();
    // Plays the store's answer to the click above. The grant goes through the manager, and the
    // sale and the window have to follow from it.
    manager.RewardIAPPack({"tallowmere_flashsale", 2.99, "USD"});
    Pass(1);
    EXPECT_EQ(DataPlayer::GetModule<PlayerInventoryData>().GetCoin(),
              before + flash->shopData->GetValue(BrennicRewardType::Coin));
    EXPECT_FALSE(Sale().IsHaveCountDownPack());
    EXPECT_FALSE(sale.parent->ActiveSelf());
}

TEST_F(OffersRun, TheRemoveAdsWindowClosesOnlyOnceItsArtworkIsIn) {
    RemoveAdsPopup& popup = Open<RemoveAdsPopup>("shop/remove_ads");
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowRemoveAdsPack);
    Frames(2);
    ASSERT_NE(popup.close, nullptr);
    EXPECT_FALSE(popup.close->interactable);
    // The button stays dead at 1.5 seconds and works by 2, so the change falls in that half
    // second.
    Pass(1.5);
    EXPECT_FALSE(popup.close->interactable);
    Pass(0.5);
    EXPECT_TRUE(popup.close->interactable);
    // With ads already gone the ad-removal pack stays away.
    popup.GetNode().Destroy();
    Frames(1);
    // Set before the second window is made, so that the window finds ads already off when it sets
    // up its packs.
    store->SetInt("AdEnabled", 0);
    RemoveAdsPopup& again = Open<RemoveAdsPopup>("shop/remove_ads");
    Frames(1);
    for (PackSlot* pack : again.shopPacks)
        if (pack->shopType == ShopType::NoAds) EXPECT_FALSE(pack->GetNode().ActiveSelf());
}

}  // namespace cv::test

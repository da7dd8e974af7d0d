/*
 * Checks the data behind the shop: the shipped catalogue and product list agree with each other,
 * and the parsers drop bad entries without losing good ones. Pack types tie the two sides
 * together, since a type maps to a product id, the id maps back to the type, and the store must
 * list that id. The first test reads the shipped files, so it can fail from a data edit alone. The
 * others use inline text and the fixed table of ids and event names.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "services/store/store_listing.h"
#include "shop/store/shop_data.h"
#include "shop/store/shop_type.h"

namespace cv {
namespace {

const std::filesystem::path kData = CINDERVALE_SOURCE_DATA;

TEST(ShopCatalogue, TheShippedCatalogueHoldsEveryKindInOrderAndTheStoreSellsEachPricedOne) {
    ShopDataSO catalogue = ShopDataSO::Load(kData / "shop" / "catalogue.json");
    StoreListings store = StoreListings::Load(kData / "shop" / "products.json");
    ASSERT_EQ(catalogue.shopDatas.size(), static_cast<size_t>(kShopTypeCount));
    // An entry's position must equal the number of its type, so a new type needs its entry at the
    // matching place in the shipped file. Inserting one elsewhere shifts the entries after it and
    // fails here.
    for (int i = 0; i < kShopTypeCount; ++i) {
        const ShopData& entry = catalogue.shopDatas[static_cast<size_t>(i)];
        SCOPED_TRACE(ShopTypeName(entry.shopType));
        EXPECT_EQ(static_cast<int>(entry.shopType), i);
        EXPECT_EQ(catalogue.IndexOf(entry), i);
        ShopType type = entry.shopType;
        // Packs that sell one thing: ad removal, and the coin and ticket ranges. The range tests
        // rely on each range's enumerators standing together in order.
        bool single = type == ShopType::NoAds || (type >= ShopType::Coin_Pack_1 && type <= ShopType::Coin_Pack_6) ||
                      (type >= ShopType::Ticket_Pack_1 && type <= ShopType::Ticket_Pack_6);
        if (single) {
            EXPECT_EQ(entry.rewardDatas.size(), 1u);
            EXPECT_TRUE(entry.shopBoosterRewards.empty());
        }
        std::string_view product = IAPKeyOf(type);
        // An empty key means the type has no store product, so there is nothing to look up. For
        // the rest the mapping has to work both ways, or a completed purchase could not be traced
        // back to its pack.
        if (!product.empty()) {
            EXPECT_NE(store.Find(product), nullptr) << product;
            EXPECT_EQ(ShopTypeOfProduct(product), type);
        }
    }
    // The longest pack fits the purchase-completed window's eight lines.
    for (const ShopData& entry : catalogue.shopDatas)
        EXPECT_LE(entry.rewardDatas.size() + entry.shopBoosterRewards.size(), 8u);
    // 21 packs and the season pass, which no pack grants.
    EXPECT_EQ(store.products.size(), 22u);
    // The store knows this product but no pack type does, so a completion for it finds no
    // catalogue entry to grant.
    EXPECT_NE(store.Find("tallowmere_masterpass"), nullptr);
    EXPECT_EQ(ShopTypeOfProduct("tallowmere_masterpass"), std::nullopt);
    EXPECT_EQ(catalogue.GetShopData(ShopType::Special)->GetValue(BrennicRewardType::Coin), 2000);
    // A reward the pack does not hold reads as 0 and not as an error. Boosters are kept in a
    // separate list, which is why the next check uses another getter.
    EXPECT_EQ(catalogue.GetShopData(ShopType::Special)->GetValue(BrennicRewardType::Ticket), 0);
    EXPECT_EQ(catalogue.GetShopData(ShopType::Special)->GetBoosterValue(BrennicRewardType::Undo), 2);
}

TEST(ShopCatalogue, AnEntryThatDoesNotReadIsLeftOutAndTheRestStay) {
    // Two of the ten entries are sound. The NoAds entry shows that the boosters list may be
    // absent, and Master that both lists may be filled. Among the others are an unknown type, a
    // booster kind under rewards, a negative amount, a word for a number, a bare string, and a
    // title or cost that is not text.
    ShopDataSO catalogue = ShopDataSO::Parse(R"({"packs": [
        {"type": "NoAds", "rewards": [{"kind": "NoAds", "value": 1}]},
        {"type": "Nonsense", "rewards": []},
        {"type": "Special", "rewards": [{"kind": "Undo", "value": 2}]},
        {"type": "Starter", "boosters": [{"kind": "Coin", "value": 2}]},
        {"type": "Trainee", "rewards": [{"kind": "Coin", "value": -5}]},
        {"type": "Time", "rewards": [{"kind": "Coin", "value": "many"}]},
        "not a pack",
        {"type": "Screw", "title": 7, "rewards": [{"kind": "Coin", "value": 100}]},
        {"type": "Carpenter", "cost": ["$1"], "rewards": [{"kind": "Coin", "value": 100}]},
        {"type": "Master", "rewards": [{"kind": "Coin", "value": 100}], "boosters": [{"kind": "Undo", "value": 1}]}
    ]})",
                                             "test");
    ASSERT_EQ(catalogue.shopDatas.size(), 2u);
    EXPECT_EQ(catalogue.shopDatas[0].shopType, ShopType::NoAds);
    // With entries left out, position no longer matches type: Master sits at index 1. Lookups in
    // such a catalogue have to go by type, and a dropped type gives null.
    EXPECT_EQ(catalogue.shopDatas[1].shopType, ShopType::Master);
    EXPECT_EQ(catalogue.GetShopData(ShopType::Special), nullptr);
    // Broken JSON and a `packs` value that is not a list both give an empty catalogue and no
    // exception.
    EXPECT_TRUE(ShopDataSO::Parse("{", "test").shopDatas.empty());
    EXPECT_TRUE(ShopDataSO::Parse(R"({"packs": 3})", "test").shopDatas.empty());

    // The Master entry was parsed without a title, so this text comes from LoadTitle.
    catalogue.LoadTitle();
    EXPECT_EQ(catalogue.shopDatas[1].title, "MASTER");
}

// `withLevel` is a prefix to which the player's level is appended. The Screw row has no trailing
// underscore, so its event runs straight into the digits; adding one would rename the event. An
// empty `boosterPopup` means the pack has no event of that kind.
TEST(ShopCatalogue, ProductIdsAndPurchaseEventsFollowTheTable) {
    struct Case {
        ShopType type;
        const char* product;
        const char* purchase;
        const char* withLevel;
        const char* boosterPopup;
    };
    const Case cases[] = {
        {ShopType::NoAds, "tallowmere_removeads", "Purchase_RemoveAds", "Purchase_RemoveAds_", "Popup_RemoveAds_Buy"},
        {ShopType::Screw, "tallowmere_screwextraction", "Purchase_Bundle_ScrewEx", "Purchase_Bundle_ScrewEx",
         "Popup_Bundle_ScrewEx_Buy"},
        // The coin packs' words run apart from their products' words.
        {ShopType::Coin_Pack_2, "tallowmere_coin_heap", "Purchase_Coin_Bag", "Purchase_Coin_Bag_", ""},
        {ShopType::Coin_Pack_6, "tallowmere_coin_chest", "Purchase_Coin_Pile", "Purchase_Coin_Pile_", ""},
        {ShopType::Coin_Pack_1, "", "", "", ""},
        {ShopType::FreeSale, "", "", "", ""},
        {ShopType::Carpenter, "tallowmere_bundle_carpen", "Purchase_Bundle_Carpen", "Purchase_Bundle_Carpen_", ""},
        {static_cast<ShopType>(23), "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(IAPKeyOf(c.type), c.product);
        PurchaseEvents events = PurchaseEventsOf(c.type);
        EXPECT_EQ(events.purchase, c.purchase);
        EXPECT_EQ(events.withLevel, c.withLevel);
        EXPECT_EQ(events.boosterPopup, c.boosterPopup);
    }
    // Types without a product have an empty key, so a plain reverse search for an empty id would
    // match one of them. It must give no type.
    EXPECT_EQ(ShopTypeOfProduct(""), std::nullopt);
}

TEST(StoreListings, PricesReadAsThePlayerExpectsAndBadProductsAreLeftOut) {
    StoreListings listings = StoreListings::Parse(R"({"currency": "EUR", "products": [
        {"id": "a", "price": 1.99},
        {"id": "b", "price": "free"},
        {"id": "", "price": 1},
        {"id": "a", "price": 5},
        {"id": "c", "price": -1},
        {"id": "d", "title": "Dee", "price": 10}
    ]})",
                                                  "test");
    // Only `a` and `d` remain. The second `a` is dropped because the id is taken, so the first
    // price, 1.99, stands and not 5.
    ASSERT_EQ(listings.products.size(), 2u);
    EXPECT_EQ(listings.Find("a")->PriceText(), "1,99 \u20ac");
    EXPECT_EQ(listings.Find("a")->price, 1.99);
    EXPECT_EQ(listings.Find("d")->title, "Dee");
    // The currency decides the layout: euros take a decimal comma and a trailing sign, dollars a
    // point and a leading sign. Both write two decimals, so 4.5 becomes 4.50.
    StoreListing dollars{"x", "X", 4.5, "USD"};
    EXPECT_EQ(dollars.PriceText(), "$4.50");
    EXPECT_TRUE(StoreListings::Parse("[]", "test").products.empty());
    // A currency that is not a code: the products stay, priced in dollars.
    StoreListings odd = StoreListings::Parse(R"({"currency": 3, "products": [{"id": "a", "price": 1}]})", "test");
    ASSERT_EQ(odd.products.size(), 1u);
    EXPECT_EQ(odd.Find("a")->PriceText(), "$1.00");
}

}  // namespace
}  // namespace cv

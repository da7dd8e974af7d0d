/*
 * Maps each ShopType to its store product id and its report event words, and converts types to and
 * from their names. The table is indexed by the enum's number, so its rows must stay in step with
 * the enum. RowOf guards that index for lookups by type, while ShopTypeOfProduct searches the ids
 * the other way round.
 */
#include "shop/store/shop_type.h"

#include <array>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace cv {

namespace {
// The views point at string literals, which last for the whole run, so handing them out needs no
// copy.
struct Row {
    std::string_view productId;
    PurchaseEvents events;
};

// In ShopType order. The coin packs' event words do not follow their product words (heap reports
// Bag, and so on); the reports have always been read that way, so they stay.
constexpr std::array<Row, kShopTypeCount> kRows{{
    {"tallowmere_removeads", {"Purchase_RemoveAds", "Purchase_RemoveAds_", "Popup_RemoveAds_Buy"}},
    {"tallowmere_specialoffer", {"Purchase_SpecialOffer", "Purchase_SpecialOffer_", "Popup_SpecialOffer_Buy"}},
    {"tallowmere_bundle_starter", {"Purchase_Bundle_Starter", "Purchase_Bundle_Starter_", "Popup_Bundle_Starter_Buy"}},
    {"tallowmere_bundle_trainee", {"Purchase_Bundle_Trainee", "Purchase_Bundle_Trainee_", "Popup_Bundle_Trainee_Buy"}},
    {"tallowmere_timebonus", {"Purchase_Bundle_TimeBonus", "Purchase_Bundle_TimeBonus_", "Popup_Bundle_TimeBonus_Buy"}},
    {"tallowmere_screwextraction", {"Purchase_Bundle_ScrewEx", "Purchase_Bundle_ScrewEx", "Popup_Bundle_ScrewEx_Buy"}},
    {"tallowmere_bundle_profes", {"Purchase_Bundle_Profes", "Purchase_Bundle_Profes", "Popup_Bundle_Profes_Buy"}},
    {"tallowmere_bundle_master", {"Purchase_Bundle_Master", "Purchase_Bundle_Master_", "Popup_Bundle_Master_Buy"}},
    {"tallowmere_flashsale", {"Purchase_FlashSale", "Purchase_FlashSale_", "Popup_FlashSale_Buy"}},
    {"", {}},
    {"tallowmere_coin_heap", {"Purchase_Coin_Bag", "Purchase_Coin_Bag_", ""}},
    {"tallowmere_coin_pile", {"Purchase_Coin_Box", "Purchase_Coin_Box_", ""}},
    {"tallowmere_coin_bag", {"Purchase_Coin_Chest", "Purchase_Coin_Chest_", ""}},
    {"tallowmere_coin_box", {"Purchase_Coin_Heap", "Purchase_Coin_Heap_", ""}},
    {"tallowmere_coin_chest", {"Purchase_Coin_Pile", "Purchase_Coin_Pile_", ""}},
    {"", {}},
    {"tallowmere_ticket_few", {"Purchase_Ticket_Few", "Purchase_Ticket_Few_", ""}},
    {"tallowmere_ticket_some", {"Purchase_Ticket_Some", "Purchase_Ticket_Some_", ""}},
    {"tallowmere_ticket_many", {"Purchase_Ticket_Many", "Purchase_Ticket_Many_", ""}},
    {"tallowmere_ticket_bag", {"Purchase_Ticket_Bag", "Purchase_Ticket_Bag_", ""}},
    {"tallowmere_ticket_box", {"Purchase_Ticket_Box", "Purchase_Ticket_Box_", ""}},
    {"tallowmere_ticket_chest", {"Purchase_Ticket_Chest", "Purchase_Ticket_Chest_", ""}},
    {"tallowmere_bundle_carpen", {"Purchase_Bundle_Carpen", "Purchase_Bundle_Carpen_", ""}},
}};

// Turns a type's number into its row: 0 is the first row and kShopTypeCount - 1 the last. A number
// outside that range, as a cast can produce, gives null instead of reading past the table.
const Row* RowOf(ShopType type) {
    auto index = static_cast<int>(type);
    if (index < 0 || index >= kShopTypeCount) return nullptr;
    return &kRows[static_cast<size_t>(index)];
}
}  // namespace

// An unknown type gives an empty id, which ShopTypeOfProduct in turn refuses, so it cannot come
// back as a real type.
std::string_view IAPKeyOf(ShopType type) {
    const Row* row = RowOf(type);
    return row ? row->productId : std::string_view{};
}

std::optional<ShopType> ShopTypeOfProduct(std::string_view productId) {
    // An empty id names no product and must not be compared with the rows.
    if (productId.empty()) return std::nullopt;
    // The first row with this id wins, and its index is the type's number, so product ids have to
    // be unique.
    for (int index = 0; index < kShopTypeCount; ++index)
        if (kRows[static_cast<size_t>(index)].productId == productId) return static_cast<ShopType>(index);
    return std::nullopt;
}

PurchaseEvents PurchaseEventsOf(ShopType type) {
    const Row* row = RowOf(type);
    // A type outside the table gets default events instead of a failure.
    return row ? row->events : PurchaseEvents{};
}

std::string ShopTypeName(ShopType type) {
    // The null default marks a value with no enumerator. Its number is used as the name, so a log
    // line about a type numbered 99 would still say "99".
    const char* name = boost::describe::enum_to_string(type, nullptr);
    return name ? name : std::to_string(static_cast<int>(type));
}

// Accepts exactly the enumerator names that ShopTypeName gives; the number it falls back to for
// unknown values does not parse.
std::optional<ShopType> ParseShopType(std::string_view name) {
    ShopType type{};
    // The library wants text that ends in a null character, which a string_view does not promise,
    // so the name is copied into a string first.
    if (!boost::describe::enum_from_string(std::string(name).c_str(), type)) return std::nullopt;
    return type;
}

}  // namespace cv

#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cv {

// The kind of a store pack. Each kind has one store product (an empty id for the two that are not
// sold for money) and its own purchase events. The values are part of the game's data.
enum class ShopType : int32_t {
    NoAds = 0,
    Special = 1,
    Starter = 2,
    Trainee = 3,
    Time = 4,
    Screw = 5,
    Profestional = 6,
    Master = 7,
    FlashSale = 8,
    Coin_Pack_1 = 9,
    Coin_Pack_2 = 10,
    Coin_Pack_3 = 11,
    Coin_Pack_4 = 12,
    Coin_Pack_5 = 13,
    Coin_Pack_6 = 14,
    FreeSale = 15,
    Ticket_Pack_1 = 16,
    Ticket_Pack_2 = 17,
    Ticket_Pack_3 = 18,
    Ticket_Pack_4 = 19,
    Ticket_Pack_5 = 20,
    Ticket_Pack_6 = 21,
    Carpenter = 22,
};
BOOST_DESCRIBE_ENUM(ShopType, NoAds, Special, Starter, Trainee, Time, Screw, Profestional, Master, FlashSale,
                    Coin_Pack_1, Coin_Pack_2, Coin_Pack_3, Coin_Pack_4, Coin_Pack_5, Coin_Pack_6, FreeSale,
                    Ticket_Pack_1, Ticket_Pack_2, Ticket_Pack_3, Ticket_Pack_4, Ticket_Pack_5, Ticket_Pack_6, Carpenter)

inline constexpr int kShopTypeCount = 23;

// Where a pack view sits; it decides one of the purchase events.
enum class PackPosition : int { Shop = 0, IAPPopup = 1, RemoveAds = 2, BoosterPopup = 3, OutOfMovePopup = 4 };
BOOST_DESCRIBE_ENUM(PackPosition, Shop, IAPPopup, RemoveAds, BoosterPopup, OutOfMovePopup)

// The store product of a kind: "" for a kind outside the table and for the two unsold ones.
std::string_view IAPKeyOf(ShopType type);
// The kind sold under a product id; nothing for one the catalogue does not sell (the season pass).
std::optional<ShopType> ShopTypeOfProduct(std::string_view productId);

// The purchase events of a kind, "" where it has none: the plain event, the one that the level is
// appended to (as "000"), and the one sent first when bought from a pack in the buy-booster window.
struct PurchaseEvents {
    std::string_view purchase;
    std::string_view withLevel;
    std::string_view boosterPopup;
};
PurchaseEvents PurchaseEventsOf(ShopType type);

std::string ShopTypeName(ShopType type);
std::optional<ShopType> ParseShopType(std::string_view name);

}  // namespace cv

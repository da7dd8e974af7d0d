#pragma once
#include <functional>

#include "core/bus/message_system.h"

namespace cv {

class Node;
class World;

// The kinds of store pack that the offer windows and the shop show, numbered as the pack catalogue
// numbers them.
enum class OfferPackKind : int {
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
// Where a pack view stands, which the purchase reports tell apart.
enum class OfferPackPosition : int { Shop = 0, IAPPopup = 1, RemoveAds = 2, BoosterPopup = 3, OutOfMovePopup = 4 };

// Nothing for a name that is not a kind.
bool ParseOfferPackKind(std::string_view name, OfferPackKind& out);

// What the offer windows and the shop ask of the store's packs, connected by app/ per run.
//
// `load` makes the view a live pack of its kind: the catalogue entry's contents into the view's labels
// ("coin-value", "ticket-value", "spin-value", "life-value", "replay-value", "addtime-value",
// "unscrew-value", "undo-value"), the store's price into "cost", and the buy
// press of "buy" (the store's purchase button). `bought` is the owning screen's action: the store runs it
// once the pack of that view has been granted, for a one-time pack (Special, Starter, NoAds) and for the
// flash sale.
//
// With nothing connected the views show the contents drawn in their layout and their buy button takes no
// presses: no money can be taken for a pack that nothing would grant.
struct OfferPackLinks {
    std::function<void(Node& view, OfferPackKind kind, OfferPackPosition position, Action bought)> load;

    static OfferPackLinks& Of(World& world);
    static OfferPackLinks& Current();
};

}  // namespace cv

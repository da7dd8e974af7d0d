#pragma once
#include <functional>

#include "core/bus/message_system.h"
#include "shop/store/shop_type.h"

namespace cv {

class Node;
class World;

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
    std::function<void(Node& view, ShopType kind, PackPosition position, Action bought)> load;

    static OfferPackLinks& Of(World& world);
    static OfferPackLinks& Current();
};

}  // namespace cv

#pragma once
#include <string_view>
#include <vector>

#include "core/bus/message_system.h"
#include "engine/scene/component.h"
#include "shop/offers/offer_pack_links.h"

namespace cv {

class Button;

// The first button at or below the node, hidden or not; none when there is none.
Button* FirstButton(Node& node);

// One pack view of an offer window or of the shop. Its node's name is its kind ("pack:Special"):
// the layout says which pack stands where, and the store's pack behaviour is attached through
// `OfferPackLinks` when the owning screen loads it.
class PackSlot : public Component {
public:
    ShopType shopType = ShopType::NoAds;
    PackPosition packPosition = PackPosition::Shop;
    // The view's buy button ("buy"), or none.
    Button* btnBuy = nullptr;
    bool loaded = false;

    static constexpr std::string_view kPrefix = "pack:";
    static bool IsPackView(const Node& node);
    // Every pack view below `root`, in layout order.
    static std::vector<PackSlot*> AttachAll(Node& root, PackPosition position);

    // Gives the node its pack behaviour; a name that is no kind throws, naming the layout line.
    static PackSlot& Attach(Node& view, PackPosition position);

    // Whether this pack may be offered now: the special offer once, the starter pack while its window
    // runs, ad removal while ads are on.
    bool CanGetPack() const;
    // Loads the view with its catalogue entry; `bought` runs once the store has granted its pack. A pack
    // that may not be offered hides itself instead, and false is returned.
    bool LoadData(Action bought);

    void OnCreated() override;
};

}  // namespace cv

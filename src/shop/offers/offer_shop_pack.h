#pragma once
#include "shop/store/shop_pack.h"

namespace cv {

class World;

// The store's pack view as the offer windows and the shop carry it. Their views are made hidden and
// loaded before they first show, so a view that is created after its load takes that load then; and the
// flash-sale pack hands its purchase to its screen, as the one-time packs do, so that the sale ends.
class OfferShopPack : public ShopPack {
public:
    using ShopPack::ShopPack;

    void OnCreated() override;
    void BuyPackCompleted() override;

    // The offers' pack views become the store's packs for this run.
    static void Connect(World& world);
};

}  // namespace cv

#include "shop/offers/offer_shop_pack.h"

#include "engine/scene/node.h"
#include "platform/log.h"
#include "shop/offers/offer_pack_links.h"
#include "shop/store/game_purchasing_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"OfferShopPack"};
}

void OfferShopPack::OnCreated() {
    ShopPack::OnCreated();
    // Loaded while hidden: the labels and the buy button found just now take that load.
    if (!shopData) return;
    ShopData entry = *shopData;
    Action action = buyPackCompleted;
    LoadData(&entry, std::move(action));
}

void OfferShopPack::BuyPackCompleted() {
    ShopPack::BuyPackCompleted();
    // The grant runs the screen's action itself for the one-time packs only.
    if (shopType != ShopType::FlashSale || !buyPackCompleted) return;
    Action done = buyPackCompleted;
    done();
}

void OfferShopPack::Connect(World& world) {
    OfferPackLinks::Of(world).load = [](Node& view, ShopType kind, PackPosition position, Action bought) {
        // Loaded at every showing: the view keeps the one pack it was given.
        auto* pack = view.Get<OfferShopPack>();
        if (!pack) pack = &view.Add<OfferShopPack>(kind, 0, position);
        GamePurchasingManager* manager = GamePurchasingManager::Instance();
        const ShopData* entry = manager ? manager->shopDataSO.GetShopData(kind) : nullptr;
        if (!entry)
            kLog.Warn("{}: the pack catalogue has no {} pack: it is shown and not sold", view.source,
                      ShopTypeName(kind));
        pack->LoadData(entry, std::move(bought));
    };
}

}  // namespace cv

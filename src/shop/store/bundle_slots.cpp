/*
 * Works out which bundle packs can appear now and which comes next in a rotation. A slot is an
 * index into kBundleSlotIds and is filled only if a view has that pack number and its offer is
 * open, so the map can have gaps, which the search steps over.
 */
#include "shop/store/bundle_slots.h"

#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_starter_data.h"
#include "platform/preferences.h"
#include "shop/store/game_purchasing_manager.h"
#include "shop/store/shop_pack.h"

namespace cv {

bool MayOfferPack(const ShopPack& pack) {
    switch (pack.shopType) {
        case ShopType::NoAds:
            return PrefInfo::IsUsingAd();
        case ShopType::Special:
            return Device::Prefs().GetInt(KeyUtils::PlayerBuySpecailOffer, 0) != 1;
        case ShopType::Starter:
            return DataPlayer::GetModule<PlayerStarterData>().IsHaveCountDownPack() && PlayerStarterData::IsAvailable();
        default:
            return true;
    }
}

std::map<int, ShopPack*> FillBundleSlots(const std::vector<ShopPack*>& packs) {
    std::map<int, ShopPack*> slots;
    for (size_t slot = 0; slot < kBundleSlotIds.size(); ++slot)
        for (ShopPack* pack : packs)
            if (pack->ID == kBundleSlotIds[slot]) {
                // The first view with the number settles the slot: if it may not be offered, the
                // slot stays empty.
                if (MayOfferPack(*pack)) slots[static_cast<int>(slot)] = pack;
                break;
            }
    return slots;
}

int NextFilledSlot(const std::map<int, ShopPack*>& slots, int key, int wrapAt) {
    if (slots.empty()) return -1;
    // A negative key counts as 0. With slots 0 and 3 filled and wrapAt 5, key 1 gives 3 and key 4
    // wraps to 0.
    for (int slot = std::max(key, 0); slot < wrapAt; ++slot)
        if (slots.count(slot)) return slot;
    return slots.begin()->first;
}

const ShopDataSO* RunCatalogue() {
    GamePurchasingManager* manager = GamePurchasingManager::Instance();
    return manager ? &manager->shopDataSO : nullptr;
}

}  // namespace cv

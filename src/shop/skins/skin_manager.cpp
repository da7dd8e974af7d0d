/*
 * Sells skins for coins by reward kind, without going through the shop's cells. OnCreated copies
 * the world's catalogues into reward-kind order, so they must be installed by then or the lists
 * stay empty. Entry turns a kind and an id into a catalogue entry, and both GetPrice and Buy
 * depend on its range checks. Buy then works on the saved skins and coins and reports the sale.
 */
#include "shop/skins/skin_manager.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_skins_data.h"
#include "core/windows/placement.h"
#include "engine/scene/world.h"
#include "gameplay/hud/level_support.h"
#include "platform/log.h"
#include "shop/skins/skin_catalogues.h"
#include "shop/skins/skin_shop_words.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};

struct SkinManagerStatics {
    Ref<SkinManager> instance;
};
}  // namespace

SkinManager* SkinManager::instace() {
    World* world = World::TryCurrent();
    return world ? world->Statics<SkinManagerStatics>().instance.TryGet() : nullptr;
}

void SkinManager::OnCreated() {
    GetWorld().Statics<SkinManagerStatics>().instance = Ref<SkinManager>(this);
    const SkinCatalogues& catalogues = SkinCatalogues::Current();
    // A list filled beforehand is kept. These are copies, so a later change to the catalogues does
    // not reach them.
    if (ShopSkins[0].skinDisplayDatas.empty()) ShopSkins[0] = catalogues.Get(SkinType::Screw);
    if (ShopSkins[1].skinDisplayDatas.empty()) ShopSkins[1] = catalogues.Get(SkinType::Board);
    if (ShopSkins[2].skinDisplayDatas.empty()) ShopSkins[2] = catalogues.Get(SkinType::Background);
}

void SkinManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<SkinManagerStatics>();
    if (statics.instance.TryGet() == this) statics.instance = Ref<SkinManager>();
}

const SkinDisplayData* SkinManager::Entry(BrennicRewardType kind, int id) const {
    // SkinScrew itself gives 0, the screw list, and the next kind gives 1, the board list. Kinds
    // before SkinScrew come out negative and are refused below, as are those past the third list.
    int index = static_cast<int>(kind) - static_cast<int>(BrennicRewardType::SkinScrew);
    if (index < 0 || index >= static_cast<int>(ShopSkins.size())) return nullptr;
    const auto& list = ShopSkins[static_cast<size_t>(index)].skinDisplayDatas;
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(id)];
}

int SkinManager::GetPrice(BrennicRewardType kind, int id) const {
    const SkinDisplayData* skin = Entry(kind, id);
    // A free skin also gives 0, so the price alone does not tell whether the skin exists; Buy
    // refuses a missing one.
    return skin ? skin->price : 0;
}

bool SkinManager::Buy(BrennicRewardType kind, int id) {
    const SkinDisplayData* skin = Entry(kind, id);
    if (!skin) {
        kLog.Error("no skin {} of reward kind {} to sell", id, static_cast<int>(kind));
        return false;
    }
    try {
        auto& skins = DataPlayer::GetModule<PlayerSkinsData>();
        // Ownership is tested before the coins, so asking again for a skin already bought charges
        // nothing and works with an empty purse.
        if (skins.IsOwned(skin->skinType, skin->id)) {
            skins.UpdateIDSkinUsing(skin->skinType, skin->id);
            return true;
        }
        auto& inventory = DataPlayer::GetModule<PlayerInventoryData>();
        // Comes before any change to the save, so a refusal leaves both skins and coins as they
        // were.
        if (!inventory.IsEnoughCoin(skin->price)) {
            ShowNotEnoughCoin();
            return false;
        }
        // The skin first: should taking it fail, no coin has been paid for it.
        skins.GetSkin(skin->skinType, skin->id);
        inventory.ReduceCoin(skin->price);
        // Announced after the payment, so that listeners find the reduced balance.
        MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinTextNoAction);
        PlayLevelSfx(SoundSfx::PurchaseSuccessed);
        Device::LogEvent(SkinEventName("Buy_Skin_", skin->skinType) + std::to_string(skin->id));
        return true;
    } catch (const std::exception& e) {
        kLog.Error("buying skin {} failed: {}", id, e.what());
        return false;
    }
}

}  // namespace cv

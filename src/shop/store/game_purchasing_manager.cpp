/*
 * Matches a completed purchase to whoever should grant it. A buy press stores the view and its
 * product key; on completion that view grants the reward if it still exists, has its data and the
 * key matches the product. Otherwise the product's kind is looked up in the catalogue and the
 * entry is granted here through pack_grant. A product with no entry is logged and grants nothing.
 */
#include "shop/store/game_purchasing_manager.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_flash_sale_data.h"
#include "core/save/player_free_sale_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "shop/store/pack_grant.h"
#include "shop/store/shop_pack.h"

namespace cv {

namespace {
constexpr LogTag kLog{"GamePurchasingManager"};
constexpr int32_t kFlashSaleSlot = 3;

struct ManagerStatics {
    Ref<GamePurchasingManager> instance;
};
}  // namespace

GamePurchasingManager* GamePurchasingManager::Instance() {
    return World::Current().Statics<ManagerStatics>().instance.TryGet();
}

GamePurchasingManager& GamePurchasingManager::Place(Node& root) {
    auto& manager = root.AddChild("GamePurchasingManager").Add<GamePurchasingManager>();
    manager.shopDataSO = ShopDataSO::Load(Layouts::DataRoot() / "shop" / "catalogue.json");
    return manager;
}

void GamePurchasingManager::OnCreated() {
    ManagerStatics& statics = World::Current().Statics<ManagerStatics>();
    // A manager created while another holds the place does not take it over.
    if (!statics.instance) statics.instance = Ref<GamePurchasingManager>(this);
}

void GamePurchasingManager::AddListenBuyCompletedAction(ShopPack& view) {
    // The key is copied at the press, so the completion is compared with what the view was selling
    // then.
    buyCompletedAction = Pending{Ref<ShopPack>(&view), view.productKey};
}

void GamePurchasingManager::RewardIAPPack(const StoreProduct& product) {
    std::optional<Pending> pending = std::move(buyCompletedAction);
    // Moving from an optional leaves it engaged, so it needs the reset. Clearing before the grant
    // also means that a press registered during OnReward is kept.
    buyCompletedAction.reset();
    if (pending && pending->productKey == product.storeId)
        if (ShopPack* view = pending->view.TryGet(); view && view->shopData) {
            view->OnReward();
            return;
        }
    std::optional<ShopType> type = ShopTypeOfProduct(product.storeId);
    const ShopData* entry = type ? shopDataSO.GetShopData(*type) : nullptr;
    if (!entry) {
        kLog.Warn("{} completed, and the catalogue has no pack for it: no pack granted", product.storeId);
        return;
    }
    kLog.Info("{} completed with no view to take it: its catalogue pack is granted", product.storeId);
    GrantWithoutView(*entry);
}

void GamePurchasingManager::GrantWithoutView(const ShopData& pack) {
    // A copy on purpose: granting may change the catalogue that the pack is read from.
    ShopData granted = pack;  // NOLINT(performance-unnecessary-copy-initialization)
    pack_grant::ShowPopUp(granted);
    pack_grant::RecordOneTimePurchase(granted.shopType);
    if (granted.shopType == ShopType::FlashSale) DataPlayer::GetModule<PlayerFlashSaleData>().BuyPack();
    // There is no view to give a position, so Shop is passed, which leaves out the booster
    // window's own event.
    pack_grant::SendTracking(granted.shopType, PackPosition::Shop);
    pack_grant::UpdateCurrency(granted);
}

void GamePurchasingManager::RewardFreeSaleIAP() {
    DataPlayer::GetModule<PlayerFreeSaleData>().Claim(kFlashSaleSlot);
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateDisplaySaleSlot);
}

}  // namespace cv

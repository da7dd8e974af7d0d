#include <exception>
#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/attribution/attribution_service.h"
#include "services/fire_base_manager.h"
#include "services/root/master_control.h"
#include "services/service_links.h"
#include "services/store/purchase_links.h"
#include "services/store/sandbox_store.h"

// The purchase half of the services root: what happens when the store says a purchase completed.

namespace cv {

namespace {
constexpr LogTag kLog{"MASTERCONTROLL"};
constexpr float kTrackingPause = 1.5f;

bool LoadingDone() {
    GameManager* game = GameManager::Instance();
    return game && game->isLoadingCompleted;
}
}  // namespace

PurchaseLinks& PurchaseLinks::Current() {
    return World::Current().Statics<PurchaseLinks>();
}

void MasterControl::TurnOffAds() {
    PrefInfo::SetAd(false);
    Device::Prefs().SetInt("OpenAd", 0);
    HideBanner();
    MessageSystem::TriggerEvent(MessageKey::IAP::DisableNoAds);
}

void MasterControl::OnPurchased(const StoreProduct& product) {
    // A purchase that completes under the loading screen (the store's delivery of an earlier run's
    // purchase comes then) is held, not lost: the game it grants into is not there yet.
    if (!LoadingDone()) {
        kLog.Info("purchase of {} held until loading is done", product.storeId);
        bool waiting = !heldPurchases_.empty();
        heldPurchases_.push_back(product);
        if (!waiting) Start(HoldPurchases(Ref<MasterControl>(this)));
        return;
    }
    HandlePurchase(product);
}

Routine MasterControl::HoldPurchases(Ref<MasterControl> root) {
    co_await Until([] { return LoadingDone(); });
    MasterControl* self = root.TryGet();
    if (!self) co_return;
    std::vector<StoreProduct> held = std::move(self->heldPurchases_);
    self->heldPurchases_.clear();
    for (const StoreProduct& product : held) self->HandlePurchase(product);
}

void MasterControl::HandlePurchase(const StoreProduct& product) {
    kLog.Info("MASTERCONTROLL: ONPURCHASED {}", product.storeId);
    Device::Prefs().SetInt("UserIAP", 1);
    PurchaseLinks& links = PurchaseLinks::Current();
    try {
        if (links.rewardIAPPack) links.rewardIAPPack(product);
    } catch (const std::exception& e) {
        // Left with the store, which delivers it again at the next start.
        kLog.Error("the purchase of {} could not be granted: {}", product.storeId, e.what());
        return;
    }
    if (product.storeId == "tallowmere_flashsale") {
        kLog.Error("FlashSale Invoke");
        if (links.rewardFreeSaleIAP) links.rewardFreeSaleIAP();
    } else if (product.storeId == "tallowmere_removeads") {
        kLog.Error("RemoveAd Invoke");
        TurnOffAds();
    }
    // Granted: the store may forget it. The grant and this are written in the same frame.
    if (SandboxStore* store = SandboxStore::Instance()) store->Finish(product.storeId);

    if (!canTrackingIAP) return;
    Start(PauseTracking(Ref<MasterControl>(this)));
    int level = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    if (FireBaseManager* analytics = FireBaseManager::Instance()) {
        analytics->LogEvent("Purchase_All");
        analytics->LogIapSdk("Normal", level, product);
    }
    const std::string& token = attribution.adjustIAP.empty() ? links.fallbackToken : attribution.adjustIAP;
    try {
        Attribution().TrackEvent(
            token, AttributionRevenue{static_cast<float>(product.localizedPrice), product.isoCurrencyCode});
    } catch (const std::exception& e) {
        kLog.Error("the purchase's attribution event was not sent: {}", e.what());
    }
    kLog.Info("Adjust IAP");
}

Routine MasterControl::PauseTracking(Ref<MasterControl> root) {
    if (MasterControl* self = root.TryGet()) self->canTrackingIAP = false;
    co_await Seconds(kTrackingPause);
    if (MasterControl* self = root.TryGet()) self->canTrackingIAP = true;
}

}  // namespace cv

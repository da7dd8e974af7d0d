#include "services/store/sandbox_store.h"

#include <nlohmann/json.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/service_links.h"
#include "services/store/purchase_sheet.h"

namespace cv {

namespace {
constexpr LogTag kLog{"store"};

struct StoreStatics {
    Ref<SandboxStore> instance;
};

void ShowMessage(std::string text) {
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup,
                                Action([text] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, text); }));
}
}  // namespace

SandboxStore* SandboxStore::Instance() {
    return World::Current().Statics<StoreStatics>().instance.TryGet();
}

void SandboxStore::OnCreated() {
    World::Current().Statics<StoreStatics>().instance = Ref<SandboxStore>(this);
    ProductCatalogue::Current() = this;
    LoadOrders();
}

void SandboxStore::OnDestroyed() {
    if (ProductCatalogue::Current() == this) ProductCatalogue::Current() = nullptr;
}

void SandboxStore::OnStarted() {
    // What was paid for in an earlier run and never granted arrives again, as a phone's store would
    // deliver an unfinished transaction.
    for (const Order& order : orders_) {
        kLog.Info("an earlier purchase of {} was never granted: delivering it again", order.productId);
        Start(DeliverLater(Ref<SandboxStore>(this), order.number, 0));
    }
}

std::optional<std::string> SandboxStore::LocalizedPriceString(std::string_view productId) const {
    if (const StoreListing* listing = listings.Find(productId)) return listing->PriceText();
    return std::nullopt;
}

void SandboxStore::Purchase(std::string_view productId) {
    const StoreListing* listing = listings.Find(productId);
    if (!listing) {
        kLog.Error("a purchase of {}, which the store does not sell", productId);
        ShowMessage("This item is not for sale.");
        return;
    }
    if (Links().modes.store == ServiceMode::Fail) {
        kLog.Warn("the store is unreachable: no purchase of {}", productId);
        ShowMessage("The store is not available. Please try again later.");
        return;
    }
    if (PurchaseSheet* open = sheet_.TryGet(); open && open->isShowing) {
        kLog.Warn("a purchase of {} while the sheet is up: refused", productId);
        return;
    }
    if (!sheet_) {
        try {
            Node& made = Layouts::Instantiate(layout, GetNode());
            sheet_ = Ref<PurchaseSheet>(&made.Add<PurchaseSheet>());
        } catch (const std::exception& e) {
            kLog.Error("the purchase sheet cannot be shown: {}", e.what());
            return;
        }
    }
    PurchaseSheet& sheet = *sheet_;
    Ref<SandboxStore> self(this);
    sheet.onAnswer = [self, id = listing->id](bool confirmed) {
        if (SandboxStore* store = self.TryGet()) store->Answered(id, confirmed);
    };
    kLog.Info("purchase sheet for {} ({})", listing->id, listing->PriceText());
    sheet.Open(*listing);
}

void SandboxStore::Answered(std::string productId, bool confirmed) {
    if (!confirmed) {
        kLog.Info("the player cancelled the purchase of {}", productId);
        return;
    }
    Order order{nextNumber_++, productId, false};
    orders_.push_back(order);
    // Durable before anyone hears of it: a kill from here on loses nothing.
    SaveOrders();
    Device::Prefs().Sync();
    kLog.Info("paid for {} (sandbox: nothing charged)", productId);
    if (PurchaseSheet* sheet = sheet_.TryGet()) sheet->ShowPaid();
    Start(DeliverLater(Ref<SandboxStore>(this), order.number, kDeliverySeconds));
}

Routine SandboxStore::DeliverLater(Ref<SandboxStore> store, int number, float seconds) {
    if (seconds > 0)
        co_await RealSeconds(seconds);
    else
        co_await NextFrame();
    SandboxStore* self = store.TryGet();
    if (!self) co_return;
    if (PurchaseSheet* sheet = self->sheet_.TryGet(); sheet && sheet->isShowing) sheet->Hide();
    // A hanging store took the money and never answers: the purchase waits in the save.
    if (Links().modes.store == ServiceMode::Hang) {
        kLog.Warn("the store hangs: the purchase waits for the next start");
        co_return;
    }
    self->Deliver(number);
}

void SandboxStore::Deliver(int number) {
    for (Order& order : orders_) {
        if (order.number != number || order.delivered) continue;
        order.delivered = true;
        const StoreListing* listing = listings.Find(order.productId);
        StoreProduct product;
        product.storeId = order.productId;
        product.localizedPrice = listing ? listing->price : 0;
        product.isoCurrencyCode = listing ? listing->currency : "USD";
        kLog.Info("purchase of {} completed", order.productId);
        if (onPurchased) onPurchased(product);
        return;
    }
}

void SandboxStore::Finish(std::string_view productId) {
    for (auto order = orders_.begin(); order != orders_.end(); ++order) {
        if (order->productId != productId || !order->delivered) continue;
        orders_.erase(order);
        SaveOrders();
        return;
    }
    kLog.Warn("{} was granted but no delivered purchase of it waits", productId);
}

std::vector<std::string> SandboxStore::Undelivered() const {
    std::vector<std::string> ids;
    for (const Order& order : orders_) ids.push_back(order.productId);
    return ids;
}

void SandboxStore::LoadOrders() {
    orders_.clear();
    std::string text = Device::Prefs().GetString(kUndeliveredKey);
    if (text.empty()) return;
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        kLog.Error("the undelivered purchases do not read ({}): kept as they are, none delivered", text);
        return;
    }
    for (const nlohmann::json& id : list) {
        if (!id.is_string() || id.get<std::string>().empty()) {
            kLog.Error("an undelivered purchase that is not a product id: {}", id.dump());
            continue;
        }
        orders_.push_back({nextNumber_++, id.get<std::string>(), false});
    }
}

void SandboxStore::SaveOrders() {
    nlohmann::json list = nlohmann::json::array();
    for (const Order& order : orders_) list.push_back(order.productId);
    Preferences& prefs = Device::Prefs();
    if (orders_.empty())
        prefs.DeleteKey(kUndeliveredKey);
    else
        prefs.SetString(kUndeliveredKey, list.dump());
}

}  // namespace cv

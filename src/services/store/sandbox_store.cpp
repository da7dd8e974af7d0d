/*
 * Runs a sandbox purchase from request to grant. Purchase opens the sheet, Answered records a
 * confirmed order and syncs the preferences, DeliverLater waits, and Deliver calls onPurchased;
 * the game then calls Finish, which removes the order. An order not finished stays in orders_, and
 * OnStarted sends it through DeliverLater again. Routines and callbacks hold a Ref to the store,
 * since it may be destroyed while they wait.
 */
#include "services/store/sandbox_store.h"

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

// A Ref and not a plain pointer, so Instance gives null once the store is destroyed.
struct StoreStatics {
    Ref<SandboxStore> instance;
};

// The text is moved into the action, so it does not depend on this call's lifetime.
void ShowMessage(std::string text) {
    MessageSystem::TriggerEvent(
        MessageKey::Windows::ShowWindows, Placement::MessagePopup,
        Action([text = std::move(text)] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, text); }));
}
}  // namespace

SandboxStore* SandboxStore::Instance() {
    return World::Current().Statics<StoreStatics>().instance.TryGet();
}

void SandboxStore::OnCreated() {
    World::Current().Statics<StoreStatics>().instance = Ref<SandboxStore>(this);
    ProductCatalogue::Current() = this;
    // Must be made before OnStarted, Answered, Deliver or Finish runs, as they use it unchecked;
    // Undelivered alone copes without it.
    orders_.emplace(Device::Prefs());
}

void SandboxStore::OnDestroyed() {
    // Clears the slot only while it still points here, so a store registered later keeps its
    // place.
    if (ProductCatalogue::Current() == this) ProductCatalogue::Current() = nullptr;
}

void SandboxStore::OnStarted() {
    // What was paid for in an earlier run and never granted arrives again, as a phone's store would
    // deliver an unfinished transaction.
    for (int number : orders_->Waiting()) {  // NOLINT(bugprone-unchecked-optional-access): made in OnCreated
        kLog.Info("an earlier purchase was never granted: delivering it again");
        // Zero seconds means the next frame, so onPurchased is not called from inside OnStarted.
        // Each waiting order gets a routine of its own.
        Start(DeliverLater(Ref<SandboxStore>(this), number, 0));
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
    // Only Fail is turned away here. Under Hang the sheet still opens and the order is recorded;
    // DeliverLater then stops short of delivering it.
    if (Links().modes.store == ServiceMode::Fail) {
        kLog.Warn("the store is unreachable: no purchase of {}", productId);
        ShowMessage("The store is not available. Please try again later.");
        return;
    }
    if (PurchaseSheet* open = sheet_.TryGet(); open && open->isShowing) {
        kLog.Warn("a purchase of {} while the sheet is up: refused", productId);
        return;
    }
    // Made on the first purchase as a child of this node, then used again for later ones.
    if (!sheet_) {
        try {
            Node& made = Layouts::Instantiate(layout, GetNode());
            sheet_ = Ref<PurchaseSheet>(&made.Add<PurchaseSheet>());
        } catch (const std::exception& e) {
            // Nothing has been recorded yet, so giving up here leaves no order behind.
            kLog.Error("the purchase sheet cannot be shown: {}", e.what());
            return;
        }
    }
    PurchaseSheet& sheet = *sheet_;
    Ref<SandboxStore> self(this);
    // Set anew for each request, so the answer goes to the product now on the sheet. The id is
    // copied because listing points into the listings vector.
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
    // Durable before anyone hears of it: a kill from here on loses nothing.
    int number = orders_->Add(productId);  // NOLINT(bugprone-unchecked-optional-access): made in OnCreated
    Device::Prefs().Sync();
    kLog.Info("paid for {} (sandbox: nothing charged)", productId);
    if (PurchaseSheet* sheet = sheet_.TryGet()) sheet->ShowPaid();
    Start(DeliverLater(Ref<SandboxStore>(this), number, kDeliverySeconds));
}

// Static, with the store passed as a Ref: no member may be touched after the wait until TryGet has
// shown that the store still exists.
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
        // The mode is read after the wait, so a change during those 0.6 seconds counts. The order
        // is left in orders_ for OnStarted to find.
        kLog.Warn("the store hangs: the purchase waits for the next start");
        co_return;
    }
    self->Deliver(number);
}

void SandboxStore::Deliver(int number) {
    std::optional<std::string> productId =
        orders_->Deliver(number);  // NOLINT(bugprone-unchecked-optional-access): made in OnCreated
    if (!productId) return;
    const StoreListing* listing = listings.Find(*productId);
    StoreProduct product;
    product.storeId = *productId;
    // A paid product that has since left the list is still delivered, with price 0 and USD in
    // place of its listing.
    product.localizedPrice = listing ? listing->price : 0;
    product.isoCurrencyCode = listing ? listing->currency : "USD";
    kLog.Info("purchase of {} completed", *productId);
    if (onPurchased) onPurchased(product);
}

// Matches by product id, not by order number, so it is to be called once for each granted
// purchase. Without the call the order is delivered again at the next start.
void SandboxStore::Finish(std::string_view productId) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made in OnCreated
    if (!orders_->Finish(productId)) kLog.Warn("{} was granted but no delivered purchase of it waits", productId);
}

std::vector<std::string> SandboxStore::Undelivered() const {
    return orders_ ? orders_->Products() : std::vector<std::string>{};
}

}  // namespace cv

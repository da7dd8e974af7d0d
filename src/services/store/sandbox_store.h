#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "services/analytics/analytics_records.h"
#include "services/consent/product_catalogue.h"
#include "services/store/store_listing.h"
#include "services/store/undelivered_purchases.h"

namespace cv {

class PurchaseSheet;

// The store of the desktop build, where a phone's in-app purchase service would be: it lists the
// products with their prices, shows its own purchase sheet (confirm or cancel, and no money is ever
// charged), and tells the game that a purchase completed.
//
// A confirmed purchase is written to the save, and the save made durable, before the game hears of
// it; it stays there until the game says it was granted (Finish). So a purchase paid for and not yet
// granted, because the game was killed or the store hangs, is delivered again at the next start, and
// granted once.
class SandboxStore : public Component, public ProductCatalogue {
public:
    // The sheet stays up this long saying the payment went through before the game hears of it.
    static constexpr float kDeliverySeconds = 0.6f;

    std::string layout = "store/sheet";
    StoreListings listings;
    // The completion: the game grants the product and then calls Finish.
    std::function<void(const StoreProduct&)> onPurchased;

    static SandboxStore* Instance();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    std::optional<std::string> LocalizedPriceString(std::string_view productId) const override;
    // Opens the sheet for the product. While a sheet is up, a second request is refused.
    void Purchase(std::string_view productId);
    // The game granted one delivered purchase of that product: it is forgotten.
    void Finish(std::string_view productId);

    // Paid for and not yet granted, oldest first.
    std::vector<std::string> Undelivered() const;
    PurchaseSheet* Sheet() const { return sheet_.TryGet(); }

private:
    void Answered(std::string productId, bool confirmed);
    void Deliver(int number);
    static Routine DeliverLater(Ref<SandboxStore> store, int number, float seconds);

    std::optional<UndeliveredPurchases> orders_;
    Ref<PurchaseSheet> sheet_;
};

}  // namespace cv

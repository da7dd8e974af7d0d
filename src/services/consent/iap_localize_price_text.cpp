/*
 * Looks up a product's localized price once, as the component starts, and puts it on the node's
 * text; a price that becomes known later is not picked up here.
 */
#include "services/consent/iap_localize_price_text.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "services/consent/product_catalogue.h"

namespace cv {

namespace {
constexpr LogTag kLog{"IAPLocalizePriceText"};
}

void IAPLocalizePriceText::OnCreated() {
    txtValue = GetNode().Get<Text>();
}

void IAPLocalizePriceText::OnStarted() {
    if (!txtValue) {
        kLog.Error("{} has no text for the price of {}", GetNode().source, productKey);
        return;
    }
    const ProductCatalogue* catalogue = ProductCatalogue::Current();
    // A missing catalogue and an unknown product both end as an empty optional, so the one check
    // below covers both.
    std::optional<std::string> price = catalogue ? catalogue->LocalizedPriceString(productKey) : std::nullopt;
    if (!price) {
        kLog.Warn("the store does not know {}: its label stays", productKey);
        return;
    }
    txtValue->Set(*price);
}

}  // namespace cv

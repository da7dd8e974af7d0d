#pragma once
#include <functional>

#include "services/analytics/analytics_records.h"

namespace cv {

// What a completed purchase asks of the shop above the services; app/ connects them. With nothing
// connected a purchase still removes ads or claims its sale slot by its product id, and grants no pack.
struct PurchaseLinks {
    // Grants the pack of the completed product (through the view pressed last, or its catalogue entry).
    std::function<void(const StoreProduct&)> rewardIAPPack;
    // The flash sale's purchase claims free-sale slot 3.
    std::function<void()> rewardFreeSaleIAP;
    // The attribution token of a purchase when the identifier table gives none.
    std::string fallbackToken = "applovin_max_sdk";

    static PurchaseLinks& Current();
};

}  // namespace cv

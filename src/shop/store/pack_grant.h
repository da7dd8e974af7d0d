#pragma once
#include "core/util/reward_kinds.h"
#include "shop/store/shop_data.h"

namespace cv {

// What a bought pack grants, shared by its view and by a purchase that completes with no view to
// take it (the view was closed meanwhile, or the purchase comes from an earlier run).
namespace pack_grant {

// The purchase-completed window, asked for with the pack.
void ShowPopUp(const ShopData& pack);
// The one-time flags of the pack's kind: the special offer (which also removes ads) and the starter.
void RecordOneTimePurchase(ShopType type);
void AddRewardToInventory(BrennicRewardType kind, int32_t value);
void AddBoosterToInventory(BrennicRewardType kind, int32_t value);
// Every reward in order, then every booster in order.
void UpdateCurrency(const ShopData& pack);
// The pack's purchase events for a view at that position.
void SendTracking(ShopType type, PackPosition position);
// Ads removed for good, through the services root when there is one.
void TurnOffAds();

}  // namespace pack_grant

}  // namespace cv

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/bus/message_system.h"
#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"
#include "shop/store/shop_data.h"

namespace cv {

class Button;
class StorePurchaseButton;
class Text;

// One pack view: it shows one catalogue entry with the store's price, and when its buy button is
// pressed it becomes the purchase's pending grant. Its layout gives the button "buy", the price label
// "cost" (else the button's own label), and a value label for each reward and booster it shows:
// "coin-value", "ticket-value", "spin-value", "life-value", "replay-value", "addtime-value",
// "unscrew-value", "undo-value".
class ShopPack : public Component {
public:
    struct Display {
        BrennicRewardType rewardType = BrennicRewardType::None;
        Text* txtValue = nullptr;
    };

    std::string productKey;
    // The view's number within a bundle list.
    int32_t ID = 0;
    ShopType shopType = ShopType::NoAds;
    PackPosition packPosition = PackPosition::Shop;
    std::vector<Display> shopPackRewardDisplays;
    std::vector<Display> shopBoosterDisplays;
    Button* btnBuy = nullptr;
    StorePurchaseButton* purchaseBtn = nullptr;
    Text* txtCost = nullptr;
    // A copy of the loaded entry: nothing until LoadData.
    std::optional<ShopData> shopData;
    // The owning screen's action when a one-time pack is bought.
    Action buyPackCompleted;

    ShopPack() = default;
    ShopPack(ShopType type, int32_t id, PackPosition position) : ID(id), shopType(type), packPosition(position) {}

    void OnCreated() override;
    virtual void OnClickBuy();
    virtual void OnReward();
    virtual void SetBuyCompletedAction(Action action);
    virtual void AddRewardToInventory(BrennicRewardType kind, int32_t value);
    virtual void AddBoosterToInventory(BrennicRewardType kind, int32_t value);
    virtual void DoSomethingAction() {}
    virtual void BuyPackCompleted();
    virtual void SendTracking();

    // Shows the entry (nothing for none) and keeps the action; hides a bought one-time pack instead.
    void LoadData(const ShopData* entry, Action action);
    void UpdateKey();

private:
    void Press();
    void UpdateCurrency(const ShopData& pack);
};

}  // namespace cv

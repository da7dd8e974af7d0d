#pragma once
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "services/analytics/analytics_records.h"
#include "shop/store/shop_data.h"

namespace cv {

class Node;
class ShopPack;

// Holds the pack catalogue and the one pending grant of the run: the view whose buy button was pressed
// last. A completed purchase is granted by that view only while it still exists and sells the product
// that completed; any other completion grants its product's catalogue entry once, with no view.
class GamePurchasingManager : public Component {
public:
    struct Pending {
        Ref<ShopPack> view;
        std::string productKey;
    };

    ShopDataSO shopDataSO;
    std::optional<Pending> buyCompletedAction;

    static GamePurchasingManager* Instance();
    // Made in the main scene with the shipped catalogue.
    static GamePurchasingManager& Place(Node& root);

    void OnCreated() override;

    // A later press replaces an earlier one.
    void AddListenBuyCompletedAction(ShopPack& view);
    // Grants the completed product, and clears the pending grant.
    void RewardIAPPack(const StoreProduct& product);
    // The flash sale's purchase: free-sale slot 3 claimed, and the slots told.
    static void RewardFreeSaleIAP();
    // The pack of a purchase with no view to take it: flags, ad removal, the flash sale's end, its
    // events, its contents and the purchase-completed window.
    void GrantWithoutView(const ShopData& pack);
};

}  // namespace cv

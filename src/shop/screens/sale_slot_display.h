#pragma once
#include <cstdint>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Image;
class Node;
class PlayerFreeSaleData;
class PlayerInventoryData;
struct SpriteFrame;

// How a free-sale slot is paid for.
enum class SaleType : int { Free = 0, ADS = 1, Cost = 2 };

// One slot of the free sale's chain of six: each opens once the one before it is claimed, and is paid for
// by nothing, a video, or a store purchase. Its node is named "sale KIND PAYMENT" ("sale Coin Free") and
// its "amount" label holds the amount (editor data).
class SaleSlotDisplay : public Component {
public:
    RewardType rewardType = RewardType::None;
    int32_t ID = 0;
    int32_t valueReward = 0;
    SaleType saleType = SaleType::Free;
    Image* btnImage = nullptr;
    const SpriteFrame* onButton = nullptr;
    const SpriteFrame* offButton = nullptr;
    Node* lockIcon = nullptr;
    Button* btnGet = nullptr;
    Node* adsIcon = nullptr;
    // Shown on a claimed slot.
    Node* doneIcon = nullptr;
    bool isLock = false;
    PlayerInventoryData* playerInventoryData = nullptr;
    PlayerFreeSaleData* playerFreeSaleData = nullptr;

    static bool IsSlot(const Node& node);
    // Gives the slots below `root` their behaviour, numbered in layout order.
    static void AttachAll(Node& root);

    void LoadView();
    void OnClickGetReward();
    void OnReward();

    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;
};

}  // namespace cv

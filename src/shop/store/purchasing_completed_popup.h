#pragma once
#include <array>
#include <optional>
#include <vector>

#include "core/windows/popup.h"
#include "shop/store/shop_data.h"

namespace cv {

class Image;
class Node;
class ParticleEmitter;
class RewardPurchasingDisplay;
class Text;
struct SpriteFrame;

// The window after a purchase: what the pack held, over the player's coin and ticket counters.
// Closing it flies the coins and tickets to their counters, and it goes once the first count-up ends;
// a pack of nothing but ad removal closes at once.
class PurchasingCompletedPopup : public Popup {
public:
    static constexpr int kRewardViews = 10;
    static constexpr int kCarpenterView = 9;
    static constexpr int kPackSprites = 6;
    static constexpr int kMaxRewards = 8;

    Node* bgRect = nullptr;
    Node* coinView = nullptr;
    Image* coinImg = nullptr;
    Text* coinTxt = nullptr;
    std::array<const SpriteFrame*, kPackSprites> coinSprites{};
    Node* ticketView = nullptr;
    Image* ticketImg = nullptr;
    Text* ticketTxt = nullptr;
    std::array<const SpriteFrame*, kPackSprites> ticketSprites{};
    // Where the k-th reward of the pack flies from.
    std::vector<Node*> coinRewards;
    std::vector<Node*> ticketRewards;
    // By the pack's position in the catalogue; 9 is the carpenter's.
    std::array<Node*, kRewardViews> rewardViews{};
    std::optional<ShopData> shopData;
    bool isWaitHidePopup = false;
    ParticleEmitter* confetti = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    using Popup::Show;
    void Show(ShopData pack);
    // What it hears: a pack to show (an overload cannot be bound to a message).
    void OnShowPurchasingCompleted(ShopData pack);
    void Hide() override;
    void OnClickClose() override;

private:
    void FillView(Node& view, const ShopData& pack);
    void EffectLanded(bool coin);
    bool hiding_ = false;
};

}  // namespace cv

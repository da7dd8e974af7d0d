#pragma once
#include <array>

#include "core/save/booster_type.h"
#include "core/windows/popup.h"

namespace cv {

class Button;
class Image;
class Text;
struct SpriteFrame;

// Sells one booster, for tickets or for a video, and then runs what the caller asked for (use the
// booster, open the hole). It sits in the level's screen and opens on "Popup.ShowBuyBooster".
class BuyBoosterPopup : public Popup {
public:
    Text* txtTitle = nullptr;
    Text* priceText = nullptr;
    Image* boosterView = nullptr;
    // By kind, from MoreTime.
    std::array<const SpriteFrame*, 6> iconsBooster{};
    Text* txtDescription = nullptr;
    Button* btnTicket = nullptr;
    Button* btnClaim = nullptr;
    // Shown in place of the video when the remote switch turns videos off: it opens the coin shop.
    Button* btnGetCoin = nullptr;
    Node* boosterViewRect = nullptr;
    Action buyCompletedEvent;
    BoosterType boosterType = BoosterType::None;
    int price = 1;
    bool isFetch = false;
    BoosterType GetType() const { return boosterType; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    using Popup::Show;
    void Show(BoosterType type, Action action);
    void Hide() override;
    void OnClickClose() override;

    void OnClickAds();
    void OnClickTicket();
    void OnReward();

private:
    void Paid();
    void OpenShop();
};

}  // namespace cv

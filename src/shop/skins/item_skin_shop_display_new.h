#pragma once
#include "shop/skins/item_skin_shop_display.h"

namespace cv {

// The skin shop's cell: its button says what a tap does. In use (faded, untappable), owned ("Use"), on
// sale (price and coin; a tap buys), or locked by a season (its tooltip names the season) or by a level
// whose milestone still offers the skin ("Level N").
class ItemSkinShopDisplayNew : public ItemSkinShopDisplay {
public:
    Button* tooltipBtn = nullptr;
    Image* btn = nullptr;
    Node* lockImg = nullptr;
    std::string useSprite = "kit/button_blue";
    std::string usingSprite = "kit/button_gold";
    // The face of a skin on sale: the kit's green.
    std::string buySprite = "kit/button_green";
    Node* coinIcon = nullptr;
    Text* levelUnlocl = nullptr;

    void OnCreated() override;
    void SetViewUsing() override;
    void SetViewOwner() override;
    void LoadPriceBox() override;
    void DoAnimation() override;
    void OnClick() override;
    void OnReward() override;
    void OnDeactivated() override;

    void Buy() override;
    void OnClickToolTip();
    void LogUse() const;
    void LogBuy() const;
    void Bind() override;

    // What the cell shows now, for tests and the driver.
    bool Tappable() const { return tappable_; }

private:
    void SetTappable(bool tappable);
    void Face(const std::string& sprite, float alpha);
    bool ThemeLocked() const;
    bool LevelLocked() const;

    bool tappable_ = true;
};

}  // namespace cv

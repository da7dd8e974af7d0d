#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/data/data_assets.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace cv {

class Image;
class ItemSkinShopDisplayNew;
class Node;
class PlayerSkinsData;
class ScrollView;
class Text;

// The skin shop's page: the grid of one kind's skins under the tabs, the background in use behind it,
// and the arrow that hints at more cells below.
class SkinGroupNew : public Component {
public:
    static SkinGroupNew* instance();

    bool isBusy = false;
    Image* BG = nullptr;
    std::vector<ItemSkinShopDisplayNew*> skins;
    ScrollView* content = nullptr;
    Node* content2 = nullptr;
    Node* arrowDown = nullptr;
    Node* tooltip = nullptr;
    Text* tooltipText = nullptr;
    PlayerSkinsData* playerSkinsData = nullptr;
    SkinType firstGroupType = SkinType::Screw;
    SkinType shownType = SkinType::Screw;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnLateUpdate(float dt) override;

    const SkinsDataSO& GetSkinsDataSO(SkinType type) const;
    void ShowSkinGroup(SkinType type);
    void DeActiveAllHighlight();
    void DeActiveItemUsing();
    void LoadPreview(const std::string& preview, const std::string& bg, bool isBackground);
    // The shop buys at once: the tap on a cell is the purchase.
    void ActiveBuyButton(int price, std::function<void()> buy);
    void ShowTooltip(const std::string& text);

private:
    Tween pulse_;
    Tween tooltipTimer_;
    bool arrowShown_ = false;
};

}  // namespace cv

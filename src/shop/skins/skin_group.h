#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/data/data_assets.h"
#include "engine/scene/component.h"

namespace cv {

class Image;
class ItemSkinShopDisplay;
class Node;
class PlayerSkinsData;
class ScrollView;
class Text;

// A skin page: the grid of one kind's skins, a preview of the skin last tapped, the background in use
// behind it and a buy button that names the price. The skin shop window is made of the New page; this
// plain one shows the backgrounds once when it starts, and its buy button only writes the price.
class SkinGroup : public Component {
public:
    static SkinGroup* instance();

    bool isBusy = false;
    Image* preview = nullptr;
    Image* BG = nullptr;
    std::vector<ItemSkinShopDisplay*> skins;
    ScrollView* content = nullptr;
    Text* txtPrice = nullptr;
    PlayerSkinsData* playerSkinsData = nullptr;
    SkinType shownType = SkinType::Background;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    virtual void LoadPreview(const std::string& previewSprite, const std::string& bgSprite, bool isBackground);
    virtual void ActiveBuyButton(int price, std::function<void()> buy);

    // The catalogue of a kind: this run's, loaded with the main scene.
    const SkinsDataSO& GetSkinsDataSO(SkinType type) const;
    // Back to the top of the list, then one cell for each skin of the kind, in catalogue order.
    void ShowSkinGroup(SkinType type);
    void DeActiveAllHighlight();
    void DeActiveItemUsing();
};

}  // namespace cv

#pragma once
#include <string>

#include "core/data/data_assets.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Image;
class Node;
class PlayerSkinsData;
class SkinGroupNew;
class Text;

// One cell of the skin shop. Its look is derived each time from the skins record, the theme in use and
// the level milestones: in use, owned ("Use"), on sale (price and coin), or locked by a season or by a
// level whose milestone still offers the skin.
class ItemSkinShopDisplayNew : public Component {
public:
    SkinType skinType = SkinType::Screw;
    int ID = 0;
    int price = 0;
    Image* bg = nullptr;
    Image* icon = nullptr;
    Button* btnClick = nullptr;
    Image* btn = nullptr;
    Node* tick = nullptr;
    Node* highlightPreview = nullptr;
    Node* lockImg = nullptr;
    Node* coinIcon = nullptr;
    Text* txtPrice = nullptr;
    Text* levelUnlocl = nullptr;
    Button* tooltipBtn = nullptr;
    // The cell frames and button faces (editor data).
    std::string usingBG = "skins/cell_using";
    std::string ownerBG = "skins/cell_owned";
    std::string lockAndPreviewBG = "skins/cell_locked";
    std::string useSprite = "kit/button_blue";
    std::string usingSprite = "kit/button_gold";
    std::string buySprite = "kit/button_green";
    bool isOwner = false;
    PlayerSkinsData* playerSkinsData = nullptr;
    SkinDisplayData skinDisplayData;
    SkinGroupNew* page = nullptr;

    void OnCreated() override;
    void OnDeactivated() override;

    void Load(int id, const SkinDisplayData& data, PlayerSkinsData& skins, SkinType type);
    void LoadBGSkin();
    void LoadView();
    void LoadPriceBox();
    void SetViewUsing();
    void SetViewOwner();
    void DoAnimation();
    void OnClick();
    void OnReward();
    void OnClickToolTip();
    // Pays for the skin, or says there are not enough coins.
    void Buy();
    void LogUse() const;
    void LogBuy() const;

    // What the cell shows now, for tests and the driver.
    bool Tappable() const { return tappable_; }

    // Finds the cell's parts; the page may fill a cell before its creation hook has run.
    void Bind();

private:
    void SetTappable(bool tappable);
    void Face(const std::string& sprite, float alpha);
    bool ThemeLocked() const;
    bool LevelLocked() const;

    bool tappable_ = true;
};

}  // namespace cv

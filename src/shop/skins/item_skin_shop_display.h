#pragma once
#include <string>

#include "core/data/data_assets.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Image;
class Node;
class PlayerSkinsData;
class SkinGroup;
class Text;

// One cell of a skin page: the skin's picture on a frame that tells in use, owned or not, and a price box.
// The cell's look is derived each time from the skins record; nothing is kept in the shop. The shop window
// is made of the New cell; this plain one shows its skin in the page's preview on every tap and leaves the
// purchase to the page's buy button.
class ItemSkinShopDisplay : public Component {
public:
    SkinType skinType = SkinType::Screw;
    int ID = 0;
    int price = 0;
    Image* bg = nullptr;
    Image* subBG = nullptr;
    Image* icon = nullptr;
    Button* btnClick = nullptr;
    // The frame pictures (editor data).
    std::string usingBG = "skins/cell_using";
    std::string usingSubBG;
    std::string ownerBG = "skins/cell_owned";
    std::string ownerSubBG;
    std::string lockAndPreviewBG = "skins/cell_locked";
    std::string lockAndPreviewSubBG;
    Node* tick = nullptr;
    Node* priceBox = nullptr;
    Node* highlightPreview = nullptr;
    Text* txtPrice = nullptr;
    bool isOwner = false;
    PlayerSkinsData* playerSkinsData = nullptr;
    SkinDisplayData skinDisplayData;
    SkinGroup* page = nullptr;

    void OnCreated() override;
    virtual void SetViewUsing();
    virtual void SetViewOwner();
    virtual void LoadPriceBox();
    virtual void DoAnimation();
    virtual void OnClick();
    virtual void OnReward();
    void OnDeactivated() override;

    void Load(int id, const SkinDisplayData& data, PlayerSkinsData& skins, SkinType type);
    void LoadBGSkin();
    void LoadView();
    // What the page's buy button runs for this cell: the coins against the price, then the skin.
    virtual void Buy();

    // Finds the cell's parts by id; the page may fill a cell before its creation hook has run.
    virtual void Bind();
    bool IsInUse() const;

protected:
    static void SetSprite(Image* image, const std::string& name);
    bool bound_ = false;
};

}  // namespace cv

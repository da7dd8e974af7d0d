#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace cv {

class ItemSkinShopDisplay;

// Holds one panel's cells, so that a page can slide whole panels of skins in and out.
class SkinGroupDisplay : public Component {
public:
    std::vector<ItemSkinShopDisplay*> itemSkinShopDisplays;
};

}  // namespace cv

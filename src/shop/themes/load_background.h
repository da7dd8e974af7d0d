#pragma once
#include "core/save/player_skins_data.h"
#include "engine/scene/component.h"

namespace cv {

class BoardSprite;
class Image;

// Shows the skin in use of one kind: the screen's background (Background) or the board's wood (Board).
// It refreshes when it becomes active and whenever the background in use changes. A skin without a
// picture leaves the one the screen was made with: the default background of Home is its landscape.
class LoadBackground : public Component {
public:
    Image* bg = nullptr;
    BoardSprite* sprite = nullptr;
    SkinType skinType = SkinType::Background;
    PlayerSkinsData* playerSkinsData = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void LoadBG();

private:
    std::string original_;
};

}  // namespace cv

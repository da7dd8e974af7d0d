#pragma once
#include <string>

#include "engine/scene/component.h"
#include "shop/themes/theme_data.h"

namespace cv {

class BoardSprite;
class Image;

// Dresses one picture in the theme in use: the Play button, the Home tab, the title... It refreshes when
// it becomes active and at every change of theme. A theme without a sprite for the element leaves the
// picture as it is, except the Play button's border, which only a theme that has one shows.
class LoadThemeElement : public Component {
public:
    Image* bg = nullptr;
    BoardSprite* sprite = nullptr;
    ElementTheme elementType = ElementTheme::Bg;
    std::string bgSpr;
    std::string elementSpr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void LoadElement();

private:
    std::string original_;
};

// Shows the seasonal effect of the theme in use: entry i is active exactly when i is the theme's id.
class ThemeEffectHandle : public Component {
public:
    std::vector<Node*> themeEfx;

    void OnActivated() override;
    void OnDeactivated() override;
    void LoadEffect();
};

}  // namespace cv

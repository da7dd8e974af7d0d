#pragma once
#include <string>

#include "core/data/data_assets.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Button;
class Image;
class Node;
class Text;

// A tab of a skin page. Tapping one that is off turns every other tab off (through
// "UI.OnClickButtonSwitchSkinTitle"), turns itself on and shows its kind's skins; the screw tab starts
// on. The plain tab swaps its picture, lifts its icon and shows its title only while on.
class SkinTitleToggle : public Component {
public:
    SkinType skinType = SkinType::Screw;
    Button* btnCLick = nullptr;
    Node* title = nullptr;
    // The tab's pictures when on and off (editor data), worn by toggleImage at their own size.
    std::string selectBG = "kit/tab_on";
    std::string unSelectBG = "kit/tab_off";
    Node* icon = nullptr;
    Image* toggleImage = nullptr;
    bool isOn = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnClick();
    void OnChange();
    virtual void UpdateView();

protected:
    // The tab's picture for its state, at the picture's own size.
    void ShowToggle();
};

}  // namespace cv

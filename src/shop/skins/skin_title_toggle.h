#pragma once
#include "core/data/data_assets.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Button;
class Node;
class Text;

// A tab of the skin shop. Tapping one that is off turns every other tab off (through
// "UI.OnClickButtonSwitchSkinTitle"), turns itself on and shows its kind's skins. The screw tab starts on.
class SkinTitleNew : public Component {
public:
    SkinType skinType = SkinType::Screw;
    Button* btnCLick = nullptr;
    Node* selectBG = nullptr;
    Text* textTilte = nullptr;
    Color activeColor = Color::White();
    Color deActiveColor{0.96f, 0.9f, 0.8f, 1};
    bool isOn = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnClick();
    void OnChange();
    void UpdateView();
};

}  // namespace cv

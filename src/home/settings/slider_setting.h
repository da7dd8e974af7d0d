#pragma once
#include <functional>

#include "engine/scene/math.h"

namespace cv {

class Button;
class Image;
class Node;
class Text;
struct SpriteFrame;

// One on/off switch of the settings windows: its knob picture, its label's colour, and the action a
// press runs. A plain record held by its window, bound to the switch's nodes by Bind.
struct SliderSetting {
    Image* background = nullptr;
    Button* btnClick = nullptr;
    Image* preview = nullptr;
    const SpriteFrame* onState = nullptr;
    const SpriteFrame* offState = nullptr;
    Text* text = nullptr;
    Color activeColor;
    Color deActiveColor;
    Node* toggle = nullptr;
    // The knob with the state's word, one for each state; either may be missing.
    Node* onFace = nullptr;
    Node* offFace = nullptr;
    bool isOn = false;
    std::function<void()> callBack;

    // The switch's nodes: the button itself, "knob" for the preview, "label" for the text, and the
    // hidden images "on" and "off" for the two pictures, "when-on" and "when-off" for the knob's place
    // and the state's word.
    static SliderSetting Bind(Node& node);

    void AddListener(const class Object& owner);
    void SetupView(bool state);
    void OnClick();
    void SetEventCompleted(std::function<void()> action) { callBack = std::move(action); }
};

}  // namespace cv

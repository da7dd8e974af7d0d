#pragma once
#include "engine/scene/component.h"

namespace cv {

class Button;

// The gear button: the settings window on the home screen, the pause window inside a level.
class Setting : public Component {
public:
    Button* btnClick = nullptr;

    void OnCreated() override;
    void OnClick();
};

}  // namespace cv

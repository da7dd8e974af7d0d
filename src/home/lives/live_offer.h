#pragma once
#include "engine/scene/component.h"

namespace cv {

class Button;

// The home screen's button of the live offer: it opens the offer's window.
class LiveOffer : public Component {
public:
    Button* btnClick = nullptr;

    void OnCreated() override;
    void OnClick();
};

}  // namespace cv

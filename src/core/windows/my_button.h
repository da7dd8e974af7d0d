#pragma once
#include "engine/ui/button.h"

namespace cv {

// The game's button: on release it jumps to 90% of its resting scale and springs back over 0.4 s with
// an elastic ease, in real time so that it moves while the game is paused.
class MyButton : public Button {
public:
    void OnCreated() override;

protected:
    void PressEffect() override {}
    void ReleaseEffect() override;
};

}  // namespace cv

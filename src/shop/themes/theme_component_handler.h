#pragma once
#include "engine/scene/component.h"

namespace cv {

class Image;
class Rig;

// Dresses the start screen once, at its first frame: in a seasonal theme its background and title take the
// theme's pictures, and the title rig (when the theme has one) plays the theme's animation.
class ThemeComponentHandler : public Component {
public:
    Image* bg = nullptr;
    Image* tittle = nullptr;
    Rig* anim = nullptr;

    void OnStarted() override;
};

}  // namespace cv

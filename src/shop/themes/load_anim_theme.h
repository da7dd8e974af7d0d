#pragma once
#include <string>

#include "engine/scene/component.h"

namespace cv {

class Rig;

// Dresses a rig's characters in the theme in use: skin "0" by default, "dracula" for Halloween and "xmas"
// for Christmas. It refreshes when it becomes active and at every change of theme.
class LoadAnimTheme : public Component {
public:
    Rig* spine = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void LoadAnim();
};

// Puts the screw skin in use on a screw rig, once, at its first frame (the board's screws take theirs as
// they are made).
class LoadScrewSkin : public Component {
public:
    Rig* skeletonAnimation = nullptr;
    std::string idSkin;

    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace cv

#pragma once
#include "engine/scene/component.h"

namespace cv {

class Rig;

// The pack window's artwork: it pops in each time its pack shows, then floats gently. The pack view's
// kind picks the rig's skin ("pack:Master" shows the crown).
class IAPAnimController : public Component {
public:
    Rig* skeletonGraphic = nullptr;

    void OnCreated() override;
    void OnActivated() override;
};

}  // namespace cv

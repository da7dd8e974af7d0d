#pragma once
#include "engine/scene/component.h"

namespace cv {

// The bottom bar's guard: true only while the highlight moves to a new tab, when tabs take no taps.
class HomeSelectMode : public Component {
public:
    bool isBusy = false;

    static HomeSelectMode* Instance();
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace cv

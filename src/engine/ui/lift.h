#pragma once
#include "engine/scene/component.h"

namespace cv {

// Lifts a node's drawing over a dimmer, for tutorials: while the component is active the node draws in
// a high band (so over everything, the dimmer included) and, since presses follow drawing, stays the
// one thing that can be tapped. Removing or disabling it puts the node back where it was.
class Lift : public Component {
public:
    static constexpr int kBand = 30000;
    int band = kBand;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool savedOverride_ = false;
    int savedOrder_ = 0;
    bool lifted_ = false;
};

}  // namespace cv

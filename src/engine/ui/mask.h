#pragma once
#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace cv {

// Clips its subtree to its rectangle (the bounds of the rectangle on the canvas, intersected with any
// clip it is already inside). Presses outside the clip miss the clipped graphics too.
class Mask : public Component, public DrawScope {
public:
    void EnterScope(DrawState& state, const Node& node) const override;
};

}  // namespace cv

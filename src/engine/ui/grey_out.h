#pragma once
#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace cv {

// Draws its subtree in greys: a locked feature, a button that cannot be pressed yet.
class GreyOut : public Component, public DrawScope {
public:
    void EnterScope(DrawState& state, const Node& node) const override { state.grey = true; }
};

}  // namespace cv

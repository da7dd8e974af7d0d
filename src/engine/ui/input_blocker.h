#pragma once
#include "engine/render/graphic.h"

namespace cv {

// An invisible rectangle that takes presses, so nothing under it does: the space between a window's
// buttons, the empty part of a scroll view.
class InputBlocker : public Graphic {
public:
    InputBlocker() { raycastTarget = true; }
    void Draw(DrawList& list, const DrawState& state) const override {}
};

}  // namespace cv

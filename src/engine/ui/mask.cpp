/*
 * Narrows the drawing clip to a node's rectangle by carrying its corners through the state's
 * matrix, taking their upright bounds and cutting those with a clip that is already active.
 */
#include "engine/ui/mask.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace cv {

void Mask::EnterScope(DrawState& state, const Node& node) const {
    // The state's matrix already includes this node's own transform.
    Rect local = node.LocalRect();
    // Under rotation a different corner may be the extreme one on each side, so all four are
    // needed.
    Vec2 corners[4] = {state.matrix.Apply({local.x, local.y}), state.matrix.Apply({local.x + local.w, local.y}),
                       state.matrix.Apply({local.x + local.w, local.y + local.h}),
                       state.matrix.Apply({local.x, local.y + local.h})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    if (state.clip.active) {
        const Rect& outer = state.clip.rect;
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.w);
        bottom = std::min(bottom, outer.y + outer.h);
    }
    state.clip.active = true;
    // Rectangles that do not overlap leave right below left; flooring at zero makes the clip empty
    // instead of negative.
    state.clip.rect = {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

}  // namespace cv

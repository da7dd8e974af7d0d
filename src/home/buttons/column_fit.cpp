/*
 * Each late update measures the gap between the column's top and the highest active floor, then
 * picks a scale for the column and, if that is not enough, a wrap length for its layout. The
 * layout is applied first, all positions are compared in world space, and the results are written
 * back only when they differ noticeably.
 */
#include "home/buttons/column_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/linear_layout.h"

namespace cv {

// With top 100, floor 1000 and margin 40 the room is 860, so a height of 1000 gives 0.86. A height
// of 2000 would give 0.43 and is held at minScale, as is negative room.
float ColumnFit::FitScale(float top, float height, float floor, float margin, float minScale) {
    if (height <= 0) return 1;
    float room = floor - margin - top;
    return std::clamp(room / height, minScale, 1.f);
}

void ColumnFit::OnLateUpdate(float) {
    if (!column) return;
    // Lay the column out first, so that its size is this frame's.
    if (LinearLayout* layout = column->Get<LinearLayout>()) layout->Apply();

    float floor = 0;
    bool any = false;
    for (Node* node : floors) {
        if (!node || !node->ActiveInHierarchy()) continue;
        Rect rect = node->LocalRect();
        float top = node->WorldMatrix().Apply({rect.x, rect.y}).y;
        // The smallest top wins because y grows downwards, so the column clears the highest floor.
        floor = any ? std::min(floor, top) : top;
        any = true;
    }
    if (!any) return;

    LinearLayout* layout = column->Get<LinearLayout>();
    Rect rect = column->LocalRect();
    Affine world = column->WorldMatrix();
    float top = world.Apply({rect.x, rect.y}).y;
    float current = column->scale.y;
    if (current <= 0) return;
    // World units a unit of the column's own takes at scale 1.
    float unit = (world.Apply({rect.x, rect.y + 1}).y - top) / current;
    if (unit <= 0) return;
    float height = layout ? UnwrappedRun(*layout) : rect.h;
    float scale = FitScale(top, height * unit, floor, margin, minScale);
    // What still does not fit at the smallest scale wraps into the next column.
    float wrapAt = 0;
    // Half a unit of slack keeps rounding from starting a wrap. The limit is divided by scale and
    // unit because wrapAt is in the column's own units.
    if (layout && height * scale * unit > floor - margin - top + 0.5f)
        wrapAt = std::max(0.f, (floor - margin - top) / (scale * unit));
    if (layout && std::abs(layout->wrapAt - wrapAt) > 0.5f) {
        layout->wrapAt = wrapAt;
        layout->MarkDirty();
        layout->Apply();
    }
    // Tiny differences are ignored so the scale does not jitter from frame to frame.
    if (std::abs(scale - current) > 0.002f) column->scale = {scale, scale};
}

float ColumnFit::UnwrappedRun(const LinearLayout& layout) {
    float run = 0;
    int count = 0;
    for (const auto& child : layout.GetNode().Children()) {
        if (!child->ActiveSelf() || child->Destroying() || child->Get<LayoutIgnore>()) continue;
        run += (layout.vertical ? child->size.y * child->scale.y : child->size.x * child->scale.x);
        ++count;
    }
    // Gaps lie only between counted children: three children with a gap of 10 add 20.
    if (count > 1) run += layout.gap * static_cast<float>(count - 1);
    return run +
           (layout.vertical ? layout.padding.top + layout.padding.bottom : layout.padding.left + layout.padding.right);
}

}  // namespace cv

#include "home/buttons/column_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/linear_layout.h"

namespace cv {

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
        floor = any ? std::min(floor, top) : top;
        any = true;
    }
    if (!any) return;

    Rect rect = column->LocalRect();
    Affine world = column->WorldMatrix();
    float top = world.Apply({rect.x, rect.y}).y;
    float scaledHeight = world.Apply({rect.x, rect.y + rect.h}).y - top;
    float current = column->scale.y;
    if (current <= 0) return;
    float scale = FitScale(top, scaledHeight / current, floor, margin, minScale);
    if (std::abs(scale - current) > 0.002f) column->scale = {scale, scale};
}

}  // namespace cv

#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_mapping.h"
#include "engine/scene/node.h"

namespace cv {

float CanvasScaler::ScaleFactor() const {
    const Node* parent = GetNode().Parent();
    if (!parent) return 1;
    Rect rect = parent->LocalRect();
    Vec2 size{rect.w, rect.h};
    if (size.x <= 0 || size.y <= 0) return 1;
    // Blended in log space, so a match of 0.5 treats growing in width and in height alike.
    float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    float byWidth = std::log2(size.x / CanvasMapping::kDesignWidth);
    float byHeight = std::log2(size.y / CanvasMapping::kDesignHeight);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void CanvasScaler::Apply() {
    Node& node = GetNode();
    const Node* parent = node.Parent();
    if (!parent) return;
    float factor = ScaleFactor();
    // Stretched over the parent, the node is the parent's size divided by the factor, then scaled up.
    Rect rect = parent->LocalRect();
    Vec2 size{rect.w, rect.h};
    node.anchorMin = {0, 0};
    node.anchorMax = {1, 1};
    node.pivot = {0, 0};
    node.position = {0, 0};
    node.scale = {factor, factor};
    node.size = size * (1 / factor) - size;
}

}  // namespace cv

/*
 * Arranges a node's active children in a grid of fixed cells. A pass filters the children, can set
 * the container's height from the row count, and then writes anchors, size and position into the
 * children that are left; a signature of the children lets an unchanged grid skip the work.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace cv {

void GridLayout::Apply(bool force) {
    Node& node = GetNode();
    size_t signature = ChildrenSignature(node);
    if (!force && !dirty_ && signature == signature_) return;
    dirty_ = false;

    std::vector<Node*> children;
    for (const auto& child : node.Children())
        if (child->ActiveSelf() && !child->Destroying() && !child->Get<LayoutIgnore>()) children.push_back(child.get());
    int cols = std::max(1, columns);
    int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
    if (fitHeight) node.size.y = padding.top + padding.bottom + rows * cell.y + std::max(0, rows - 1) * spacing.y;

    Vec2 own = node.ComputedSize();
    int used = std::min(cols, static_cast<int>(children.size()));
    float blockWidth = used * cell.x + std::max(0, used - 1) * spacing.x;
    float room = own.x - padding.left - padding.right;
    float left = padding.left;
    if (align == LayoutAlign::Center) left += (room - blockWidth) / 2;
    if (align == LayoutAlign::End) left += room - blockWidth;
    for (size_t i = 0; i < children.size(); ++i) {
        Node& child = *children[i];
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        child.anchorMin = child.anchorMax = {0, 0};
        child.size = cell;
        Vec2 topLeft{left + col * (cell.x + spacing.x), padding.top + row * (cell.y + spacing.y)};
        // Position places the pivot, so the scaled pivot offset is added to the cell's corner: a
        // pivot of 0.5 in a 200-wide cell at scale 1 adds 100.
        child.position = topLeft + child.pivot * cell * child.scale;
    }
    signature_ = ChildrenSignature(node);
}

}  // namespace cv

/*
 * While active, puts its node into its own sorting band, then restores the sorting values saved on
 * activation.
 */
#include "engine/ui/lift.h"

#include "engine/scene/node.h"

namespace cv {

void Lift::OnActivated() {
    // A repeated activation would otherwise save the lifted values as the originals.
    if (lifted_) return;
    Node& node = GetNode();
    savedOverride_ = node.overrideSorting;
    savedOrder_ = node.sortingOrder;
    node.overrideSorting = true;
    node.sortingOrder = band;
    lifted_ = true;
}

void Lift::OnDeactivated() {
    if (!lifted_) return;
    Node& node = GetNode();
    node.overrideSorting = savedOverride_;
    node.sortingOrder = savedOrder_;
    lifted_ = false;
}

}  // namespace cv

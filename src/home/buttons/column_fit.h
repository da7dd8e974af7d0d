#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace cv {

class LinearLayout;
class Node;

// Keeps a column of feature buttons clear of what lies under it (the play button, the hard level's
// tag). When the buttons that stand would run past that line, as on a day with many events at once, the
// whole column shrinks evenly about its top, never below `minScale`; past that, the buttons that still
// do not fit go on in a second column beside the first, towards the middle of the screen. With room
// again it grows back.
class ColumnFit : public Component {
public:
    Node* column = nullptr;
    // The column stays above the top edge of each of these that is active.
    std::vector<Node*> floors;
    // Room kept above the floor: a button's label hangs below its frame.
    float margin = 40;
    float minScale = 0.8f;

    void OnLateUpdate(float dt) override;

    // The scale that fits a column of `height` (at scale 1) from `top` down to `floor`, in one space.
    static float FitScale(float top, float height, float floor, float margin, float minScale);
    // The length of a column's content laid out in one line, in its own units.
    static float UnwrappedRun(const LinearLayout& layout);
};

}  // namespace cv

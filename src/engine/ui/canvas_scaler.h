#pragma once
#include "engine/scene/component.h"

namespace cv {

// Scales a canvas so that the 1080 x 1920 design fits its parent: matching the width (0), the height
// (1) or a blend of the two. The window's canvas already keeps the design's width on tall screens and
// its height on wide ones, so the usual settings (0 on phones, 1 on wide screens) leave a scale of 1;
// another match zooms the canvas and lets one axis overflow.
class CanvasScaler : public Component {
public:
    float matchWidthOrHeight = 0;

    // The scale the current match gives in a parent of this size.
    float ScaleFactor() const;
    void Apply();

    void OnActivated() override { Apply(); }
    void OnLateUpdate(float) override { Apply(); }
};

}  // namespace cv

#pragma once
#include "engine/scene/component.h"
#include "engine/ui/linear_layout.h"

namespace cv {

// Lays its active children out in cells, left to right and then down, `columns` to a row.
class GridLayout : public Component {
public:
    int columns = 3;
    Vec2 cell{200, 200};
    Vec2 spacing;
    Padding padding;
    LayoutAlign align = LayoutAlign::Center;  // the block of cells across the container
    bool fitHeight = false;

    void MarkDirty() { dirty_ = true; }
    void Apply(bool force = false);
    void OnLateUpdate(float dt) override { Apply(); }
    void OnActivated() override { Apply(true); }

private:
    size_t signature_ = 0;
    bool dirty_ = true;
};

}  // namespace cv

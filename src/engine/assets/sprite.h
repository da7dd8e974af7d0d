#pragma once
#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/math.h"

namespace cv {

// One baked sprite: where it sits in its atlas page and how to stretch it.
struct SpriteFrame {
    std::string name;   // "icons/heart", "kit/button_green"
    TextureId texture;  // the atlas page
    Rect uv;            // 0..1 in the page
    Vec2 size;          // canvas units at scale 1 (pixels of the 1080-wide design)
    // Nine-slice borders in canvas units: left, top, right, bottom; all 0 when it does not slice.
    float border[4] = {0, 0, 0, 0};
    Vec2 pivot{0.5f, 0.5f};
    bool Sliced() const { return border[0] + border[1] + border[2] + border[3] > 0; }
};

}  // namespace cv

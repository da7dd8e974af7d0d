/*
 * Fits a canvas into a window by comparing the window's aspect with two limits, taking a side
 * below one pixel as one so the division holds.
 */
#include "engine/render/canvas_mapping.h"

#include <algorithm>
#include <cmath>

namespace cv {

CanvasMapping CanvasMapping::For(int pixelWidth, int pixelHeight) {
    CanvasMapping m;
    float w = static_cast<float>(std::max(pixelWidth, 1));
    float h = static_cast<float>(std::max(pixelHeight, 1));
    m.pixelSize = {w, h};
    float aspect = w / h;
    if (aspect <= kDesignWidth / kDesignHeight) {
        // Taller than the design: full width, more rows.
        m.canvasSize = {kDesignWidth, std::round(kDesignWidth / aspect)};
        m.scale = w / kDesignWidth;
    } else if (aspect <= kWidestAspect) {
        m.canvasSize = {std::round(kDesignHeight * aspect), kDesignHeight};
        m.scale = h / kDesignHeight;
    } else {
        m.canvasSize = {kDesignHeight * kWidestAspect, kDesignHeight};
        m.scale = h / kDesignHeight;
        // A 1920 x 1080 window scales by 0.5625, so the canvas covers 810 pixels and starts at
        // 555; the floor keeps that start on a whole pixel.
        m.offset.x = std::floor((w - m.canvasSize.x * m.scale) / 2);
    }
    return m;
}

}  // namespace cv

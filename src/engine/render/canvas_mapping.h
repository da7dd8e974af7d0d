#pragma once
#include "engine/scene/math.h"

namespace cv {

// How the 1080 x 1920 design canvas sits in a window of some pixel size. Taller shapes than 9:16 keep
// the width of 1080 and grow taller; wider ones keep the height of 1920 and grow wider up to 3:4; past
// that the canvas stays 1440 x 1920 and bars fill the sides.
struct CanvasMapping {
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;
    static constexpr float kWidestAspect = 3.f / 4;

    Vec2 canvasSize{kDesignWidth, kDesignHeight};  // canvas units
    float scale = 1;                               // pixels per canvas unit
    Vec2 offset;                                   // pixel position of the canvas's top left
    Vec2 pixelSize{kDesignWidth, kDesignHeight};   // the whole drawable area

    static CanvasMapping For(int pixelWidth, int pixelHeight);

    bool SideBars() const { return offset.x > 0.5f; }
    Vec2 ToPixels(Vec2 canvas) const { return canvas * scale + offset; }
    Vec2 ToCanvas(Vec2 pixels) const { return (pixels - offset) / scale; }
    // The canvas as a rectangle of pixels.
    Rect PixelRect() const { return {offset.x, offset.y, canvasSize.x * scale, canvasSize.y * scale}; }
};

}  // namespace cv

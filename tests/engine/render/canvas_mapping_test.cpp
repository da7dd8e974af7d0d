/*
 * Checks how a window's pixel size is turned into a canvas size, a scale and side bars, and that
 * points convert both ways. A window narrower than 9:16 gets a taller canvas, one between 9:16 and
 * 3:4 a wider canvas, and a wider one keeps the 3:4 canvas with bars.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas_mapping.h"
#include "engine/render/window.h"

namespace cv {
namespace {

TEST(CanvasMapping, ShapesOfWindow) {
    struct Case {
        const char* shape;
        int w, h;
        Vec2 canvas;
        float scale;
        // For 1000 x 1000 the scale is 1000 / 1920, so the 1440 canvas takes 750 pixels and leaves
        // 125 on each side.
        float barWidth;  // pixels on each side
    };
    const Case cases[] = {
        {"9:16", 540, 960, {1080, 1920}, 0.5f, 0},
        {"9:16 high density", 2160, 3840, {1080, 1920}, 2.f, 0},
        {"9:20", 1080, 2400, {1080, 2400}, 1.f, 0},
        {"3:4", 1440, 1920, {1440, 1920}, 1.f, 0},
        {"between 9:16 and 3:4", 1200, 1920, {1200, 1920}, 1.f, 0},
        {"1:1 has bars", 1000, 1000, {1440, 1920}, 1000.f / 1920, 125},
        {"landscape has bars", 1920, 1080, {1440, 1920}, 1080.f / 1920, 555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        CanvasMapping m = CanvasMapping::For(c.w, c.h);
        EXPECT_EQ(m.canvasSize, c.canvas);
        EXPECT_FLOAT_EQ(m.scale, c.scale);
        EXPECT_NEAR(m.offset.x, c.barWidth, 0.5f);
        EXPECT_EQ(m.offset.y, 0);
        EXPECT_EQ(m.SideBars(), c.barWidth > 0);
        // The canvas covers the window (or the space between the bars) exactly.
        EXPECT_NEAR(m.canvasSize.y * m.scale, static_cast<float>(c.h), 1.f);
        EXPECT_NEAR(m.canvasSize.x * m.scale + 2 * m.offset.x, static_cast<float>(c.w), 1.f);
        // Pointer positions come back to where they were drawn.
        Vec2 point{300, 700};
        Vec2 back = m.ToCanvas(m.ToPixels(point));
        EXPECT_NEAR(back.x, point.x, 1e-3f);
        EXPECT_NEAR(back.y, point.y, 1e-3f);
    }
}

TEST(CanvasMapping, FirstStartFitsTheDisplay) {
    Vec2 size = Window::FirstStartSize(1050);  // a laptop's usable height
    EXPECT_NEAR(size.y, 924, 1);
    // The height is 88% of the usable 1050. The tolerance leaves room for sizes in whole pixels:
    // 520 / 924 is 0.5628 against 0.5625.
    EXPECT_NEAR(size.x / size.y, 9.f / 16, 0.002f);
}

}  // namespace
}  // namespace cv

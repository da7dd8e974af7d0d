/*
 * Draws a single Image into a DrawList and checks the vertices it emits, with no window or
 * renderer. Each test sets the mode and size of the fixture's node, draws, and compares the
 * distinct x and u values, the covered area or the vertex colours with numbers worked out by hand.
 * Coordinates are relative to the node's centre, with y growing downwards. Draw appends to the
 * list, so a test clears it before drawing again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace cv {
namespace {

class ImageGeometry : public ::testing::Test {
protected:
    // The order of these members matters: node is created in world and image on node, and members
    // are initialised in the order they are declared.
    World world;
    // A 64 x 64 sprite in the left half of its page, with 16-unit borders.
    SpriteFrame panel{"kit/panel", {1}, {0, 0, 0.5f, 0.5f}, {64, 64}, {16, 16, 16, 16}};
    Node& node = world.Root().AddChild("image");
    Image& image = node.Add<Image>();
    DrawList list;

    // The set drops repeats, leaving just the vertical lines on which the geometry is cut. Values
    // are compared exactly, so the expected ones must be exact as floats.
    std::set<float> Xs() const {
        std::set<float> xs;
        for (const Vertex& v : list.Vertices()) xs.insert(v.x);
        return xs;
    }
    std::set<float> Us() const {
        std::set<float> us;
        for (const Vertex& v : list.Vertices()) us.insert(v.u);
        return us;
    }
    float Area() const {
        float area = 0;
        const auto& v = list.Vertices();
        const auto& idx = list.Indices();
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            const Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
            // Half the cross product of two sides, made positive so that winding does not matter.
            // Overlapping triangles count twice, so a total that is too large shows overlap and
            // one too small shows a gap.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
};

TEST_F(ImageGeometry, NineSliceKeepsBordersAndStretchesTheMiddle) {
    image.sprite = &panel;
    image.mode = Image::Mode::Sliced;
    node.size = {200, 100};
    image.Draw(list, {});
    EXPECT_EQ(list.QuadCount(), 9u);
    EXPECT_EQ(Xs(), (std::set<float>{-100, -84, 84, 100}));
    // A border of 16 out of 64 units is a quarter of the sprite, and the sprite spans 0.5 of the
    // page, so the cuts lie 0.125 in from either end.
    EXPECT_EQ(Us(), (std::set<float>{0, 0.125f, 0.375f, 0.5f}));
    EXPECT_FLOAT_EQ(Area(), 200 * 100);

    // Smaller than its borders: they shrink in proportion and the empty middle is left out.
    list.Clear();
    node.size = {20, 20};
    image.Draw(list, {});
    EXPECT_EQ(list.QuadCount(), 4u);
    // Two borders of 16 do not fit into 20, so each shrinks to 10 and they meet at 0, leaving just
    // the four corners.
    EXPECT_EQ(Xs(), (std::set<float>{-10, 0, 10}));

    // pixelsPerUnit makes the borders thinner.
    list.Clear();
    node.size = {200, 100};
    image.pixelsPerUnit = 2;
    image.Draw(list, {});
    EXPECT_EQ(Xs(), (std::set<float>{-100, -92, 92, 100}));
}

TEST_F(ImageGeometry, TiledRepeatsAndCutsTheLastTile) {
    image.sprite = &panel;
    image.mode = Image::Mode::Tiled;
    node.size = {160, 64};
    image.Draw(list, {});
    EXPECT_EQ(list.QuadCount(), 3u);
    // 160 / 64 is two and a half tiles, laid from the left: two whole ones end at -16 and 48, and
    // the last is cut to 32 units.
    EXPECT_EQ(Xs(), (std::set<float>{-80, -16, 48, 80}));
    EXPECT_EQ(Us(), (std::set<float>{0, 0.25f, 0.5f}));  // the cut tile takes half the sprite
}

TEST_F(ImageGeometry, LinearFills) {
    image.sprite = &panel;
    image.mode = Image::Mode::Filled;
    node.size = {200, 100};
    image.fillAmount = 0.25f;
    struct Case {
        Image::FillMethod method;
        bool fromEnd;
        Rect drawn;  // min x, min y, max x, max y
        Vec2 inside, outside;
    };
    // A quarter of the width is 50 and of the height 25. Vertical filling starts at the bottom,
    // where y is 50, and from the top with fillFromEnd.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, false, {-100, -50, -50, 50}, {-60, 0}, {-40, 0}},
        {Image::FillMethod::Horizontal, true, {50, -50, 100, 50}, {60, 0}, {40, 0}},
        {Image::FillMethod::Vertical, false, {-100, 25, 100, 50}, {0, 30}, {0, 20}},
        {Image::FillMethod::Vertical, true, {-100, -50, 100, -25}, {0, -30}, {0, -20}},
    };
    for (const Case& c : cases) {
        // Gives each pair of method and direction its own number in failure messages.
        SCOPED_TRACE(static_cast<int>(c.method) * 2 + c.fromEnd);
        image.fillMethod = c.method;
        image.fillFromEnd = c.fromEnd;
        list.Clear();
        image.Draw(list, {});
        ASSERT_EQ(list.QuadCount(), 1u);
        const auto& v = list.Vertices();
        // Vertices 0 and 2 are opposite corners, the smallest and the largest x and y, and so fix
        // the whole rectangle.
        EXPECT_EQ(v[0].x, c.drawn.x);
        EXPECT_EQ(v[0].y, c.drawn.y);
        EXPECT_EQ(v[2].x, c.drawn.w);
        EXPECT_EQ(v[2].y, c.drawn.h);
        // UVs follow the cut: a quarter of the sprite's uv span.
        EXPECT_NEAR((v[2].u - v[0].u) * (v[2].v - v[0].v), 0.5f * 0.5f * 0.25f, 1e-6f);
        // Presses follow the fill: a point within the node but in its unfilled part is not hit.
        EXPECT_TRUE(image.HitTest(c.inside));
        EXPECT_FALSE(image.HitTest(c.outside));
    }
}

TEST_F(ImageGeometry, RadialFillSweepsClockwiseFromTheTop) {
    image.mode = Image::Mode::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    node.size = {100, 100};
    // The odd eighths end at a corner of the square, the others at the middle of a side. At 0.125
    // the fill is one triangle of 50 x 50 / 2 = 1250, an eighth of 10000.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.f}) {
        SCOPED_TRACE(amount);
        image.fillAmount = amount;
        list.Clear();
        image.Draw(list, {});
        // On a square each eighth of a turn covers an eighth of the area.
        EXPECT_NEAR(Area(), amount * 100 * 100, 0.5f);
    }
    image.fillAmount = 0.25f;
    // HitTest works from the image's current settings, so no new Draw is needed after changing
    // fillAmount.
    EXPECT_TRUE(image.HitTest({20, -30}));    // top right: the first quarter clockwise
    EXPECT_FALSE(image.HitTest({-20, -30}));  // top left
    EXPECT_FALSE(image.HitTest({20, 30}));
    image.fillFromEnd = true;  // anticlockwise
    EXPECT_TRUE(image.HitTest({-20, -30}));
    EXPECT_FALSE(image.HitTest({20, -30}));
    image.fillAmount = 0;
    list.Clear();
    image.Draw(list, {});
    EXPECT_EQ(list.Indices().size(), 0u);
}

TEST_F(ImageGeometry, PlainRectanglePreserveAspectAndGreyColour) {
    node.size = {100, 50};
    image.color = {1, 0, 0, 0.5f};
    DrawState state;
    state.alpha = 0.5f;
    image.Draw(list, state);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, TextureId{});                         // the white texel
    // Alpha is 0.5 x 0.5 = 0.25, and red is multiplied by it: 1 x 0.25.
    EXPECT_EQ(list.Vertices()[0].rgba, (Color{0.25f, 0, 0, 0.25f}.ToRgba8()));  // premultiplied, group alpha
    list.Clear();
    state.grey = true;
    image.Draw(list, state);
    // Red is in the top byte and alpha in the lowest, which the grey check leaves out.
    uint32_t rgba = list.Vertices()[0].rgba;
    EXPECT_EQ(rgba >> 24, (rgba >> 16) & 0xff);  // r == g: grey
    EXPECT_EQ(rgba >> 24, (rgba >> 8) & 0xff);

    list.Clear();
    image.sprite = &panel;  // square in a 2:1 box: centred, 50 x 50
    image.preserveAspect = true;
    image.Draw(list, {});
    EXPECT_EQ(Xs(), (std::set<float>{-25, 25}));
    // Takes the sprite's own size, whatever box the node had before.
    image.SetNativeSize();
    EXPECT_EQ(node.size, (Vec2{64, 64}));
}

}  // namespace
}  // namespace cv

#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/authoring/outline_tracer.h"

namespace cv::test {
namespace {

// A picture of what lies within `inside` (in units, y up), antialiased over about a pixel.
template <class Inside>
AlphaImage Draw(int size, float pixelsPerUnit, Inside inside) {
    AlphaImage image;
    image.width = image.height = size;
    image.pixelsPerUnit = pixelsPerUnit;
    image.alpha.resize(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float ux = (x + 0.5f - size / 2.f) / pixelsPerUnit, uy = (size / 2.f - y - 0.5f) / pixelsPerUnit;
            float d = inside(ux, uy) * pixelsPerUnit;  // signed distance in pixels, negative inside
            float a = std::clamp(0.5f - d, 0.f, 1.f);
            image.alpha[static_cast<size_t>(y * size + x)] = static_cast<uint8_t>(std::lround(a * 255));
        }
    return image;
}

TEST(OutlineTracer, DiscIsOneCounterClockwiseLoopOnItsEdge) {
    AlphaImage disc = Draw(200, 100, [](float x, float y) { return std::hypot(x, y) - 0.7f; });
    std::vector<Vec2> path = TraceOutline(disc);
    ASSERT_GE(path.size(), 16u);
    EXPECT_GT(SignedArea(path), 0);
    for (Vec2 p : path) EXPECT_NEAR(std::hypot(p.x, p.y), 0.7f, 0.012f);
    EXPECT_NEAR(SignedArea(path) / 2, 3.14159f * 0.49f, 0.02f);
}

TEST(OutlineTracer, RingIsOnePathThatLeavesItsOpeningOut) {
    AlphaImage ring = Draw(240, 100, [](float x, float y) { return std::fabs(std::hypot(x, y) - 0.7f) - 0.3f; });
    ASSERT_EQ(TraceLoops(ring, 128).size(), 2u);
    std::vector<Vec2> path = TraceOutline(ring);
    // Outer less inner: the seam in and out adds no area.
    EXPECT_NEAR(SignedArea(path) / 2, 3.14159f * (1.0f - 0.16f), 0.03f);
    EXPECT_LT(DistanceToPath({0, 0.4f}, path), 0.01f);  // the opening's edge is on the path
}

TEST(OutlineTracer, IslandsBesideTheLargestAndEmptyPicturesGiveNoOutline) {
    AlphaImage two = Draw(300, 100, [](float x, float y) {
        return std::min(std::hypot(x + 0.8f, y) - 0.5f, std::hypot(x - 0.9f, y) - 0.3f);
    });
    std::vector<Vec2> path = TraceOutline(two);
    for (Vec2 p : path) EXPECT_LT(p.x, 0) << "the smaller disc is not part of the outline";
    AlphaImage none = Draw(50, 100, [](float, float) { return 1.f; });
    EXPECT_TRUE(TraceOutline(none).empty());
}

}  // namespace
}  // namespace cv::test

#include "engine/physics/convex_pieces.h"

#include <gtest/gtest.h>

#include "board_kit.h"

namespace cv::test {
namespace {

double Area(const Path& path) {
    double twice = 0;
    for (size_t k = 0; k < path.size(); ++k) {
        const Vec2& a = path[k];
        const Vec2& b = path[(k + 1) % path.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2;
}

double TotalArea(const std::vector<Path>& pieces) {
    double sum = 0;
    for (const Path& piece : pieces) sum += Area(piece);
    return sum;
}

void ExpectConvexAndSmall(const std::vector<Path>& pieces) {
    for (const Path& piece : pieces) {
        ASSERT_GE(piece.size(), 3u);
        ASSERT_LE(piece.size(), static_cast<size_t>(kMaxPiecePoints));
        for (size_t k = 0; k < piece.size(); ++k) {
            Vec2 a = piece[k], b = piece[(k + 1) % piece.size()], c = piece[(k + 2) % piece.size()];
            float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            ASSERT_GE(turn, -1e-6f) << "a piece is not convex or runs clockwise";
        }
    }
}

struct Case {
    const char* name;
    std::vector<Path> paths;
    double area;  // what must remain
};

TEST(ConvexPieces, CutsHolesAndCoversWhatRemainsWithSmallConvexPieces) {
    Path square = Box(4, 2);
    Path hole = Circle({0, 0}, kHoleRadius, kHolePoints);
    double holeArea = Area(hole);
    Path clockwise(square.rbegin(), square.rend());
    const Case cases[] = {
        {"outline alone", {square}, 8},
        {"clockwise outline", {clockwise}, 8},
        {"one hole", {square, hole}, 8 - holeArea},
        {"two holes apart",
         {square, Circle({-1, 0}, kHoleRadius, 16), Circle({1, 0}, kHoleRadius, 16)},
         8 - 2 * holeArea},
        // Overlapping holes take away their union, not the sum.
        {"holes that overlap", {square, hole, Circle({0.24f, 0}, kHoleRadius, 16)}, -1},
        // A hole across the edge takes away only what lies inside.
        {"hole across the edge", {square, Circle({2, 0}, kHoleRadius, 16)}, 8 - holeArea / 2},
        {"hole covering everything", {Box(0.2f, 0.2f), hole}, 0},
        {"no outline", {Path{{0, 0}, {1, 0}}}, 0},
        // Damaged outlines are mended, not fatal.
        {"outline crossing itself", {Path{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 2},
        {"outline on a line", {Path{{0, 0}, {1, 0}, {2, 0}}}, 0},
        {"hole on a line", {square, Path{{0.2f, 0.2f}, {0.4f, 0.2f}, {0.6f, 0.2f}}}, 8},
        {"hole within a hole", {square, Box(1, 1), Box(0.5f, 0.5f)}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConvexPieces cut = CutIntoConvexPieces(c.paths);
        EXPECT_TRUE(cut.error.empty()) << cut.error;
        ExpectConvexAndSmall(cut.pieces);
        if (c.area >= 0) {
            EXPECT_NEAR(TotalArea(cut.pieces), c.area, 1e-4);
        } else {
            double area = TotalArea(cut.pieces);
            EXPECT_GT(area, 8 - 2 * holeArea + 1e-3);
            EXPECT_LT(area, 8 - holeArea - 1e-3);
        }
    }
}

TEST(ConvexPieces, MergesTrianglesIntoFewPieces) {
    std::vector<Path> bar{Box(6, kBarWidth)};
    for (int i = 0; i < 6; ++i) bar.push_back(Circle({-2.5f + static_cast<float>(i), 0}, kHoleRadius, kHolePoints));
    ConvexPieces cut = CutIntoConvexPieces(bar);
    // The triangulation alone gives about two triangles per rim point; merging must do much better.
    EXPECT_LT(cut.pieces.size(), 6u * kHolePoints);
    EXPECT_GT(cut.pieces.size(), 6u);
}

}  // namespace
}  // namespace cv::test

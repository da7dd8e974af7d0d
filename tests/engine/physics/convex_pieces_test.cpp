#include "engine/physics/convex_pieces.h"

#include <gtest/gtest.h>

#include "board_kit.h"
#include "engine/physics/convex_cut_cache.h"
#include "engine/scene/world.h"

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

bool SamePieces(const std::vector<Path>& a, const std::vector<Path>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].size() != b[i].size() || !std::equal(a[i].begin(), a[i].end(), b[i].begin(),
                                                      [](Vec2 p, Vec2 q) { return p.x == q.x && p.y == q.y; }))
            return false;
    return true;
}

// The cuts made together on worker threads are the ones a collider would make alone, each set once,
// and a set that differs by one point is a cut of its own.
TEST(ConvexPieces, CutsMadeTogetherAreKeptAndEqualThoseMadeAlone) {
    World world;
    ConvexCutCache& cache = ConvexCutCache::Of(world);
    std::vector<std::vector<Path>> sets;
    for (int i = 0; i < 12; ++i) {
        std::vector<Path> bar{Box(6, kBarWidth)};
        for (int h = 0; h <= i % 6; ++h)
            bar.push_back(Circle({-2.5f + static_cast<float>(h), 0}, kHoleRadius, kHolePoints));
        sets.push_back(std::move(bar));
    }
    cache.CutAll(sets);
    EXPECT_EQ(cache.Size(), 6u);  // plates of one kind share a cut
    for (const auto& paths : sets) EXPECT_TRUE(SamePieces(cache.Cut(paths).pieces, CutIntoConvexPieces(paths).pieces));
    EXPECT_EQ(cache.Size(), 6u);

    std::vector<Path> moved = sets[0];
    moved[1][0].x += 0.01f;
    EXPECT_TRUE(SamePieces(cache.Cut(moved).pieces, CutIntoConvexPieces(moved).pieces));
    EXPECT_EQ(cache.Size(), 7u);

    // Later batches go to the same threads, woken again, and are all made before CutAll returns.
    for (int batch = 1; batch <= 3; ++batch) {
        std::vector<std::vector<Path>> next;
        for (int i = 0; i < 5; ++i) next.push_back({Box(2 + static_cast<float>(batch * 5 + i) * 0.1f, kBarWidth)});
        cache.CutAll(next);
        EXPECT_EQ(cache.Size(), 7u + 5u * static_cast<size_t>(batch));
    }

    // A damaged outline keeps its error in the cache too.
    std::vector<Path> line{Path{{0, 0}, {1, 0}}};
    EXPECT_EQ(cache.Cut(line).error, CutIntoConvexPieces(line).error);
}

// A stage's batch that does not fit beside what is kept clears the old cuts first, never its own: a cut
// dropped halfway through would be made again, alone, on the game's thread when its plate attaches.
TEST(ConvexPieces, ABatchPastTheLimitKeepsAllItsCuts) {
    World world;
    ConvexCutCache& cache = ConvexCutCache::Of(world);
    for (size_t i = 0; i + 3 < ConvexCutCache::kMaxCuts; ++i) cache.Cut({Box(1 + static_cast<float>(i) * 0.01f, 1)});
    ASSERT_EQ(cache.Size(), ConvexCutCache::kMaxCuts - 3);
    std::vector<std::vector<Path>> stage;
    for (int i = 0; i < 10; ++i)
        stage.push_back(
            {Box(6, kBarWidth), Circle({-2.5f + static_cast<float>(i) * 0.5f, 0}, kHoleRadius, kHolePoints)});
    cache.CutAll(stage);
    EXPECT_EQ(cache.Size(), stage.size());
    for (const auto& paths : stage) cache.Cut(paths);
    EXPECT_EQ(cache.Size(), stage.size());  // every plate found its cut made
}

}  // namespace
}  // namespace cv::test

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "board_fixture.h"
#include "engine/physics/convex_pieces.h"

namespace cv::test {
namespace {

const std::filesystem::path kArt = std::filesystem::path(CINDERVALE_SOURCE_DATA) / ".." / "art" / "sprites";

float SignedArea(const Path& path) {
    float twice = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec2& a = path[i];
        const Vec2& b = path[(i + 1) % path.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

bool InsideConvex(const Path& piece, Vec2 p) {
    for (size_t i = 0; i < piece.size(); ++i) {
        Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
}

bool Covers(const ConvexPieces& cut, Vec2 p) {
    return std::any_of(cut.pieces.begin(), cut.pieces.end(), [p](const Path& piece) { return InsideConvex(piece, p); });
}

// Every outline the game can name must become a real body: one path (an opening hangs on a seam of zero
// width), cut whole into convex pieces, small enough to share the board, with a sprite of its own.
TEST(OutlineCache, EveryOutlineIsOneWholePathWithItsOwnSprite) {
    BoardCatalogues catalogues = BoardCatalogues::Load(std::string(CINDERVALE_SOURCE_DATA) + "/board");
    const ShapePolygonData& cache = catalogues.outlines;
    ASSERT_EQ(cache.typedPaths.size(), static_cast<size_t>(kShapeTypeCount));
    ASSERT_EQ(cache.untypedPaths.size(), cache.untypedDictionary.size());
    ASSERT_GE(cache.untypedDictionary.size(), 2u);

    std::vector<std::pair<std::string, const Path*>> outlines;
    std::set<std::string> sprites;
    for (int value = 0; value < kShapeTypeCount; ++value) {
        auto type = static_cast<ShapeType>(value);
        std::string name(ShapeTypeName(type));
        const Path* path = cache.Typed(type);
        ASSERT_TRUE(path) << name << " has no outline";
        outlines.emplace_back(name, path);
        const std::string* sprite = catalogues.sprites.GetShapeSprite(type);
        ASSERT_TRUE(sprite && !sprite->empty()) << name << " has no sprite";
        EXPECT_TRUE(sprites.insert(*sprite).second) << name << " shares the sprite " << *sprite;
        EXPECT_TRUE(std::filesystem::exists(kArt / (*sprite + ".svg"))) << *sprite << " is not drawn";
    }
    for (const std::string& name : cache.untypedDictionary) {
        const Path* path = cache.Untyped(name);
        ASSERT_TRUE(path) << name << " has no outline";
        outlines.emplace_back(name, path);
        EXPECT_TRUE(std::filesystem::exists(kArt / (name + ".svg"))) << name << " is not drawn";
        EXPECT_FALSE(sprites.contains(name)) << name << " is also a built-in sprite";
    }

    std::set<std::vector<float>> seen;
    for (const auto& [name, path] : outlines) {
        SCOPED_TRACE(name);
        ConvexPieces cut = CutIntoConvexPieces({*path});
        ASSERT_TRUE(cut.error.empty()) << cut.error;
        float pieces = 0;
        for (const Path& piece : cut.pieces) pieces += SignedArea(piece);
        // A seam that crossed itself or an opening, or a second part, would lose or double wood here.
        EXPECT_NEAR(pieces, std::fabs(SignedArea(*path)), 0.01f * pieces);
        auto [minX, maxX] = std::minmax_element(path->begin(), path->end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        auto [minY, maxY] = std::minmax_element(path->begin(), path->end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        float width = maxX->x - minX->x, height = maxY->y - minY->y;
        EXPECT_GE(std::min(width, height), 0.8f) << "too thin to take a screw";
        // The longest bar, I13, runs most of the board's height; nothing else has more wood than SQUARE_4X4.
        EXPECT_LE(std::max(width, height), 13.f) << "longer than the board";
        EXPECT_LE(pieces, 15.f) << "too big to share the board";
        std::vector<float> key;
        for (Vec2 p : *path) key.insert(key.end(), {p.x, p.y});
        EXPECT_TRUE(seen.insert(key).second) << "the same outline as another";
    }

    // The openings are really open, and the wood around them is there.
    struct Opening {
        ShapeType type;
        Vec2 open, wood;
    };
    for (const Opening& o :
         {Opening{ShapeType::DONUT, {0, 0}, {0.9f, 0}}, Opening{ShapeType::DONUT_2, {0, 0}, {1.4f, 0}},
          Opening{ShapeType::A, {0, 0.25f}, {0, -0.5f}}, Opening{ShapeType::B, {-0.3f, 0.75f}, {-1, 0}},
          Opening{ShapeType::B, {-0.3f, -0.75f}, {-1, 0}}, Opening{ShapeType::SPECIAL_3, {0.8f, -0.8f}, {0, 0}},
          Opening{ShapeType::SPECIAL_11, {-1.25f, 0}, {1, 0}}, Opening{ShapeType::SPECIAL_17, {0.7f, 0.7f}, {0, 0}},
          Opening{ShapeType::SPECIAL_21, {0, 0.55f}, {0, -0.8f}}, Opening{ShapeType::SPECIAL_26, {0, 1.5f}, {0, 0}},
          Opening{ShapeType::SPECIAL_27, {0, 0.7f}, {0, 0}}, Opening{ShapeType::SPECIAL_32, {0, 0}, {0.8f, 0.8f}},
          Opening{ShapeType::SPECIAL_34, {0, 0}, {1.65f, 0}}}) {
        SCOPED_TRACE(ShapeTypeName(o.type));
        ConvexPieces cut = CutIntoConvexPieces({*cache.Typed(o.type)});
        EXPECT_FALSE(Covers(cut, o.open));
        EXPECT_TRUE(Covers(cut, o.wood));
    }
}

// A layout's plate that names a custom sprite takes the outline cached under that name, shows that
// sprite, and hangs on its screw like any other plate; beside it, a plate with no screw falls away.
TEST(OutlineCache, ACustomOutlineFromTheShippedCacheBuildsAndHangs) {
    std::vector<std::string> names = BoardFixture().catalogues.outlines.untypedDictionary;
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        BoardFixture board;
        ConvexPieces cut = CutIntoConvexPieces({*board.catalogues.outlines.Untyped(name)});
        ASSERT_FALSE(cut.pieces.empty());
        // A screw in the middle of the biggest piece: surely on the wood.
        const Path& biggest = *std::max_element(cut.pieces.begin(), cut.pieces.end(), [](const Path& a, const Path& b) {
            return SignedArea(a) < SignedArea(b);
        });
        Vec2 middle{};
        for (Vec2 p : biggest) middle = middle + p * (1.f / static_cast<float>(biggest.size()));

        LevelData level;
        ShapeData held = Plate(ShapeType::I3, PhysicalLayer::Layer_1, {-2, 2});
        held.sprite = name;
        ShapeData loose = held;
        loose.position = {2, 2, 0};
        loose.layer = PhysicalLayer::Layer_2;
        level.shapeDatas = {held, loose};
        level.screwDatas = {ScrewAt(Vec2{-2, 2} + middle)};
        board.Build(level);
        Shape& plate = *board.level->shapes[0];
        Shape& falling = *board.level->shapes[1];
        EXPECT_EQ(plate.Name(), "Shape_Custom_Layer_1");
        EXPECT_EQ(plate.body->Sprite(), name);
        // The custom outline, and the cut of the screw that holds it.
        EXPECT_EQ(plate.polygonCollider->PathCount(), 2);
        EXPECT_EQ(plate.polygonCollider->GetPath(0), *board.catalogues.outlines.Untyped(name));
        board.Run(3);
        EXPECT_TRUE(plate.GetNode().ActiveSelf()) << "the held plate fell";
        EXPECT_LT((plate.body->XYPosition() - Vec2{-2, 2}).Length(), 2.f);
        EXPECT_FALSE(falling.GetNode().ActiveSelf()) << "the loose plate did not fall";
    }
}

}  // namespace
}  // namespace cv::test

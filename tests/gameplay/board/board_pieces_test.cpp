#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "board_fixture.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/boom_brennic.h"
#include "gameplay/board/pool_effect_manager.h"

namespace cv::test {
namespace {

TEST(BoardPieces, APlateLeavingTheBoardLeavesNoBurstBehind) {
    BoardFixture board;
    LevelData layout;
    layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0}),
                         Plate(ShapeType::I5, PhysicalLayer::Layer_2, {0, 2})};
    board.Build(layout);
    board.Run(5);
    ASSERT_TRUE(board.level->IsAllShapeInActive());
    // Each burst removes itself once it has played: no effect is left showing.
    std::vector<BoardEffect*> showing;
    board.world.Root().GetInChildren(showing, false);
    EXPECT_TRUE(showing.empty()) << showing.size() << " effects are left showing";
}

TEST(BoardPieces, APlatesLayerMovesItsHolesButNotItsBombs) {
    BoardFixture board;
    LevelData layout;
    layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
    layout.screwDatas = {ScrewAt({-2, 0})};
    board.Build(layout);
    Shape& plate = *board.level->shapes[0];
    BoomBrennic& boom = plate.AddBoom({1, 0}, {});
    ShapeData data = *plate.shapeData;
    data.layer = PhysicalLayer::Layer_3;
    plate.SetShapeData(data);
    EXPECT_EQ(boom.collider->Layer(), kBoomLayer);
    std::vector<Hole*> holes;
    plate.body->GetNode().GetInChildren(holes, true);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->circleCollider->Layer(), LayerValue(PhysicalLayer::Layer_3));
}

// The cut is made with the exact inverse of the body's place on the board, so it lies under its screw
// even on a plate that is both mirrored and turned (the turn and the mirror do not commute).
TEST(BoardPieces, TheCutOfAMirroredTurnedPlateLiesUnderItsScrew) {
    BoardFixture board;
    LevelData layout;
    ShapeData bar = Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0}, 30);
    bar.scale = {-1, 1, 1};
    bar.partialScale = {-1, 1};
    layout.shapeDatas = {bar};
    // The bar's end hole at (2, 0) of the body, turned by 30 degrees, then mirrored.
    Vec2 screw{-2 * std::cos(30 * kDegToRad), 2 * std::sin(30 * kDegToRad)};
    layout.screwDatas = {ScrewAt(screw)};
    board.Build(layout);
    Shape& plate = *board.level->shapes[0];
    ASSERT_EQ(plate.polygonCollider->PathCount(), 2);
    const Path& cut = plate.polygonCollider->GetPath(1);
    Vec2 centre{};
    for (Vec2 p : cut) centre = centre + p * (1.f / static_cast<float>(cut.size()));
    EXPECT_NEAR(centre.x, 2, 1e-3f);
    EXPECT_NEAR(centre.y, 0, 1e-3f);
    Vec2 onBoard = BoardSpaceOf(plate.body->GetNode()).Apply(centre);
    EXPECT_NEAR(onBoard.x, screw.x, 1e-3f);
    EXPECT_NEAR(onBoard.y, screw.y, 1e-3f);
    std::vector<Hole*> holes;
    plate.body->GetNode().GetInChildren(holes, true);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_NEAR((holes[0]->XYPosition() - screw).Length(), 0, 1e-3f);
}

// During its 0.15 s travel a screw's pin already stands in the new hole, hung on the board rather than on
// the screw. A plate in its bomb window touching it then knocks out that screw, never the board.
TEST(BoardPieces, APinOnItsWayKnockedOutInTheBombWindowTakesItsScrewNotTheBoard) {
    BoardFixture board;
    LevelData layout;
    layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
    layout.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0})};
    layout.holeDatas = {HoleAt({0, 3}, HoleType::Depth, PhysicalLayer::Layer_1)};
    board.Build(layout);
    Hole* free = nullptr;
    for (const Ref<Hole>& hole : board.level->allHoles)
        if (hole->onBackground && (hole->XYPosition() - Vec2{0, 3}).Length() < 0.01f) free = hole.Get();
    ASSERT_TRUE(free);
    Screw& moving = *board.level->screws[0];
    moving.MoveTo(*free);
    ASSERT_TRUE(moving.Travelling());
    Shape& plate = *board.level->shapes[0];
    plate.RemoveScrew();
    plate.polygonCollider->contactStay.Emit(Contact{moving.circleCollider2D, {}, {}});
    EXPECT_TRUE(board.level->GetNode().ActiveSelf()) << "the board is still there";
    EXPECT_FALSE(moving.GetNode().ActiveSelf()) << "the screw is knocked out";
    EXPECT_EQ(moving.circleCollider2D->GetNode().Parent(), &moving.GetNode()) << "its pin went with it";
    EXPECT_TRUE(BoardLinks::Of(board.world).isCanClick) << "taps are allowed again";
    board.Run(0.5f);
    EXPECT_TRUE(BoardLinks::Of(board.world).isCanClick);
}

// The position test reaches 0.22 around a hole: a hole just off a plate's edge still cuts it, and the cut,
// partly outside the outline, leaves a plate that stands.
TEST(BoardPieces, AHoleJustOffAPlatesEdgeStillCutsIt) {
    const float edge = 0.9195f;  // the right edge of SQUARE_2X2 at mid-height
    for (float off : {0.21f, 0.26f}) {
        SCOPED_TRACE(off);
        BoardFixture board;
        LevelData layout;
        layout.shapeDatas = {Plate(ShapeType::SQUARE_2X2, PhysicalLayer::Layer_1, {0, 0})};
        layout.holeDatas = {HoleAt({edge + off, 0}, HoleType::Shallow, PhysicalLayer::Layer_1)};
        layout.screwDatas = {ScrewAt({0, 0})};
        board.Build(layout);
        Shape& plate = *board.level->shapes[0];
        bool cuts = off < 0.22f;
        EXPECT_EQ(plate.polygonCollider->PathCount(), cuts ? 3 : 2);
        board.Run(1);
        EXPECT_FALSE(plate.polygonCollider->Pieces().empty());
        EXPECT_NEAR(plate.body->XYPosition().y, 0, 0.05f) << "it hangs on its screw";
    }
}

TEST(BoardPieces, ALayoutThatCannotBeBuiltCountsAsMissing) {
    BoardFixture board;
    auto folder = std::filesystem::temp_directory_path() / ("board-layouts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    LevelData good;
    good.shapeDatas = {Plate(ShapeType::I4, PhysicalLayer::Layer_1, {0, 0})};
    good.screwDatas = {ScrewAt({1, 0})};
    LevelData flat = good;
    flat.shapeDatas[0].scale = {};
    LevelData oddHole = good;
    oddHole.holeDatas = {HoleAt({0, 0}, static_cast<HoleType>(4), PhysicalLayer::Layer_1)};
    struct Case {
        const char* name;
        LevelData level;
        bool builds;
    };
    for (const Case& c : {Case{"Level_1", good, true}, Case{"Level_2", flat, false}, Case{"Level_3", oddHole, false}}) {
        std::ofstream(folder / (std::string(c.name) + ".json")) << LevelDataText(c.level);
        EXPECT_TRUE(LoadLevelData(folder, c.name)) << c.name << " reads";
        EXPECT_EQ(LoadBuildableLevelData(folder, c.name, board.catalogues).has_value(), c.builds) << c.name;
    }
    EXPECT_FALSE(LoadBuildableLevelData(folder, "Level_4", board.catalogues)) << "absent";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace cv::test

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "board_fixture.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/boom_brennic.h"
#include "gameplay/board/pool_effect_manager.h"

namespace cv::test {
namespace {

TEST(BoardPieces, APlateLeavingTheBoardGivesItsBurstBackToThePool) {
    BoardFixture board;
    LevelData layout;
    layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0}),
                         Plate(ShapeType::I5, PhysicalLayer::Layer_2, {0, 2})};
    board.Build(layout);
    board.Run(5);
    ASSERT_TRUE(board.level->IsAllShapeInActive());
    auto& pooled = board.stage.effects->effects[GameplayEffectType::shapeCollect].queueEffect;
    ASSERT_FALSE(pooled.empty()) << "the bursts are never given back";
    for (const Ref<Node>& effect : pooled) EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_LE(pooled.size(), 2u);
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

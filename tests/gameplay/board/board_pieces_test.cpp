#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cv::test

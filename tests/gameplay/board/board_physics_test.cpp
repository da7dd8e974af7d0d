/*
 * Runs small boards through the physics and checks how plates hang, swing, fall and collide. Bar
 * lays out an I5 plate with screws at given places, and PoseOf reads a plate's pose from its
 * physics body. Tests step frame by frame where they need an extreme or a moment in time, and use
 * Run where the state at the end is enough. The last test plays one mixed layout twice and
 * compares the outcomes bit for bit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "board_fixture.h"

namespace cv::test {
namespace {

Pose PoseOf(Shape& shape) {
    return shape.body->PhysicsBody()->CurrentPose();
}

float Degrees(float radians) {
    return radians / kDegToRad;
}

// Counts how often the board asks whether the level is done. The links hold its address, so it has
// to live for as long as the board is stepped.
struct Completion : StageCompletion {
    void CheckLevelCompleted() override { ++checks; }
    int checks = 0;
};

// An I5 bar has its end holes 2 units either side of its middle.
LevelData Bar(std::vector<Vec2> screws, PhysicalLayer layer = PhysicalLayer::Layer_1) {
    LevelData level;
    level.shapeDatas = {Plate(ShapeType::I5, layer, {0, 0})};
    for (Vec2 at : screws) level.screwDatas.push_back(ScrewAt(at));
    return level;
}

TEST(BoardPhysics, APlateOnTwoScrewsStaysPutWithoutJitter) {
    BoardFixture board;
    board.Build(Bar({{-2, 0}, {2, 0}}));
    Shape& plate = *board.level->shapes[0];
    board.Run(1);
    // Taken after a second, when the plate has dropped onto its screws, so the first sag does not
    // count as drift in the five seconds that follow.
    Pose rest = PoseOf(plate);
    float drift = 0, turn = 0;
    for (int frame = 0; frame < 300; ++frame) {
        board.world.Step(kStep);
        Pose now = PoseOf(plate);
        drift = std::max(drift, (now.position - rest.position).Length());
        turn = std::max(turn, std::fabs(Degrees(now.angle - rest.angle)));
    }
    EXPECT_LT(drift, 1e-3f);
    EXPECT_LT(turn, 0.05f);
    // It hangs on the rims of its holes: a sag of a few hundredths of a unit, no more.
    EXPECT_LT(std::fabs(rest.position.x), 0.01f);
    EXPECT_GT(rest.position.y, -0.06f);
    EXPECT_LT(rest.position.y, 0.001f);
    RecordProperty("sag", std::to_string(-rest.position.y));
}

TEST(BoardPhysics, APlateOnOneScrewSwingsAndSettles) {
    BoardFixture board;
    board.Build(Bar({{-2, 0}}));
    Shape& plate = *board.level->shapes[0];
    Vec2 screw{-2, 0};
    // Degrees between straight down and the line from the screw to the plate's middle. atan2 gives
    // -90 for straight down, hence the + 90; the level bar at the start, with d = (2, 0), gives
    // 90.
    auto fromHanging = [&] {
        Vec2 d = PoseOf(plate).position - screw;
        return std::fabs(Degrees(std::atan2(d.y, d.x)) + 90);
    };
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        board.world.Step(kStep);
        farthest = std::max(farthest, fromHanging());
    }
    EXPECT_GT(farthest, 45) << "it swings down";
    float settled = 0;
    for (int frame = 60; frame < 600; ++frame) {
        board.world.Step(kStep);
        // The last frame that is 5 degrees or more off sets the time, so merely passing through
        // the vertical does not count as settling. If frame 119 is the last one, that is 120
        // steps, or 2 seconds.
        if (fromHanging() >= 5) settled = static_cast<float>(frame + 1) * kStep;
    }
    EXPECT_GT(settled, 1);
    EXPECT_LT(settled, 6) << "still swinging";
    // Still on its screw: the middle hangs two units below it.
    EXPECT_NEAR((PoseOf(plate).position - screw).Length(), 2, 0.08f);
    RecordProperty("settled_seconds", std::to_string(settled));
}

TEST(BoardPhysics, APlateWhoseScrewsAreGoneFallsAndLeavesThroughTheBottom) {
    BoardFixture board;
    Completion completion;
    BoardLinks::Of(board.world).completion = &completion;
    board.Build(Bar({{-2, 0}, {2, 0}}));
    Shape& plate = *board.level->shapes[0];
    // Two seconds at rest let the plate fall asleep. Switching its screws off does not wake it, so
    // it is WakePlates that starts the fall.
    board.Run(2);
    for (const Ref<Screw>& screw : board.level->screws) screw->GetNode().SetActive(false);
    board.Run(1);
    EXPECT_TRUE(plate.GetNode().ActiveSelf()) << "a sleeping plate stays in mid-air until woken";
    board.level->WakePlates();
    float y = PoseOf(plate).position.y;
    for (int frame = 0; frame < 240 && plate.GetNode().ActiveSelf(); ++frame) {
        board.world.Step(kStep);
        ASSERT_LE(PoseOf(plate).position.y, y + 1e-4f) << "it only falls";
        y = PoseOf(plate).position.y;
    }
    EXPECT_FALSE(plate.GetNode().ActiveSelf()) << "it left through the fall-out line";
    EXPECT_LT(y, -board.stage.camera->CameraHeight() / 2);
    EXPECT_EQ(completion.checks, 1);
    EXPECT_TRUE(board.level->IsAllShapeInActive());
}

// A square dropped onto a held bar: through it from another layer, onto it on the same one.
TEST(BoardPhysics, PlatesMeetOnlyPlatesOfTheirOwnLayer) {
    for (PhysicalLayer layer : {PhysicalLayer::Layer_1, PhysicalLayer::Layer_2}) {
        SCOPED_TRACE(PhysicalLayerName(layer));
        BoardFixture board;
        LevelData level;
        level.shapeDatas = {Plate(ShapeType::I7, PhysicalLayer::Layer_1, {0, 0}),
                            Plate(ShapeType::SQUARE_2X2, layer, {0, 2})};
        // These hold the ends of the bar. The square, about 0.92 to each side of x = 0, has no
        // screw and drops at once.
        level.screwDatas = {ScrewAt({-3, 0}), ScrewAt({3, 0})};
        board.Build(level);
        Shape& square = *board.level->shapes[1];
        board.Run(2);
        if (layer == PhysicalLayer::Layer_1) {
            ASSERT_TRUE(square.GetNode().ActiveSelf());
            // The square's middle rests half the bar's thickness plus half its own height above
            // the bar's middle: 0.42 + 0.92 = 1.34, down from 2 at the start.
            EXPECT_NEAR(PoseOf(square).position.y, 0.42f + 0.92f, 0.06f) << "resting on the bar";
            EXPECT_NEAR(PoseOf(square).position.x, 0, 0.05f);
        } else {
            EXPECT_FALSE(square.GetNode().ActiveSelf()) << "fell through the bar and off the board";
        }
        EXPECT_TRUE(board.level->shapes[0]->GetNode().ActiveSelf());
    }
}

// Plays a crowded board, takes one screw away after a second, and returns x, y, angle and a
// still-active flag for each plate.
std::vector<float> Play() {
    BoardFixture board;
    LevelData level;
    const ShapeType types[] = {ShapeType::I5, ShapeType::L4X3, ShapeType::SQUARE_2X2, ShapeType::I3};
    // For i = 5 this gives an L4X3 at (1, 0), turned by 125 degrees, on layer value 9. Column and
    // layer both follow i % 3, so plates in one column share a layer and can collide.
    for (int i = 0; i < 8; ++i)
        level.shapeDatas.push_back(Plate(types[i % 4], static_cast<PhysicalLayer>(7 + i % 3),
                                         {static_cast<float>(i % 3) - 1, static_cast<float>(i / 3) - 1},
                                         static_cast<float>(i) * 25));
    level.screwDatas = {ScrewAt({-1, -1}), ScrewAt({1, 0}), ScrewAt({0, 1})};
    board.Build(level);
    board.Run(1);
    board.level->screws[1]->GetNode().SetActive(false);
    board.level->WakePlates();
    board.Run(3);
    std::vector<float> out;
    for (const Ref<Shape>& shape : board.level->shapes) {
        Pose pose = PoseOf(*shape);
        out.insert(out.end(),
                   {pose.position.x, pose.position.y, pose.angle, shape->GetNode().ActiveSelf() ? 1.f : 0.f});
    }
    return out;
}

TEST(BoardPhysics, TheSameLayoutAndMovesGiveTheSameBoard) {
    std::vector<float> first = Play();
    std::vector<float> second = Play();
    ASSERT_EQ(first.size(), second.size());
    // Compared as bytes, with no tolerance: the smallest difference in a pose can grow as plates
    // go on colliding.
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

}  // namespace
}  // namespace cv::test

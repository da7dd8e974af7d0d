/*
 * Plays plates on screws through the real simulation and measures where they come to rest. Bars
 * get holes slightly wider than the screws, the world is stepped frame by frame, and then screws
 * are taken away or moved. A sleeping plate does not notice that its support has gone, so the
 * tests call WakeAll after such a change before they expect a fall. The last test plays one layout
 * twice and compares the results bit by bit.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "board_kit.h"

namespace cv::test {
namespace {

// One bar under test: firstScrew sits in holes[0] and is taken away, lastScrew sits in holes[1]
// and must hold the bar. The pointers refer to nodes of the Space, so they are good only while it
// lives.
struct HangingBar {
    Plate plate;
    Node* firstScrew;
    Node* lastScrew;
    float length;
};

// Bars of every length at nine angles, each cut round two screws, the first of which is then taken away:
// the bar must hang on its last screw, held by the rim of its hole alone.
TEST(BoardFigures, BarsHangOnTheirLastScrewWithASmallSagAndAFreeEmptiedHole) {
    Space space;
    std::vector<HangingBar> bars;
    for (int length = 1; length <= 9; length += 2) {
        for (int angle = 0; angle < 9; ++angle) {
            // Places are 20 apart both ways, so even the bars of length 9 cannot reach each other
            // as they swing.
            Vec2 at{static_cast<float>(angle) * 20, static_cast<float>(length) * 20};
            float degrees = static_cast<float>(angle) * 20;
            // Each hole lies half a bar width in from its end: for length 5 that is 2.5 - 0.35 =
            // 2.15.
            float end = static_cast<float>(length) / 2 - kBarWidth / 2;
            Plate plate = MakeBar(space.node, at, degrees, static_cast<float>(length), {{-end, 0}, {end, 0}});
            // The holes are kept in the body's space, so the bar's turn and place must be applied
            // before a screw can be set into them.
            Affine toWorld = space.physics.SpaceOf(*plate.node);
            Node* first = &MakeScrew(space.node, toWorld.Apply(plate.holes[0]));
            Node* last = &MakeScrew(space.node, toWorld.Apply(plate.holes[1]));
            bars.push_back({plate, first, last, static_cast<float>(length)});
        }
    }
    space.world.Step(kStep);
    for (HangingBar& bar : bars) bar.firstScrew->SetActive(false);
    space.physics.WakeAll();
    space.Run(10);

    float sag = 0;
    int measured = 0;
    for (const HangingBar& bar : bars) {
        SCOPED_TRACE(::testing::Message() << "length " << bar.length << " at " << bar.plate.node->rotation);
        Vec2 screw = bar.lastScrew->position;
        Affine toWorld = space.physics.SpaceOf(*bar.plate.node);
        Vec2 held = toWorld.Apply(bar.plate.holes[1]);
        Vec2 emptied = toWorld.Apply(bar.plate.holes[0]);
        // The middle of the bar, not its centre of mass. For length 9 it is 4.15 from the screw's
        // hole, within the limit of 4.55; a bar that slipped off would have fallen far beyond it
        // in ten seconds.
        Vec2 center = bar.plate.body->CurrentPose().position;
        // Still on its screw: the body hangs below it within its own length.
        EXPECT_LT((center - screw).Length(), bar.length / 2 + 0.05f);
        // The bars of length 1 are left out: their holes are 0.3 apart with radius 0.24, so they
        // run into one opening and the rim is no longer a full circle.
        if (bar.length >= 2) {
            // The rim rests on the screw: the hole sits just below it.
            EXPECT_LT((held - screw).Length(), 0.035f);
            // The play between hole and screw is 0.24 - 0.21 = 0.03 at the rim's corners and about
            // 0.025 at the middle of its flat sides, so the sag must come out near that.
            EXPECT_GT(screw.y - held.y, 0.01f);
            EXPECT_LT(screw.y - held.y, 0.03f);
            sag += screw.y - held.y;
            ++measured;
        }
        // The probe of 0.2 fits inside the rim, so finding the bar's own collider means that the
        // hole has closed.
        auto found = space.physics.OverlapCircle(emptied, 0.2f);
        EXPECT_EQ(std::count(found.begin(), found.end(), bar.plate.collider), 0) << "the emptied hole is blocked";
    }
    RecordProperty("mean_sag", std::to_string(sag / static_cast<float>(measured)));
}

// Direction of a vector in degrees, counter-clockwise from the x axis. Straight down is -90, so
// the tests add 90 to get the distance from hanging straight.
float Degrees(Vec2 v) {
    return std::atan2(v.y, v.x) / kDegToRad;
}

TEST(BoardFigures, ABarOnOneScrewSwingsToRestAndFallsWhenTheScrewGoes) {
    Space space;
    Plate plate = MakeBar(space.node, {0, 0}, 0, 5, {{-2.15f, 0}});
    Node& screw = MakeScrew(space.node, {-2.15f, 0});
    auto hangingAngle = [&] {
        // The hole at one end shifts the centre of mass away from the body's origin, and it is the
        // centre of mass that comes to rest below the screw.
        b2Vec2 com = plate.body->Native()->GetWorldCenter();
        return Degrees(Vec2{com.x, com.y} - screw.position);
    };

    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        space.world.Step(kStep);
        farthest = std::max(farthest, std::fabs(hangingAngle() + 90));
    }
    EXPECT_GT(farthest, 45) << "it swings";
    // Dropped from level, it stays within 5 degrees of hanging straight after this long.
    float settled = 0;
    for (int frame = 60; frame < 600; ++frame) {
        space.world.Step(kStep);
        // Overwritten at every frame still out of range, so it ends as the time of the last one:
        // if that is frame 299, settled is 300 / 60 = 5 seconds.
        if (std::fabs(hangingAngle() + 90) >= 5) settled = static_cast<float>(frame + 1) * kStep;
    }
    EXPECT_GT(settled, 1.5f);
    EXPECT_LT(settled, 6) << "still swinging";
    RecordProperty("settled_seconds", std::to_string(settled));

    float restingY = plate.body->CurrentPose().position.y;
    screw.SetActive(false);
    space.physics.WakeAll();
    space.Run(1);
    // A free fall of one second covers about 4.9, so 3 leaves room for a slow start.
    EXPECT_LT(plate.body->CurrentPose().position.y, restingY - 3);
}

TEST(BoardFigures, ASleepingPlateStaysInMidAirUntilWoken) {
    Space space;
    Plate plate = MakeBar(space.node, {0, 0}, 0, 4, {{-1.65f, 0}, {1.65f, 0}});
    Node& left = MakeScrew(space.node, {-1.65f, 0});
    Node& right = MakeScrew(space.node, {1.65f, 0});
    space.Run(3);
    // An awake plate would simply fall below, so nothing after this means anything unless it
    // sleeps.
    ASSERT_FALSE(plate.body->Awake());
    float y = plate.body->CurrentPose().position.y;

    left.position.x -= 3;
    right.position.x += 3;
    space.Run(1);
    // Exact equality is right here, since a sleeping body is not moved at all.
    EXPECT_EQ(plate.body->CurrentPose().position.y, y) << "nothing wakes a sleeping plate by itself";

    space.physics.WakeAll();
    space.Run(1);
    EXPECT_LT(plate.body->CurrentPose().position.y, y - 3);
}

// Builds a new Space on each call, so nothing carries over between two plays. The bars are 3 long
// but only 1.5 apart, so they start out overlapping, and only two of the six have a screw.
std::vector<float> PlayLayout() {
    Space space;
    std::vector<Plate> plates;
    for (int i = 0; i < 6; ++i) {
        float x = static_cast<float>(i % 3) * 1.5f - 1.5f;
        plates.push_back(MakeBar(space.node, {x, static_cast<float>(i / 3)}, static_cast<float>(i) * 25, 3,
                                 {{-1.15f, 0}, {1.15f, 0}}));
    }
    MakeScrew(space.node, space.physics.SpaceOf(*plates[0].node).Apply(plates[0].holes[0]));
    MakeScrew(space.node, space.physics.SpaceOf(*plates[4].node).Apply(plates[4].holes[1]));
    space.Run(4);
    std::vector<float> out;
    for (const Plate& plate : plates) {
        Pose pose = plate.body->CurrentPose();
        out.insert(out.end(),
                   {pose.position.x, pose.position.y, pose.angle, plate.node->position.x, plate.node->rotation});
    }
    return out;
}

TEST(BoardFigures, TheSameLayoutPlaysTheSameTwice) {
    std::vector<float> first = PlayLayout();
    std::vector<float> second = PlayLayout();
    ASSERT_EQ(first.size(), second.size());
    // Compares the bytes, with no tolerance: a difference in the last bit of one float fails.
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

}  // namespace
}  // namespace cv::test

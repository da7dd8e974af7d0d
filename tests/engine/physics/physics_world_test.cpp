/*
 * Checks the simulation through what a game sees of it: contact events, queries, layers, body
 * types and the places of the nodes. The tests build small scenes, step the world by whole or
 * partial frames and compare the result with figures worked out by hand. Two things shape the
 * numbers: a node is drawn between the last two steps and so may trail its body, and a frame
 * shorter than a step may pass without any step.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "board_kit.h"

namespace cv::test {
namespace {

BodyOptions Kind(BodyType type, int layer = 0) {
    BodyOptions options;
    options.type = type;
    options.layer = layer;
    return options;
}

// With the default options the ball is dynamic and falls.
Node& Ball(Node& parent, Vec2 at, float radius = 0.25f, BodyOptions options = {}) {
    Node& node = parent.AddChild("ball");
    node.position = at;
    node.Add<Body>(options);
    node.Add<CircleCollider>(radius);
    return node;
}

// A fixed slab one unit high without a Body. Its top is at.y + 0.5, so a ball of radius 0.25 comes
// to rest 0.75 above at.y.
Node& Ground(Node& parent, Vec2 at, float width = 10) {
    Node& node = parent.AddChild("ground");
    node.position = at;
    node.Add<PolygonCollider>(std::vector<Path>{Box(width, 1)});
    return node;
}

// Counts the events of a collider. others lists the partner of each begin and each end in the
// order they came; stays are only counted, since they come again and again.
struct Tally : Object {
    int begins = 0, stays = 0, ends = 0;
    std::vector<Collider*> others;
    // A trigger reports through the overlap signals and a solid collider through the contact
    // signals, so the flag must match the collider.
    void Listen(Collider& collider, bool trigger) {
        auto& begin = trigger ? collider.overlapBegin : collider.contactBegin;
        auto& stay = trigger ? collider.overlapStay : collider.contactStay;
        auto& end = trigger ? collider.overlapEnd : collider.contactEnd;
        begin.Connect(*this, [this](const Contact& c) {
            ++begins;
            others.push_back(c.other);
        });
        stay.Connect(*this, [this](const Contact&) { ++stays; });
        end.Connect(*this, [this](const Contact& c) {
            ++ends;
            others.push_back(c.other);
        });
    }
};

TEST(PhysicsWorld, ContactsBeginGoOnAndEndOnceAfterTheStep) {
    Space space;
    Node& ground = Ground(space.node, {0, -2});
    Node& ball = Ball(space.node, {0, 0});
    Tally onGround;
    onGround.Listen(*ground.Get<Collider>(), false);
    // A listener may change the world: this one takes the ball's trigger twin away as it lands.
    Node& sensor = space.node.AddChild("gate");
    // The gate spans -0.6 to -0.4. The ball starts with its lower edge at -0.25 and rests with its
    // upper edge at -1, so it is clear of the gate at both ends of the fall and must give exactly
    // one begin and one end.
    sensor.position = {0, -0.5f};
    auto& gate = sensor.Add<PolygonCollider>(std::vector<Path>{Box(4, 0.2f)});
    gate.SetTrigger(true);
    Tally onGate;
    onGate.Listen(gate, true);

    space.Run(2);
    EXPECT_EQ(onGate.begins, 1);
    EXPECT_EQ(onGate.ends, 1) << "the ball passed the gate";
    EXPECT_EQ(onGround.begins, 1);
    // The fall takes about half a second of the two, which leaves room for far more than ten steps
    // of lying there.
    EXPECT_GT(onGround.stays, 10);
    EXPECT_EQ(onGround.ends, 0);
    // Only the begin has been noted so far; the check also guards the index below.
    ASSERT_EQ(onGround.others.size(), 1u);
    EXPECT_EQ(onGround.others[0], ball.Get<Collider>());

    // Taking a collider away while it touches must still end the contact, so that listeners can
    // pair every begin with an end.
    ball.SetActive(false);
    space.Run(0.1f);
    EXPECT_EQ(onGround.ends, 1);
    EXPECT_EQ(onGround.begins, 1);
}

TEST(PhysicsWorld, ListenersMayRemoveWhatTheyTouch) {
    Space space;
    Node& ground = Ground(space.node, {0, -2});
    Node& ball = Ball(space.node, {0, 0});
    Object owner;
    int ends = 0;
    // Turns the partner off from inside the event. The contact must still end, and only once.
    ground.Get<Collider>()->contactBegin.Connect(owner, [](const Contact& c) { c.other->GetNode().SetActive(false); });
    ground.Get<Collider>()->contactEnd.Connect(owner, [&](const Contact&) { ++ends; });
    space.Run(2);
    EXPECT_FALSE(ball.ActiveSelf());
    EXPECT_EQ(ends, 1);
}

TEST(PhysicsWorld, ACircleOfZeroDistanceFindsEveryColliderItTouchesOnTheMaskedLayers) {
    Space space;
    PhysicsLayers& layers = PhysicsLayers::Of(space.world);
    layers.SetName(7, "plates");
    layers.SetName(20, "keys");
    Node& near = MakeScrew(space.node, {0.5f, 0});  // its edge is at 0.29: inside a 0.3 circle
    Node& far = MakeScrew(space.node, {0.52f, 0});  // at 0.31: outside
    Node& key = MakeScrew(space.node, {0, 0.4f});
    key.Get<Collider>()->SetLayer(layers.Find("keys"));
    key.Get<Collider>()->SetTrigger(true);
    // Reaches from -1.7 to -0.3, so its edge just touches the circle of radius 0.3: touching
    // counts as found.
    Plate plate = MakeBar(space.node, {-1, 0}, 0, 1.4f, {}, Kind(BodyType::Static, 7));
    space.world.Step(kStep);

    auto found = space.physics.OverlapCircle({0, 0}, 0.3f);
    // Looks at found by reference, so it also answers for the later queries that are stored there.
    // Asking for exactly one catches doubles.
    auto has = [&](Node& node) { return std::count(found.begin(), found.end(), node.Get<Collider>()) == 1; };
    EXPECT_TRUE(has(near));
    EXPECT_FALSE(has(far));
    EXPECT_TRUE(has(key));
    EXPECT_EQ(std::count(found.begin(), found.end(), plate.collider), 1) << "its edge is at -0.3";
    EXPECT_EQ(found.size(), 3u) << "each collider once, however many pieces it has";

    found = space.physics.OverlapCircle({0, 0}, 0.3f, {layers.Mask({"plates", "keys"}), true});
    EXPECT_FALSE(has(near));
    EXPECT_TRUE(has(key));
    EXPECT_EQ(found.size(), 2u);
    // The key is the only collider on that layer and it is a trigger, so leaving triggers out
    // leaves nothing.
    found = space.physics.OverlapCircle({0, 0}, 0.3f, {layers.Mask({"keys"}), false});
    EXPECT_TRUE(found.empty());

    auto hit = space.physics.RayCast({-3, 0}, {3, 0}, {1u << 7, true});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, plate.collider);
    // The ray comes from the left and meets the bar's near end at -1 - 0.7.
    EXPECT_NEAR(hit->point.x, -1.7f, 1e-4);
    EXPECT_EQ(space.physics.OverlapPoint({-1, 0}).size(), 1u);
}

TEST(PhysicsWorld, LayersKeptApartPassThroughEachOther) {
    Space space;
    PhysicsLayers& layers = PhysicsLayers::Of(space.world);
    Node& ground = Ground(space.node, {0, -2});
    ground.Get<Collider>()->SetLayer(1);
    Node& stopped = Ball(space.node, {-2, 0}, 0.25f, Kind(BodyType::Dynamic, 3));
    Node& ghost = Ball(space.node, {2, 0}, 0.25f, Kind(BodyType::Dynamic, 5));
    layers.SetCollision(5, 1, false);
    space.Run(1.5f);
    // The ground's top is at -1.5 and the radius is 0.25, which gives -1.25.
    EXPECT_NEAR(stopped.position.y, -1.25f, 0.02f);
    // 1.5 seconds of free fall cover about 11, so a ball that met nothing is far below -4.
    EXPECT_LT(ghost.position.y, -4);

    // Changing the rules applies to what exists.
    layers.SetCollision(3, 1, false);
    // The ball has come to rest and may be asleep, and a sleeping body would stay where it is
    // whatever the rules say.
    space.physics.WakeAll();
    space.Run(0.5f);
    // Half a second adds a drop of about 1.2, from -1.25 to about -2.5.
    EXPECT_LT(stopped.position.y, -2);
}

TEST(PhysicsWorld, KinematicBodiesHoldUntilMadeDynamicThenFallWithTheirGravityScale) {
    Space space;
    Plate plate = MakeBar(space.node, {0, 0}, 30, 2, {}, Kind(BodyType::Kinematic));
    space.Run(1);
    EXPECT_EQ(plate.body->CurrentPose().position.y, 0);
    EXPECT_NEAR(plate.node->rotation, 30, 1e-4);

    plate.body->SetType(BodyType::Dynamic);
    plate.body->SetGravityScale(1.5f);
    // Without damping the 90 degrees per second hold for the whole second, so the turn can be
    // worked out.
    plate.body->SetAngularDamping(0);
    plate.body->SetAngularVelocity(90);
    space.Run(1);
    float fallen = -plate.body->CurrentPose().position.y;
    // Half of 1.5 times gravity over one second is about 7.36. Moving in steps of 1/60 adds about
    // 0.12 to that, which the tolerance covers.
    EXPECT_NEAR(fallen, 0.5f * 1.5f * 9.81f, 0.3f);
    EXPECT_NEAR(plate.body->AngularVelocity(), 90, 0.1f);
    EXPECT_NEAR(plate.body->Velocity().y, -1.5f * 9.81f, 0.1f);
    // 30 + 90 = 120. The node may be drawn up to one step behind its body, which is 1.5 degrees at
    // this speed.
    EXPECT_NEAR(plate.node->rotation, 120, 2) << "the node turns counter-clockwise with the body";
}

TEST(PhysicsWorld, NodesAreShownBetweenTheLastTwoSteps) {
    Space space;
    Node& ball = Ball(space.node, {0, 0});
    Body& body = *ball.Get<Body>();
    space.Run(0.5f);
    float before = body.CurrentPose().position.y;
    // Half a step later the last step has been taken and the node is drawn halfway back to the one before.
    space.world.Step(kStep * 1.5);
    float after = body.CurrentPose().position.y;
    // Shows that a step was taken; otherwise both heights would be equal and the halfway check
    // would prove nothing.
    ASSERT_LT(after, before);
    EXPECT_NEAR(space.world.time.fixedAlpha, 0.5f, 1e-3);
    EXPECT_NEAR(ball.position.y, (before + after) / 2, 1e-4);
    EXPECT_GT(ball.position.y, after);
}

TEST(PhysicsWorld, MovingANodeByHandPutsItsBodyThere) {
    Space space;
    Node& ball = Ball(space.node, {0, 0});
    space.Run(0.5f);
    // Leaves 0.4 of a step waiting. The next frame brings it to 0.8, still without a step, and
    // only the third, at 1.2, takes one.
    space.world.Step(kStep * 0.4);
    ball.position = {3, 4};
    ball.Get<Body>()->SetVelocity({});
    // A frame with no step in it must not draw the body over the move.
    space.world.Step(kStep * 0.4);
    EXPECT_EQ(ball.position, (Vec2{3, 4}));
    space.world.Step(kStep * 0.4);
    Pose pose = ball.Get<Body>()->CurrentPose();
    EXPECT_NEAR(pose.position.x, 3, 1e-4);
    // The velocity was cleared, so the one step taken lowers the ball by only about 0.003.
    EXPECT_NEAR(pose.position.y, 4, 0.01f);

    // A static collider follows its node and its node's parents.
    Node& holder = space.node.AddChild("holder");
    Node& screw = MakeScrew(holder, {0, 0});
    // Only the parent moves; the screw's own position stays at zero, so its collider must follow
    // the whole chain of nodes.
    holder.position = {10, 0};
    space.world.Step(kStep);
    EXPECT_EQ(space.physics.OverlapPoint({10, 0}).size(), 1u);
    EXPECT_EQ(space.physics.OverlapPoint({0, 0}).size(), 0u);
    screw.SetActive(false);
    // No step lies between: a collider that was turned off is gone from queries at once.
    EXPECT_EQ(space.physics.OverlapPoint({10, 0}).size(), 0u);
}

TEST(PhysicsWorld, PathsAreReadAndReplacedAndRebuiltOnce) {
    Space space;
    Plate plate = MakeBar(space.node, {0, 0}, 0, 3, {}, Kind(BodyType::Static));
    PolygonCollider& collider = *plate.collider;
    ASSERT_EQ(collider.PathCount(), 1);
    EXPECT_EQ(space.physics.OverlapPoint({1, 0}).size(), 1u);

    // The count must grow before index 1 can be set. The bar reaches from -1.5 to 1.5, so the hole
    // round x = 1 opens a spot that was solid a moment ago.
    collider.SetPathCount(2);
    collider.SetPath(1, Circle({1, 0}, kHoleRadius, kHolePoints));
    EXPECT_EQ(collider.GetPath(1).size(), static_cast<size_t>(kHolePoints));
    EXPECT_TRUE(collider.GetPath(5).empty());
    EXPECT_TRUE(space.physics.OverlapPoint({1, 0}).empty()) << "a query sees the new hole";
    EXPECT_EQ(space.physics.OverlapPoint({0, 0}).size(), 1u);
    size_t cut = collider.ShapeCount();
    EXPECT_GT(cut, 1u);

    collider.SetPathCount(1);
    space.world.Step(kStep);
    EXPECT_EQ(space.physics.OverlapPoint({1, 0}).size(), 1u);
    // Without the hole the bar is a plain box again, which needs fewer convex pieces.
    EXPECT_LT(collider.ShapeCount(), cut);
}

// A mirrored, scaled plate object: the shapes must lie where the node draws them, however the body turns.
TEST(PhysicsWorld, ShapesFollowTheirNodeUnderAMirroredParent) {
    Space space;
    Plate plate = MakeBar(space.node, {0, 0}, 30, 2, {});
    plate.object->scale = {-1.5f, 1.5f};
    plate.body->SetAngularDamping(0);
    // 200 degrees per second for half a second turn the bar by about 100, well past the 45 asked
    // for below.
    plate.body->SetAngularVelocity(200);
    // Recreate the shapes with the new scale.
    plate.collider->Refresh();
    space.Run(0.5f);
    // Held still, so that the node shows the body exactly and not between two steps.
    plate.body->SetType(BodyType::Kinematic);
    // A kinematic body keeps moving at the velocity it has, so changing the type alone would not
    // hold it.
    plate.body->SetVelocity({});
    plate.body->SetAngularVelocity(0);
    space.Run(0.1f);
    EXPECT_GT(std::fabs(plate.node->rotation - 30), 45) << "it turned";
    Affine drawn = space.physics.SpaceOf(*plate.node);
    // Points close to the edge of a bar that reaches 1 by 0.35 from its middle. The scaling moves
    // each across it: 0.95 becomes 0.92 or 1.007 along the bar, and 0.34 becomes 0.33 or 0.36
    // across it.
    for (Vec2 local : {Vec2{0.95f, 0.3f}, Vec2{-0.95f, -0.3f}, Vec2{0.3f, -0.34f}}) {
        Vec2 inside = drawn.Apply(local * 0.97f);
        Vec2 outside = drawn.Apply(local * 1.06f);
        EXPECT_EQ(space.physics.OverlapPoint(inside).size(), 1u) << local.x << "," << local.y;
        EXPECT_EQ(space.physics.OverlapPoint(outside).size(), 0u) << local.x << "," << local.y;
    }
}

TEST(PhysicsWorld, ResetBuildsTheSameSimulationFromWhatIsLeft) {
    // Plays one stage, with or without an earlier one in the same space, and returns where the
    // nodes ended and how many bodies there are.
    auto play = [](bool withHistory) {
        Space space;
        if (withHistory) {
            // An earlier stage, played and thrown away.
            Node& old = space.node.AddChild("old stage");
            for (int i = 0; i < 9; ++i) Ball(old, {static_cast<float>(i) * 0.3f, static_cast<float>(i % 2)});
            Ground(old, {0, -2});
            space.Run(1);
            old.Destroy();
            space.world.Step(kStep);
        }
        Node& stage = space.node.AddChild("stage");
        Ground(stage, {0, -3});
        // Four rows of four. Neighbours are 0.45 apart but 0.5 wide, so they push each other from
        // the start and a small difference would soon spread.
        for (int i = 0; i < 16; ++i)
            Ball(stage, {static_cast<float>(i % 4) * 0.45f - 1 + static_cast<float>(i / 4) * 0.1f,
                         static_cast<float>(i / 4) * 0.6f});
        // Must come after the stage is built and before it runs. Box2D's results depend on the
        // order in which things were made, so what the earlier stage left behind could otherwise
        // show in the last digits.
        space.physics.Reset();
        space.Run(2);
        std::vector<float> out;
        for (const auto& child : stage.Children()) out.insert(out.end(), {child->position.x, child->position.y});
        return std::pair{out, space.physics.BodyCount()};
    };
    auto [fresh, freshBodies] = play(false);
    auto [reused, reusedBodies] = play(true);
    EXPECT_EQ(freshBodies, reusedBodies);
    ASSERT_EQ(fresh.size(), reused.size());
    // Bit for bit, as a tolerance would hide the first signs of history leaking through.
    EXPECT_EQ(0, std::memcmp(fresh.data(), reused.data(), fresh.size() * sizeof(float)));
}

}  // namespace
}  // namespace cv::test

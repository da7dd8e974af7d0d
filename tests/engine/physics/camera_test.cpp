#include "engine/scene/camera.h"

#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

struct View {
    World world;
    Node& canvas = world.Root().AddChild("canvas");
    Node& eye = canvas.AddChild("camera");
    Camera& camera = eye.Add<Camera>();

    explicit View(Vec2 size) {
        canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
        canvas.size = size;
    }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(Camera, MapsTheWorldOntoItsParentWithYUp) {
    View view({1080, 1920});
    Camera& camera = view.camera;
    EXPECT_FLOAT_EQ(camera.CameraHeight(), 18);
    ExpectNear(camera.ScreenToWorld({540, 960}), {0, 0});
    ExpectNear(camera.ScreenToWorld({0, 0}), {-5.0625f, 9});
    ExpectNear(camera.WorldToScreen({0, -9}), {540, 1920});
    ExpectNear(camera.ScreenToWorld(camera.WorldToScreen({1.25f, -3.5f})), {1.25f, -3.5f});

    // A world node turned by 90 degrees points its x axis up the screen: counter-clockwise.
    Node& piece = view.eye.AddChild("piece");
    piece.position = {1, 2};
    piece.rotation = 90;
    camera.Apply();
    Vec2 origin = piece.WorldMatrix().Apply({0, 0});
    Vec2 tip = piece.WorldMatrix().Apply({1, 0});
    ExpectNear(origin, camera.WorldToScreen({1, 2}));
    EXPECT_NEAR(tip.x, origin.x, 1e-3f);
    EXPECT_LT(tip.y, origin.y);

    camera.center = {2, 1};
    ExpectNear(camera.ScreenToWorld({540, 960}), {2, 1});
}

TEST(Camera, FitsTheBoardFrameToEveryShape) {
    struct Case {
        Vec2 canvas;
        float height;
    };
    // The frame of 10.125 x 18 fills a 9:16 view exactly, is pillar-boxed on wider ones and grows taller
    // views to keep its width.
    const Case cases[] = {{{1080, 1920}, 18}, {{1440, 1920}, 18}, {{1080, 2400}, 22.5f}};
    for (const Case& c : cases) {
        View view(c.canvas);
        view.camera.fitFrame = {10.125f, 18};
        EXPECT_NEAR(view.camera.CameraHeight(), c.height, 1e-3f) << c.canvas.x << "x" << c.canvas.y;
        Vec2 left = view.camera.WorldToScreen({-10.125f / 2, 0});
        EXPECT_GE(left.x, -1e-2f);
        view.world.Step(1.f / 60);
        EXPECT_NEAR(view.eye.scale.y, -c.canvas.y / c.height, 1e-3f) << "placed every frame";
    }
}

}  // namespace
}  // namespace cv

namespace cv {
namespace {

// A tap on the canvas finds the board piece under it: through the camera into the world, then the
// nearest collider within reach.
TEST(Camera, PicksTheNearestColliderUnderATap) {
    View view({1080, 1920});
    PhysicsWorld& physics = view.eye.Add<PhysicsWorld>();
    Node& left = view.eye.AddChild("left");
    left.Add<CircleCollider>(0.1f);
    Node& right = view.eye.AddChild("right");
    right.position = {0.7f, 0};
    right.Add<CircleCollider>(0.1f);
    Node& hidden = view.eye.AddChild("hidden");
    hidden.position = {0.45f, 0.1f};
    hidden.Add<CircleCollider>(0.05f).SetLayer(4);

    auto pick = [&](Vec2 world) {
        Vec2 tap = view.camera.WorldToScreen(world);
        Collider* found = physics.Nearest(view.camera.ScreenToWorld(tap), 0.4f, {~(1u << 4), true});
        return found ? &found->GetNode() : nullptr;
    };
    EXPECT_EQ(pick({0.45f, 0.1f}), &right);
    EXPECT_EQ(pick({0.2f, -0.1f}), &left);
    EXPECT_EQ(pick({0, 0}), &left);
    EXPECT_EQ(pick({3, 3}), nullptr);
}

}  // namespace
}  // namespace cv

/*
 * Builds the small worlds that the physics tests and the benchmark share: a space with its
 * simulation, bars with round holes, and screws to hang them on. A test makes a Space first, adds
 * plates and screws under its node, then steps the world by hand or through Run.
 */
#pragma once
#include <cmath>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv::test {

// The board's figures: hole radius 0.24 with 16 points around screws of radius 0.21.
inline constexpr float kHoleRadius = 0.24f;
inline constexpr int kHolePoints = 16;
inline constexpr float kScrewRadius = 0.21f;
inline constexpr float kBarWidth = 0.7f;
inline constexpr float kStep = 1.f / 60;

// The points run counter-clockwise and the first is not repeated at the end. The straight sides
// cut inside the circle: with 16 points a radius of 0.24 shrinks to about 0.235 at their middles,
// still wider than a screw.
inline Path Circle(Vec2 center, float radius, int points) {
    Path path;
    for (int i = 0; i < points; ++i) {
        float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        path.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    return path;
}

inline Path Box(float length, float width) {
    return {{-length / 2, -width / 2}, {length / 2, -width / 2}, {length / 2, width / 2}, {-length / 2, width / 2}};
}

// A simulation under the root, in world units.
struct Space {
    // The order matters: members are built as declared, node needs the world and physics needs the
    // node. Both references point into the world, which owns them.
    World world;
    Node& node = world.Root().AddChild("space");
    PhysicsWorld& physics;

    explicit Space(PhysicsOptions options = {}) : physics(node.Add<PhysicsWorld>(options)) {}

    void Run(float seconds) {
        // Rounded, not cut off, because the float division may land just below a whole number and
        // lose a frame. Run(0.1f) takes 6 steps.
        for (int frames = static_cast<int>(std::lround(seconds / kStep)); frames > 0; --frames) world.Step(kStep);
    }
};

// A plate as the board makes one: an object that holds its place, with a rotated body child that moves.
struct Plate {
    Node* object = nullptr;
    Node* node = nullptr;
    Body* body = nullptr;
    PolygonCollider* collider = nullptr;
    std::vector<Vec2> holes;  // in the body's own space
};

// The object takes the place and the body child takes the turn. The first path is the outline and
// the others are holes in it.
inline Plate MakeBar(Node& parent, Vec2 at, float degrees, float length, std::vector<Vec2> holes,
                     BodyOptions options = {}) {
    Plate plate;
    plate.object = &parent.AddChild("plate");
    plate.object->position = at;
    plate.node = &plate.object->AddChild("body");
    plate.node->rotation = degrees;
    plate.body = &plate.node->Add<Body>(options);
    std::vector<Path> paths{Box(length, kBarWidth)};
    for (Vec2 hole : holes) paths.push_back(Circle(hole, kHoleRadius, kHolePoints));
    plate.collider = &plate.node->Add<PolygonCollider>(std::move(paths));
    plate.holes = std::move(holes);
    return plate;
}

// Has no Body, so the simulation does not move it; plates hang on it.
inline Node& MakeScrew(Node& parent, Vec2 at) {
    Node& screw = parent.AddChild("screw");
    screw.position = at;
    screw.Add<CircleCollider>(kScrewRadius);
    return screw;
}

}  // namespace cv::test

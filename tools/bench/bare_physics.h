#pragma once
// A bare Box2D world that follows the game's: the same bodies, shapes, masses and layer filter, with no
// engine around it. Stepping it alone gives the physics' own share of a frame, to hold the game's
// against.
#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/physics/physics_layers.h"

namespace cv {
class PhysicsWorld;
}

namespace cv::bench {

class BarePhysics {
public:
    BarePhysics() = default;
    BarePhysics(const BarePhysics&) = delete;
    BarePhysics& operator=(const BarePhysics&) = delete;

    // Brings the bare world in line with the game's after one of its frames: bodies the game made are
    // copied as they are now, bodies it removed go, static and moved bodies follow it, and bodies it woke
    // wake. A new simulation in the game (a stage load) starts a new bare world.
    void Follow(PhysicsWorld& game);
    // One step as the game takes it; its time in milliseconds.
    double Step();
    size_t Bodies() const { return copies_.size(); }

private:
    struct LayerFilter : b2ContactFilter {
        std::array<uint32_t, kLayerCount> masks{};
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };
    struct Copy {
        b2Body* body = nullptr;
        int fixtures = 0;
    };

    b2Body* CopyBody(const b2Body& body);

    const b2World* source_ = nullptr;
    std::unique_ptr<b2World> world_;
    LayerFilter filter_;
    std::unordered_map<const b2Body*, Copy> copies_;
    float step_ = 1.f / 60;
    int velocityIterations_ = 8, positionIterations_ = 3;
};

}  // namespace cv::bench

#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_layers.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

class b2World;

namespace cv {

class Body;
class Collider;
class Node;

struct PhysicsOptions {
    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    // Also sweeps fast bodies against static ones, at more than twice the cost of a step.
    bool continuous = false;
    bool allowSleep = true;
};

// Which colliders a query sees.
struct QueryFilter {
    uint32_t layerMask = kAllLayers;
    bool triggers = true;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float fraction = 0;
};

// A 2D simulation for the subtree of its node. Units are metres with y up; the node's own space is the
// simulation's space, so the world subtree hangs under a camera that turns it into canvas units.
//
// It steps at the world's fixed rate and shows every moving body between its last two steps. Bodies and
// colliders join in the order they become active; Reset() builds a new simulation from them in that
// order, since the order of contacts depends on a simulation's whole history.
class PhysicsWorld : public Component {
public:
    explicit PhysicsWorld(PhysicsOptions options = {});
    ~PhysicsWorld() override;

    const PhysicsOptions& Options() const { return options_; }
    void SetGravity(Vec2 gravity);

    // A fresh simulation holding what is active now and not being destroyed, so that the same layout
    // always gives the same contacts however the world got there.
    void Reset();
    // A sleeping body ignores a static body moved away from under it: wake everything after a change.
    void WakeAll();
    // One step; OnFixedUpdate calls it. Contact signals go out after it, never from inside it.
    void Simulate(float dt);
    // Steps since the simulation was last built anew.
    uint64_t StepsSinceReset() const { return steps_; }
    // Rebuilds the colliders whose shape changed; steps and queries do it first.
    void Flush();

    // Every collider touching the circle (a cast of zero distance).
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
    std::vector<Collider*> OverlapPoint(Vec2 point, QueryFilter filter = {});
    // The collider nearest the point within the radius (inside one counts as nearest), for taps.
    Collider* Nearest(Vec2 point, float radius, QueryFilter filter = {});
    // The first collider along the segment.
    std::optional<RayHit> RayCast(Vec2 from, Vec2 to, QueryFilter filter = {});

    // From a node's own space into the simulation's.
    Affine SpaceOf(const Node& node) const;

    size_t BodyCount() const;
    size_t ShapeCount() const;
    b2World& Native();

    void OnFixedUpdate(float dt) override { Simulate(dt); }
    void OnUpdate(float dt) override;
    void OnDestroyed() override;

private:
    friend class Body;
    friend class Collider;
    struct Contacts;
    struct Member {
        Body* body = nullptr;
        Collider* collider = nullptr;
    };

    void Join(Body* body, Collider* collider);
    void Leave(const void* member);
    void MarkDirty(Collider& collider);
    void Dispatch();
    void Refilter();
    void MakeNative();
    void DropNative();

    PhysicsOptions options_;
    std::unique_ptr<b2World> native_;
    std::unique_ptr<Contacts> contacts_;
    std::vector<Member> members_;
    std::vector<Ref<Collider>> dirty_;
    uint64_t layersVersion_ = 0;
    uint64_t steps_ = 0;
};

}  // namespace cv

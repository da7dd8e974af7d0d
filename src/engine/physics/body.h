#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

class b2Body;

namespace cv {

class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyOptions {
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1;
    float linearDamping = 0;
    // A bar swinging on one screw settles within 5 degrees in about 3 s at 4; at 1.5 it takes 8 s.
    float angularDamping = 4;
    bool fixedRotation = false;
    // Swept against other moving bodies too (costly; for small fast things).
    bool bullet = false;
    bool allowSleep = true;
    int layer = 0;
    std::string tag;
};

// Where a body is in the simulation's space: metres, and radians counter-clockwise.
struct Pose {
    Vec2 position;
    float angle = 0;
};

// A rigid body for its node. Colliders on the node and below it (down to the next body) are its shapes.
// Static and kinematic bodies follow their node; a dynamic one moves it, shown between the last two steps.
// Moving the node by hand (an undo, a tween) puts the body there at the next step.
class Body : public Component {
public:
    explicit Body(BodyOptions options = {});
    ~Body() override;

    const BodyOptions& Options() const { return options_; }
    BodyType Type() const { return options_.type; }
    void SetType(BodyType type);
    void SetGravityScale(float scale);
    void SetLinearDamping(float damping);
    void SetAngularDamping(float damping);

    // The layer of its colliders that do not choose their own, and the tag they answer to.
    int Layer() const { return options_.layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return options_.tag; }
    void SetTag(std::string tag) { options_.tag = std::move(tag); }

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float Mass() const;

    bool Awake() const;
    void WakeUp();
    void Sleep();

    // The body's place after the last step (the node shows a point between this and the step before).
    Pose CurrentPose() const;
    // Puts body and node at once, with no interpolation from where it was.
    void Teleport(Pose pose);

    PhysicsWorld* World() const { return world_.TryGet(); }
    b2Body* Native() const { return native_; }

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    void MakeNative();
    void Forget() { native_ = nullptr; }
    Pose NodePose() const;
    void SyncFromNode();
    void AfterStep();
    void Show(float alpha);
    void ShowPose(Pose pose);
    void AttachColliders();

    BodyOptions options_;
    Ref<PhysicsWorld> world_;
    b2Body* native_ = nullptr;
    Pose previous_, current_, shown_;
    // What this body last wrote into its node, to tell a move by hand from its own.
    Vec2 writtenPosition_;
    float writtenRotation_ = 0;
    // Kept for a body not yet in a simulation.
    Vec2 velocity_;
    float angularVelocity_ = 0;
};

}  // namespace cv

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace cv {

class Body;
class Collider;
class PhysicsWorld;

// One meeting of two colliders, as seen by one of them.
struct Contact {
    Collider* other = nullptr;
    // Where they touch and the normal pointing from this collider towards the other; for an overlap with
    // a trigger, the other collider's body position and no normal.
    Vec2 point;
    Vec2 normal;
};

// As measured for wooden plates on screws: a low friction that still holds a plate on its last screw.
struct Material {
    float friction = 0.1f;
    float density = 1;
    float restitution = 0;
};

// A shape of the body on its node or the nearest one above; with none, it stands still where its node is.
// Signals go out after the step in which two colliders start, go on and stop touching: contact* for
// solid colliders, overlap* when either is a trigger.
class Collider : public Component {
public:
    ~Collider() override;

    Signal<const Contact&> contactBegin, contactStay, contactEnd;
    Signal<const Contact&> overlapBegin, overlapStay, overlapEnd;

    const Material& GetMaterial() const { return material_; }
    void SetMaterial(Material material);
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    // Its own layer, or else its body's.
    int Layer() const;
    void SetLayer(std::optional<int> layer);
    // Its own tag, or else its body's.
    const std::string& Tag() const;
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // The body it belongs to; null for one standing alone.
    Body* AttachedBody() const { return body_.TryGet(); }
    PhysicsWorld* World() const { return world_.TryGet(); }
    size_t ShapeCount() const { return fixtures_.size(); }
    // The collider's shape has changed; rebuilt before the next step or query.
    void Refresh();

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

protected:
    Collider() = default;
    // Makes the physics shapes in the body's space, through `toBody` from the collider node's space.
    virtual void MakeShapes(b2Body& body, const Affine& toBody, const b2FixtureDef& base) = 0;
    // Work to do before shapes can be made (the polygon's cut); runs once per change.
    virtual void Prepare() {}
    void AddFixture(b2Body& body, const b2FixtureDef& def);

private:
    friend class PhysicsWorld;
    friend class Body;

    void Attach();
    void Detach();
    void Forget();
    void Rebuild();
    void Refilter();
    void SyncFromNode();
    void Describe(b2FixtureDef& def) const;

    Material material_;
    bool trigger_ = false;
    std::optional<int> layer_;
    std::string tag_;
    Ref<PhysicsWorld> world_;
    Ref<Body> body_;
    // A collider with no body gets a static one of its own.
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool dirty_ = true;
};

}  // namespace cv

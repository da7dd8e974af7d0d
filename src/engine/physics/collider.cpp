/*
 * Puts a collider's shapes into the simulation and takes them out again. Attach picks the target,
 * either the nearest body above or a static body made for this collider alone, and has the
 * subclass build its fixtures there through MakeShapes and AddFixture. Detach undoes this, and
 * Attach begins with it, so attaching again replaces the shapes instead of doubling them. Changes
 * of shape only mark the collider dirty, while material, trigger and layer act on the fixtures in
 * place.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pose_math.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {

Collider::~Collider() = default;

void Collider::SetMaterial(Material material) {
    material_ = material;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetFriction(material.friction);
        fixture->SetRestitution(material.restitution);
        fixture->SetDensity(material.density);
    }
    // Box2D does not work out the mass again when a density changes, so it is asked to here.
    if (!fixtures_.empty()) fixtures_.front()->GetBody()->ResetMassData();
}

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    for (b2Fixture* fixture : fixtures_) fixture->SetSensor(trigger);
}

int Collider::Layer() const {
    if (layer_) return PhysicsLayers::Clamp(*layer_);
    const Body* body = body_.TryGet();
    // Not attached yet: the nearest body above answers instead. An own layer of 0 still counts as
    // chosen, as the optional is set.
    if (!body && Created()) body = GetNode().GetInParent<Body>();
    return body ? body->Layer() : 0;
}

void Collider::SetLayer(std::optional<int> layer) {
    layer_ = layer;
    Refilter();
}

const std::string& Collider::Tag() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string kNone;
    if (!tag_.empty()) return tag_;
    const Body* body = body_.TryGet();
    return body ? body->Tag() : kNone;
}

void Collider::Refresh() {
    dirty_ = true;
    if (PhysicsWorld* world = world_.TryGet()) world->MarkDirty(*this);
}

void Collider::OnActivated() {
    if (!world_) {
        PhysicsWorld* world = GetNode().GetInParent<PhysicsWorld>();
        if (!world) return;
        world_ = world;
        world->Join(nullptr, this);
    }
    Attach();
}

void Collider::OnDeactivated() {
    Detach();
}

void Collider::OnDestroyed() {
    Detach();
    if (PhysicsWorld* world = world_.TryGet()) world->Leave(this);
}

void Collider::Attach() {
    PhysicsWorld* world = world_.TryGet();
    if (!world) return;
    Detach();
    if (dirty_) {
        Prepare();
        // Cleared only after Prepare returns, so one that throws is run again at the next Attach.
        dirty_ = false;
    }
    b2Body* target = nullptr;
    Pose frame;
    Body* body = GetNode().GetInParent<Body>();
    // A body that has no native body yet is passed over; its AttachColliders claims this collider
    // later.
    if (body && body->Native() && body->World() == world) {
        body_ = body;
        target = body->Native();
        // Taken from the body's node, not from the simulation: the collider's node is measured in
        // the same space, so the lag of the shown pose cancels out.
        frame = body->NodePose();
    } else {
        frame = PoseOf(world->SpaceOf(GetNode()));
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {frame.position.x, frame.position.y};
        def.angle = frame.angle;
        ownBody_ = world->Native().CreateBody(&def);
        target = ownBody_;
    }
    b2FixtureDef def;
    Describe(def);
    // The frame holds only position and angle, so the node's scale stays in this matrix and sizes
    // the shapes. A body at x 10 and a collider at x 12, both unturned, give an offset of 2.
    MakeShapes(*target, InverseOf(frame) * world->SpaceOf(GetNode()), def);
}

void Collider::Detach() {
    PhysicsWorld* world = world_.TryGet();
    if (world && world->native_) {
        b2Body* target = ownBody_;
        if (!target)
            if (Body* body = body_.TryGet()) target = body->Native();
        // Fixtures go one by one, since the body may carry those of other colliders.
        if (target)
            for (b2Fixture* fixture : fixtures_) target->DestroyFixture(fixture);
        if (ownBody_) world->Native().DestroyBody(ownBody_);
    }
    Forget();
}

// Drops the pointers without touching Box2D, for when the native side is already gone or about to
// go.
void Collider::Forget() {
    fixtures_.clear();
    ownBody_ = nullptr;
    body_.Reset();
}

void Collider::Rebuild() {
    // An inactive collider stays dirty and is rebuilt when it is next activated.
    if (!Active() || !world_) {
        return;
    }
    Attach();
}

void Collider::Refilter() {
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
}

void Collider::SyncFromNode() {
    PhysicsWorld* world = world_.TryGet();
    // Shapes on a shared body move with it; only a static body of the collider's own has to follow
    // the node.
    if (!ownBody_ || !world) return;
    Pose pose = PoseOf(world->SpaceOf(GetNode()));
    Pose now{{ownBody_->GetPosition().x, ownBody_->GetPosition().y}, ownBody_->GetAngle()};
    if (!SamePose(pose, now)) ownBody_->SetTransform({pose.position.x, pose.position.y}, pose.angle);
}

void Collider::Describe(b2FixtureDef& def) const {
    def.friction = material_.friction;
    def.density = material_.density;
    def.restitution = material_.restitution;
    def.isSensor = trigger_;
    // Layers are checked by the world's contact filter: the simulation's own filter bits are too few.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
}

// Subclasses add their shapes through here, as Detach and the setters reach only the fixtures in
// this list.
void Collider::AddFixture(b2Body& body, const b2FixtureDef& def) {
    fixtures_.push_back(body.CreateFixture(&def));
}

}  // namespace cv

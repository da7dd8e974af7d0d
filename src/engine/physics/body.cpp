/*
 * Ties a scene node to a Box2D body and carries movement both ways. Options and velocities are
 * stored here as well as passed on, so they can be set before the native body exists, and
 * MakeNative applies them. SyncFromNode takes a node moved by hand into the simulation, AfterStep
 * records the last two simulated poses, and Show blends them and writes the result to the node
 * through ShowPose. The shown pose and the written position and rotation are what tell the body's
 * own writes from somebody else's.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pose_math.h"
#include "engine/scene/node.h"

namespace cv {

namespace {
b2BodyType NativeType(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_dynamicBody;
}
}  // namespace

Body::Body(BodyOptions options) : options_(std::move(options)) {}
Body::~Body() = default;

void Body::SetType(BodyType type) {
    options_.type = type;
    if (native_) native_->SetType(NativeType(type));
}
void Body::SetGravityScale(float scale) {
    options_.gravityScale = scale;
    if (native_) native_->SetGravityScale(scale);
}
void Body::SetLinearDamping(float damping) {
    options_.linearDamping = damping;
    if (native_) native_->SetLinearDamping(damping);
}
void Body::SetAngularDamping(float damping) {
    options_.angularDamping = damping;
    if (native_) native_->SetAngularDamping(damping);
}

// Colliders look the body's layer up when asked, so nothing is copied to them; they only need
// their contacts filtered again. Those attached to a body further down are skipped.
void Body::SetLayer(int layer) {
    options_.layer = PhysicsLayers::Clamp(layer);
    std::vector<Collider*> colliders;
    GetNode().GetInChildren(colliders, true);
    for (Collider* collider : colliders)
        if (collider->AttachedBody() == this) collider->Refilter();
}

Vec2 Body::Velocity() const {
    // The stored velocity is the last one set, not the simulated one, so it counts only until the
    // native body exists.
    if (!native_) return velocity_;
    b2Vec2 v = native_->GetLinearVelocity();
    return {v.x, v.y};
}
void Body::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (native_) native_->SetLinearVelocity({velocity.x, velocity.y});
}
float Body::AngularVelocity() const {
    return native_ ? native_->GetAngularVelocity() / kDegToRad : angularVelocity_;
}
void Body::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (native_) native_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}
float Body::Mass() const {
    return native_ ? native_->GetMass() : 0;
}

bool Body::Awake() const {
    return native_ && native_->IsAwake();
}
void Body::WakeUp() {
    if (native_) native_->SetAwake(true);
}
void Body::Sleep() {
    if (native_) native_->SetAwake(false);
}

Pose Body::CurrentPose() const {
    if (!native_) return NodePose();
    const b2Transform& xf = native_->GetTransform();
    return {{xf.p.x, xf.p.y}, native_->GetAngle()};
}

void Body::Teleport(Pose pose) {
    if (native_) native_->SetTransform({pose.position.x, pose.position.y}, pose.angle);
    // With both poses equal, Show gets this pose for whatever alpha it is given.
    previous_ = current_ = pose;
    ShowPose(pose);
}

// The first activation under a world joins it and makes the native body; later ones only enable
// that body again and pick up any move the node made meanwhile. With no world above, nothing is
// made and the next activation tries again.
void Body::OnActivated() {
    if (!world_) {
        PhysicsWorld* world = GetNode().GetInParent<PhysicsWorld>();
        if (!world) return;
        world_ = world;
        world->Join(this, nullptr);
    }
    if (!native_) {
        MakeNative();
        return;
    }
    native_->SetEnabled(true);
    SyncFromNode();
}

void Body::OnDeactivated() {
    if (native_) native_->SetEnabled(false);
}

void Body::OnDestroyed() {
    PhysicsWorld* world = world_.TryGet();
    if (!world) return;
    if (native_) {
        // Its colliders' shapes go with it.
        std::vector<Collider*> colliders;
        GetNode().GetInChildren(colliders, true);
        // DestroyBody frees the fixtures too, so a collider that kept its list could reach freed
        // memory in SetMaterial or Refilter.
        for (Collider* collider : colliders)
            if (collider->AttachedBody() == this) collider->Forget();
        world->Native().DestroyBody(native_);
        native_ = nullptr;
    }
    world->Leave(this);
}

// Needs world_ to be set already. The shown pose and written values start from the node, so the
// first SyncFromNode sees no move.
void Body::MakeNative() {
    Pose pose = NodePose();
    b2BodyDef def;
    def.type = NativeType(options_.type);
    def.position = {pose.position.x, pose.position.y};
    def.angle = pose.angle;
    def.gravityScale = options_.gravityScale;
    def.linearDamping = options_.linearDamping;
    def.angularDamping = options_.angularDamping;
    def.fixedRotation = options_.fixedRotation;
    def.bullet = options_.bullet;
    def.allowSleep = options_.allowSleep;
    def.linearVelocity = {velocity_.x, velocity_.y};
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    native_ = world_->Native().CreateBody(&def);
    previous_ = current_ = shown_ = pose;
    writtenPosition_ = GetNode().position;
    writtenRotation_ = GetNode().rotation;
    // Comes last because Attach looks for the body's native pointer and would otherwise give each
    // collider a static body of its own.
    AttachColliders();
}

// Takes over colliders that were activated before this body and so stand on static bodies of their
// own. Inactive ones attach when they are activated, and those with a nearer body above them are
// left to it.
void Body::AttachColliders() {
    std::vector<Collider*> colliders;
    GetNode().GetInChildren(colliders);
    for (Collider* collider : colliders) {
        if (!collider->Active() || collider->AttachedBody() == this) continue;
        if (collider->GetNode().GetInParent<Body>() == this) collider->Attach();
    }
}

Pose Body::NodePose() const {
    PhysicsWorld* world = world_.TryGet();
    return world ? PoseOf(world->SpaceOf(GetNode())) : Pose{};
}

void Body::SyncFromNode() {
    if (!native_) return;
    Pose pose = NodePose();
    // Compared with the shown pose, not the current one: the node normally stands between two
    // steps, and that lag must not pass for a move by hand.
    if (SamePose(pose, shown_)) return;
    // Moved by hand: the body goes there, without a slide from where it was.
    pose.angle = NearestTurn(pose.angle, current_.angle);
    native_->SetTransform({pose.position.x, pose.position.y}, pose.angle);
    // The velocity is left alone, so a moving body goes on from the new place at the same speed.
    previous_ = current_ = shown_ = pose;
    writtenPosition_ = GetNode().position;
    writtenRotation_ = GetNode().rotation;
}

void Body::AfterStep() {
    if (!native_ || !native_->IsEnabled()) return;
    previous_ = current_;
    current_ = CurrentPose();
}

void Body::Show(float alpha) {
    if (!native_ || options_.type == BodyType::Static || !native_->IsEnabled()) return;
    // Moved by hand since the last step: the next step takes it from there.
    const Node& node = GetNode();
    if (node.position != writtenPosition_ || node.rotation != writtenRotation_) return;
    // Alpha 0 gives the step before and 1 the last step: angles 0.2 and 0.4 at alpha 0.5 show 0.3.
    // Box2D does not wrap its angles, so a plain blend does not spin the long way round at half a
    // turn.
    Pose pose{Vec2::Lerp(previous_.position, current_.position, alpha),
              previous_.angle + (current_.angle - previous_.angle) * alpha};
    if (pose.position == shown_.position && pose.angle == shown_.angle) return;
    ShowPose(pose);
}

// Turns a pose in the simulation's space into the node's position and rotation under its parent,
// and records what was written.
void Body::ShowPose(Pose pose) {
    PhysicsWorld* world = world_.TryGet();
    if (!world) return;
    Node& node = GetNode();
    Affine parent = node.Parent() ? world->SpaceOf(*node.Parent()) : Affine{};
    // The node turns the other way under a mirrored parent, and half a turn more when it mirrors itself.
    float parentAngle = std::atan2(parent.b, parent.a);
    float turn = pose.angle - parentAngle - (node.scale.x < 0 ? kPi : 0);
    // A pose at 90 degrees under a parent turned by 30 gives 60, or -60 when the parent mirrors.
    float degrees = (parent.Determinant() < 0 ? -turn : turn) / kDegToRad;
    // Picks the whole turn nearest to the rotation the node already has: at 350, a result of 10
    // becomes 370, so the value does not jump back by a turn.
    degrees += 360 * std::round((node.rotation - degrees) / 360);

    Affine local = node.LocalMatrix();
    // How far the local matrix's translation lies from the node's position. With tx 5 and position
    // 3 it is 2, so a target of 10 in the parent's space is stored as 8.
    Vec2 anchor{local.tx - node.position.x, local.ty - node.position.y};
    node.position = parent.Inverse().Apply(pose.position) - anchor;
    node.rotation = degrees;
    shown_ = pose;
    writtenPosition_ = node.position;
    writtenRotation_ = node.rotation;
}

}  // namespace cv

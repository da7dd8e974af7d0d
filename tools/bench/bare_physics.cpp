/*
 * Mirrors the game's Box2D world body by body and times a step of the mirror. Follow starts afresh
 * when the game's world is another one, then copies new bodies, corrects known ones and drops
 * those that are gone. The link between the two worlds is copies_, keyed by the address of the
 * game's body. Follow has to run before Step, which returns 0 while there is no world.
 */
#include "bare_physics.h"

#include <chrono>
#include <unordered_set>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace cv::bench {

bool BarePhysics::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // The game filters by layer alone; each copied shape carries its collider's layer.
    auto la = static_cast<int>(a->GetUserData().pointer), lb = static_cast<int>(b->GetUserData().pointer);
    // The user data here is a layer number, not an address. With a mask of binary 1010 for a's
    // layer, a shape on layer 3 collides and one on layer 2 does not.
    return (masks[static_cast<size_t>(la)] >> lb) & 1u;
}

// Copies the state of motion, then the fixtures, then the mass; the mass has to come last.
b2Body* BarePhysics::CopyBody(const b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.linearDamping = body.GetLinearDamping();
    def.angularDamping = body.GetAngularDamping();
    def.allowSleep = body.IsSleepingAllowed();
    def.awake = body.IsAwake();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    def.enabled = body.IsEnabled();
    def.gravityScale = body.GetGravityScale();
    b2Body* copy = world_->CreateBody(&def);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef shape;
        // CreateFixture clones the shape, so the copy does not depend on the game's fixture
        // afterwards.
        shape.shape = fixture->GetShape();
        shape.density = fixture->GetDensity();
        shape.friction = fixture->GetFriction();
        shape.restitution = fixture->GetRestitution();
        shape.restitutionThreshold = fixture->GetRestitutionThreshold();
        shape.isSensor = fixture->IsSensor();
        shape.filter = fixture->GetFilterData();
        // Box2D keeps the game's pointer as an integer.
        const auto* collider = reinterpret_cast<const Collider*>(  // NOLINT(performance-no-int-to-ptr)
            const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
        // A fixture without a collider goes to layer 0. The number stored here later indexes the
        // masks in LayerFilter.
        shape.userData.pointer = static_cast<uintptr_t>(PhysicsLayers::Clamp(collider ? collider->Layer() : 0));
        copy->CreateFixture(&shape);
    }
    // CreateFixture works the mass out anew from the densities, so the game's own mass is set
    // after the last fixture, or it would be overwritten.
    if (def.type == b2_dynamicBody) {
        b2MassData mass;
        body.GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    return copy;
}

void BarePhysics::Follow(PhysicsWorld& game) {
    b2World& source = game.Native();
    if (&source != source_ || !world_) {
        source_ = &source;
        // The old copies belong to the old b2World and go with it when world_ is replaced, so the
        // map is just emptied. The solver settings are read in this branch alone.
        copies_.clear();
        world_ = std::make_unique<b2World>(source.GetGravity());
        world_->SetAllowSleeping(source.GetAllowSleeping());
        world_->SetContinuousPhysics(source.GetContinuousPhysics());
        world_->SetContactFilter(&filter_);
        velocityIterations_ = game.Options().velocityIterations;
        positionIterations_ = game.Options().positionIterations;
        step_ = game.GetWorld().time.fixedDeltaTime;
    }
    const PhysicsLayers& layers = PhysicsLayers::Of(game.GetWorld());
    // Read again on each call, so a change to the game's layer masks reaches the copies without a
    // new world.
    for (int layer = 0; layer < kLayerCount; ++layer) filter_.masks[static_cast<size_t>(layer)] = layers.MaskOf(layer);

    std::unordered_set<const b2Body*> seen;
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        seen.insert(body);
        int fixtures = 0;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) ++fixtures;
        // The fixture count is the sign of a rebuild: a body copied with two fixtures that now has
        // one is destroyed and copied again.
        auto found = copies_.find(body);
        // A body whose shapes were rebuilt is copied again.
        if (found != copies_.end() && found->second.fixtures != fixtures) {
            world_->DestroyBody(found->second.body);
            copies_.erase(found);
            // The erased iterator is no longer valid; setting it to the end leads into the copying
            // branch below.
            found = copies_.end();
        }
        if (found == copies_.end()) {
            copies_[body] = {CopyBody(*body), fixtures};
            continue;
        }
        b2Body& copy = *found->second.body;
        // What the game moves by hand (screws, a plate put back by undo) moves here too; what Box2D moves
        // it moves itself.
        if (body->GetType() != b2_dynamicBody || (body->GetPosition() - copy.GetPosition()).LengthSquared() > 0.25f) {
            copy.SetTransform(body->GetPosition(), body->GetAngle());
            copy.SetLinearVelocity(body->GetLinearVelocity());
            copy.SetAngularVelocity(body->GetAngularVelocity());
        }
        if (body->IsEnabled() != copy.IsEnabled()) copy.SetEnabled(body->IsEnabled());
        // Works one way only: a copy still awake while the game's body sleeps is left to settle by
        // itself.
        if (body->IsAwake() && !copy.IsAwake()) copy.SetAwake(true);
    }
    // The keys may point to bodies the game has already destroyed, so they are compared as
    // addresses and not dereferenced.
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        world_->DestroyBody(it->second.body);
        it = copies_.erase(it);
    }
}

// The clock readings enclose the Box2D step alone, so the cost of Follow stays out of the result.
double BarePhysics::Step() {
    if (!world_) return 0;
    auto start = std::chrono::steady_clock::now();
    world_->Step(step_, velocityIterations_, positionIterations_);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace cv::bench

/*
 * Runs a Box2D simulation for a node's subtree and turns its contacts into collider signals.
 * Simulate brings layer rules, shapes and member poses up to date, steps, lets the bodies react
 * and then sends the contacts recorded meanwhile. The Box2D world is built on first use and can be
 * dropped and rebuilt from members_, whose order sets the order of creation. Queries flush changed
 * colliders first and work in the simulation's space. Fixtures carry a pointer to their Collider,
 * which leads from what Box2D reports back to the engine's objects.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {

namespace {

// Relies on each fixture in this world carrying its Collider as user data. The const_cast serves
// only to read that data; the fixture is not changed.
Collider* ColliderOf(const b2Fixture* fixture) {
    // Box2D keeps our pointer as an integer.
    return reinterpret_cast<Collider*>(  // NOLINT(performance-no-int-to-ptr)
        const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Vec2 ToVec(const b2Vec2& v) {
    return {v.x, v.y};
}

bool Passes(const b2Fixture* fixture, const QueryFilter& filter) {
    if (fixture->IsSensor() && !filter.triggers) return false;
    // Bit n of the mask stands for layer n: a collider on layer 3 passes a mask of 8 and fails a
    // mask of 7.
    return (filter.layerMask >> ColliderOf(fixture)->Layer()) & 1u;
}

void Send(const Signal<const Contact&>& signal, const Contact& contact) {
    // An exception that leaves Emit is reported and ends here, so the other collider's signal and
    // the remaining events still go out.
    try {
        signal.Emit(contact);
    } catch (...) {
        ReportUncaught(std::current_exception(), "physics contact");
    }
}

// A node, or one above it, is on its way out: a new simulation leaves it out.
bool Leaving(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at->Destroying()) return true;
    return false;
}

}  // namespace

// Box2D reports contacts from inside its step; they are written down here and sent after it, so that
// listeners may change the world. Layers are filtered here too.
struct PhysicsWorld::Contacts : b2ContactListener, b2ContactFilter {
    // Holds copies of what listeners need, since the contact may be gone when the event is sent.
    // The contact pointer is only compared by address in Dispatch, never followed.
    struct Event {
        bool begin = false;
        bool trigger = false;
        Ref<Collider> a, b;
        const b2Contact* contact = nullptr;
        Vec2 point, normal, positionA, positionB;
    };
    std::vector<Event> events;
    const PhysicsLayers* layers = nullptr;

    // Takes the place of Box2D's default filter, so category, mask and group bits set on a fixture
    // do not decide contacts here.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return layers->Collide(ColliderOf(a)->Layer(), ColliderOf(b)->Layer());
    }
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    void Record(b2Contact* contact, bool begin) {
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        Event event;
        event.begin = begin;
        event.trigger = fa->IsSensor() || fb->IsSensor();
        event.a = ColliderOf(fa);
        event.b = ColliderOf(fb);
        event.contact = contact;
        event.positionA = ToVec(fa->GetBody()->GetPosition());
        event.positionB = ToVec(fb->GetBody()->GetPosition());
        // Sensor contacts have no manifold and an ending contact may have no points left; point
        // and normal then keep their default values. Otherwise the normal points from fixture A to
        // fixture B.
        if (!event.trigger && contact->GetManifold()->pointCount > 0) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            event.point = ToVec(manifold.points[0]);
            event.normal = ToVec(manifold.normal);
        }
        events.push_back(std::move(event));
    }
};

PhysicsWorld::PhysicsWorld(PhysicsOptions options) : options_(options), contacts_(std::make_unique<Contacts>()) {}

// Defined here because the header only declares b2World and Contacts, and unique_ptr needs the
// complete types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec2 gravity) {
    // Stored as well as passed on, so that a world built later, on first use or by Reset, starts
    // with the same gravity.
    options_.gravity = gravity;
    if (native_) native_->SetGravity({gravity.x, gravity.y});
}

b2World& PhysicsWorld::Native() {
    if (!native_) MakeNative();
    return *native_;
}

void PhysicsWorld::MakeNative() {
    native_ = std::make_unique<b2World>(b2Vec2{options_.gravity.x, options_.gravity.y});
    native_->SetAllowSleeping(options_.allowSleep);
    native_->SetContinuousPhysics(options_.continuous);
    const PhysicsLayers& layers = PhysicsLayers::Of(GetWorld());
    // Must be set before the first step, as ShouldCollide follows the pointer without a check.
    // Noting the version here spares the new world a needless Refilter.
    contacts_->layers = &layers;
    layersVersion_ = layers.Version();
    native_->SetContactListener(contacts_.get());
    native_->SetContactFilter(contacts_.get());
}

// Members forget first, because their Box2D bodies and fixtures are freed together with the world.
// Events still queued are discarded, as they describe contacts of the simulation that is gone.
void PhysicsWorld::DropNative() {
    for (Member& member : members_) {
        if (member.body) member.body->Forget();
        if (member.collider) member.collider->Forget();
    }
    native_.reset();
    contacts_->events.clear();
}

void PhysicsWorld::OnDestroyed() {
    // Has to come before the clear: it walks members_ to reach everyone who must forget.
    DropNative();
    members_.clear();
}

void PhysicsWorld::Reset() {
    steps_ = 0;
    DropNative();
    MakeNative();
    // Goes by index and copies the entry, so that a Join during MakeNative or Attach, which may
    // reallocate the vector, leaves no dangling reference.
    for (size_t i = 0; i < members_.size(); ++i) {
        Member member = members_[i];
        if (member.body && member.body->Active() && !Leaving(member.body->GetNode())) member.body->MakeNative();
        // The fixtures_ test skips a collider that already has its shapes by now, so it is not
        // attached a second time.
        if (member.collider && member.collider->Active() && !Leaving(member.collider->GetNode()) &&
            member.collider->fixtures_.empty())
            member.collider->Attach();
    }
}

void PhysicsWorld::Join(Body* body, Collider* collider) {
    // Either pointer may be null; the loops over members_ test each before use.
    members_.push_back({body, collider});
}

void PhysicsWorld::Leave(const void* member) {
    // The untyped pointer lets bodies and colliders leave by the same call. The remaining members
    // keep their order, which Reset depends on.
    std::erase_if(members_, [member](const Member& m) { return m.body == member || m.collider == member; });
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    // A collider may be queued more than once; its dirty_ flag tells Flush whether a rebuild is
    // still due. The Ref lets Flush pass over one destroyed in the meantime.
    dirty_.emplace_back(&collider);
}

void PhysicsWorld::Flush() {
    // The list is taken out first, so a collider marked during a Rebuild lands in the new list and
    // waits for the next Flush instead of growing the vector being walked.
    auto dirty = std::move(dirty_);
    dirty_.clear();
    for (const Ref<Collider>& ref : dirty)
        if (Collider* collider = ref.TryGet(); collider && collider->dirty_) collider->Rebuild();
}

// Needs native_, which Simulate ensures by calling Native() first. Box2D's Refilter only flags a
// fixture's contacts and touches its proxies; the following step drops or creates the pairs.
void PhysicsWorld::Refilter() {
    layersVersion_ = PhysicsLayers::Of(GetWorld()).Version();
    for (b2Body* body = native_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

void PhysicsWorld::WakeAll() {
    if (!native_) return;
    for (b2Body* body = native_->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

void PhysicsWorld::Simulate(float dt) {
    Native();
    if (layersVersion_ != PhysicsLayers::Of(GetWorld()).Version()) Refilter();
    Flush();
    // Indexing with a fresh size test allows members_ to grow while a member syncs, which a
    // range-for would not.
    for (size_t i = 0; i < members_.size(); ++i) {
        if (Body* body = members_[i].body) body->SyncFromNode();
        if (Collider* collider = members_[i].collider) collider->SyncFromNode();
    }
    // Contact callbacks run inside this call and only add to the queue. Box2D also reports an
    // ending when a touching fixture is destroyed between steps; that waits in the same queue.
    native_->Step(dt, options_.velocityIterations, options_.positionIterations);
    ++steps_;
    for (const Member& member : members_)
        if (member.body) member.body->AfterStep();
    // Comes last, so every body has had its AfterStep before the first listener runs.
    Dispatch();
}

void PhysicsWorld::OnUpdate(float) {
    float alpha = GetWorld().time.fixedAlpha;
    for (size_t i = 0; i < members_.size(); ++i)
        if (Body* body = members_[i].body) body->Show(alpha);
}

void PhysicsWorld::Dispatch() {
    // Contacts that began in this dispatch, kept so that they do not get a stay signal on top of
    // their begin.
    std::vector<const b2Contact*> began;
    // Listeners may end contacts (by removing a collider); those endings go out in the same pass.
    for (int round = 0; round < 4 && !contacts_->events.empty(); ++round) {
        // Listeners can add events while these are being sent, so the batch is moved out before
        // the walk. After four rounds whatever is left waits for the next Dispatch, which keeps
        // listeners that go on causing events from holding up the step forever.
        auto events = std::move(contacts_->events);
        contacts_->events.clear();
        for (const Contacts::Event& event : events) {
            if (event.begin) began.push_back(event.contact);
            Collider* a = event.a.TryGet();
            Collider* b = event.b.TryGet();
            if (!a || !b) continue;
            // Each side is told about the other. A trigger has no contact point, so the other
            // body's position stands in for it. The normal is flipped for b: if a gets (0, 1), b
            // gets (0, -1), each pointing from the receiver towards the other.
            Contact forA{b, event.trigger ? event.positionB : event.point, event.normal};
            Contact forB{a, event.trigger ? event.positionA : event.point, -event.normal};
            if (event.trigger) {
                Send(event.begin ? a->overlapBegin : a->overlapEnd, forA);
                Send(event.begin ? b->overlapBegin : b->overlapEnd, forB);
            } else {
                Send(event.begin ? a->contactBegin : a->contactEnd, forA);
                Send(event.begin ? b->contactBegin : b->contactEnd, forB);
            }
        }
    }

    // Contacts that go on, for the colliders that listen; gathered first since listeners may end them.
    struct Stay {
        Ref<Collider> a, b;
        bool trigger;
        Vec2 point, normal, positionA, positionB;
    };
    std::vector<Stay> stays;
    for (b2Contact* contact = native_->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D's list also holds pairs whose bounding boxes overlap without the shapes touching.
        if (!contact->IsTouching()) continue;
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        // When both bodies rest, no stay goes out until one of them wakes.
        if (!fa->GetBody()->IsAwake() && !fb->GetBody()->IsAwake()) continue;
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        bool trigger = fa->IsSensor() || fb->IsSensor();
        size_t listeners =
            trigger ? a->overlapStay.Count() + b->overlapStay.Count() : a->contactStay.Count() + b->contactStay.Count();
        if (listeners == 0 || std::find(began.begin(), began.end(), contact) != began.end()) continue;
        Stay stay{a, b, trigger, {}, {}, ToVec(fa->GetBody()->GetPosition()), ToVec(fb->GetBody()->GetPosition())};
        if (!trigger && contact->GetManifold()->pointCount > 0) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            stay.point = ToVec(manifold.points[0]);
            stay.normal = ToVec(manifold.normal);
        }
        stays.push_back(std::move(stay));
    }
    for (const Stay& stay : stays) {
        // Resolved again for each entry, since an earlier listener in this loop may have destroyed
        // either collider.
        Collider* a = stay.a.TryGet();
        Collider* b = stay.b.TryGet();
        if (!a || !b) continue;
        Send(stay.trigger ? a->overlapStay : a->contactStay,
             {b, stay.trigger ? stay.positionB : stay.point, stay.normal});
        Send(stay.trigger ? b->overlapStay : b->contactStay,
             {a, stay.trigger ? stay.positionA : stay.point, -stay.normal});
    }
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    Flush();
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2Transform origin;
        QueryFilter filter;
        std::vector<Collider*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider* collider = ColliderOf(fixture);
            // Returning true means "go on searching". The lookup in found lists a collider with
            // several fixtures only once.
            if (!Passes(fixture, filter) || std::find(found.begin(), found.end(), collider) != found.end()) return true;
            // The box query is coarse: a shape near a corner of the box can miss the circle, so
            // the real shapes are tested here.
            if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, origin, fixture->GetBody()->GetTransform()))
                found.push_back(collider);
            return true;
        }
    } query;
    query.circle.m_p = {center.x, center.y};
    query.circle.m_radius = radius;
    query.origin.SetIdentity();
    query.filter = filter;
    b2AABB box{{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    Native().QueryAABB(&query, box);
    // A member of a local variable is not moved on return by itself; without std::move the vector
    // would be copied.
    return std::move(query.found);
}

Collider* PhysicsWorld::Nearest(Vec2 point, float radius, QueryFilter filter) {
    Collider* nearest = nullptr;
    float best = radius;
    b2CircleShape dot;
    dot.m_p = {point.x, point.y};
    dot.m_radius = 0;
    b2Transform origin;
    origin.SetIdentity();
    for (Collider* collider : OverlapCircle(point, radius, filter)) {
        for (b2Fixture* fixture : collider->fixtures_) {
            b2DistanceInput input;
            input.proxyA.Set(&dot, 0);
            input.proxyB.Set(fixture->GetShape(), 0);
            input.transformA = origin;
            input.transformB = fixture->GetBody()->GetTransform();
            // Counts the shapes' own radii: a point 3 m from the centre of a circle of radius 1 is
            // 2 m away. Overlap gives 0.
            input.useRadii = true;
            b2SimplexCache cache;
            // An empty cache makes b2Distance start afresh; it reads count before writing it.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            // The first candidate is taken outright: with radius 0 and distance 0, the comparison
            // 0 < 0 alone would find nothing. On a tie, such as two colliders around the point,
            // the one found first stays.
            if (!nearest || output.distance < best) {
                nearest = collider;
                best = output.distance;
            }
        }
    }
    return nearest;
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, QueryFilter filter) {
    Flush();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        QueryFilter filter;
        std::vector<Collider*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider* collider = ColliderOf(fixture);
            // TestPoint asks whether the point is inside, so edge and chain shapes, which have no
            // inside, are not found.
            if (Passes(fixture, filter) && fixture->TestPoint(point) &&
                std::find(found.begin(), found.end(), collider) == found.end())
                found.push_back(collider);
            return true;
        }
    } query;
    query.point = {point.x, point.y};
    query.filter = filter;
    b2AABB box{query.point, query.point};
    Native().QueryAABB(&query, box);
    return std::move(query.found);
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 from, Vec2 to, QueryFilter filter) {
    Flush();
    struct Query : b2RayCastCallback {
        QueryFilter filter;
        std::optional<RayHit> hit;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            // -1 tells Box2D to ignore this fixture and carry on with the ray as it is.
            if (!Passes(fixture, filter)) return -1;
            hit = RayHit{ColliderOf(fixture), ToVec(point), ToVec(normal), fraction};
            // Cuts the ray off at this hit, so a later report can only be as near or nearer.
            // Fixtures come in no fixed order: a hit at 0.8 followed by one at 0.3 leaves 0.3 in
            // hit.
            return fraction;
        }
    } query;
    query.filter = filter;
    // Box2D asserts that a ray has some length, so an empty segment is answered here with no hit.
    if ((to - from).Length() <= 0) return std::nullopt;
    Native().RayCast(&query, {from.x, from.y}, {to.x, to.y});
    return query.hit;
}

Affine PhysicsWorld::SpaceOf(const Node& node) const {
    Affine m;
    // Each parent's matrix goes on the left, so for B under A under this node the result is A's
    // matrix times B's. This node's own matrix is left out, as its space is the simulation's.
    for (const Node* at = &node; at && at != &GetNode(); at = at->Parent()) m = at->LocalMatrix() * m;
    return m;
}

size_t PhysicsWorld::BodyCount() const {
    // Reads native_ rather than Native(), so that asking for a count does not build a world.
    return native_ ? static_cast<size_t>(native_->GetBodyCount()) : 0;
}

size_t PhysicsWorld::ShapeCount() const {
    size_t count = 0;
    if (!native_) return 0;
    // Counts fixtures, not colliders; one collider can add several.
    for (const b2Body* body = native_->GetBodyList(); body; body = body->GetNext())
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) ++count;
    return count;
}

}  // namespace cv

/*
 * Keeps the scene tree: ownership, activity, lookup, teardown and geometry. A node wakes when it
 * joins an active parent or is switched on under one; the whole subtree is marked first, and then
 * components are registered with the world and their hooks run. Destruction has two stages: a
 * request marks the node and queues it with the world, and a later step runs the hooks and marks
 * the subtree dead. Sizes and matrices are worked out from the ancestors on demand, so there is no
 * cached geometry to refresh after a field changes.
 */
#include "engine/scene/node.h"

#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace cv {

// Binds to the current world for life. The node starts inactive in the hierarchy even though its
// own switch is on.
Node::Node(std::string nodeName) : name(std::move(nodeName)), world_(&World::Current()) {
    ++world_->liveNodes_;
}

// Runs no deactivated or destroyed hooks itself; DestroyNow does that beforehand.
Node::~Node() {
    MarkDead();
    // Children and components go first and in reverse, so that each can still reach its parent.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
    --world_->liveNodes_;
}

Node& Node::AddChild(std::string childName) {
    return AddChild(std::make_unique<Node>(std::move(childName)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& node = *child;
    // The parent link and ownership are set before waking, because hooks may look up the tree. The
    // child must not be null.
    node.parent_ = this;
    children_.push_back(std::move(child));
    if (activeInHierarchy_ && node.activeSelf_) node.PropagateActive(true);
    return node;
}

void Node::SetParent(Node& newParent) {
    // A node without a parent is a tree's root, owned by whoever made it: there is nothing to move.
    if (!parent_ || &newParent == parent_ || newParent.IsDescendantOf(*this)) return;
    // Read before the move; hooks run only if the activity differs under the new parent.
    bool wasActive = activeInHierarchy_;
    std::unique_ptr<Node> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // Taken out before the erase, which would otherwise delete this node.
        self = std::move(*it);
        siblings.erase(it);
    }
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    bool nowActive = activeSelf_ && newParent.activeInHierarchy_;
    if (wasActive != nowActive) PropagateActive(nowActive);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position, clamped to the list: moving A to 1 in A, B, C gives B, A, C.
void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto moved = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moved));
}

// A node counts as its own descendant, which also lets SetParent refuse a move that would form a
// cycle.
bool Node::IsDescendantOf(const Node& other) const {
    for (const Node* node = this; node; node = node->parent_)
        if (node == &other) return true;
    return false;
}

// The root's name is left out below it: a node with id "ok" under "menu" under the root gives
// "menu/#ok".
std::string Node::Path() const {
    std::string path = parent_ && parent_->parent_ ? parent_->Path() + "/" : "";
    return path + (id.empty() ? name : "#" + id);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Without a parent only the world's root can be active, so a detached tree stays asleep until
    // it is attached.
    bool now = active && (parent_ ? parent_->activeInHierarchy_ : this == &world_->Root());
    if (now != activeInHierarchy_) PropagateActive(now);
}

void Node::PropagateActive(bool active) {
    if (active) {
        // A subtree wakes whole, then its hooks run in tree order: a component's created hook may
        // already start routines on, or look among, the children that wake with it.
        std::vector<Node*> woken;
        MarkActive(woken);
        for (Node* node : woken) {
            // Hooks may add components or children, or switch a node off again: re-check as we go.
            for (size_t i = 0; i < node->components_.size(); ++i) {
                if (!node->activeInHierarchy_) break;
                Component& component = *node->components_[i];
                if (!component.destroying_) node->ActivateComponent(component);
            }
        }
        return;
    }
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        // A hook switched this node back on, and that nested wake has taken over; carrying on
        // would put its parts to sleep again.
        if (activeInHierarchy_) return;
        Component& component = *components_[i];
        if (!component.destroying_) DeactivateComponent(component);
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_) return;
        Node& child = *children_[i];
        if (child.activeSelf_ && child.activeInHierarchy_) child.PropagateActive(false);
    }
}

// Lists parents before their children, and skips branches that are switched off or already awake.
void Node::MarkActive(std::vector<Node*>& woken) {
    activeInHierarchy_ = true;
    woken.push_back(this);
    for (auto& child : children_)
        if (child->activeSelf_ && !child->activeInHierarchy_) child->MarkActive(woken);
}

// A disabled component still gets its created hook when its node first wakes. The created flag is
// set before that hook, so a nested call can't run it twice.
void Node::ActivateComponent(Component& component) {
    bool creating = !component.created_;
    component.created_ = true;
    // Live before its created hook runs, so that the hook can start routines and find itself active.
    if (component.enabled_ && !component.active_) {
        component.active_ = true;
        for (int list = 0; list < kHookCount; ++list)
            if (component.hooks_ & (1 << list)) world_->Register(component, list);
        if (!component.started_) world_->QueueStart(component);
    } else if (!creating) {
        return;
    }
    if (creating) {
        component.OnCreated();
        // The hook may have switched the node off (which deactivated the component) or destroyed it.
        if (!activeInHierarchy_ || component.destroying_ || !component.active_) return;
    }
    if (component.active_) component.OnActivated();
}

void Node::DeactivateComponent(Component& component) {
    if (!component.active_) return;
    component.active_ = false;
    // Goes one past the hook lists on purpose: the last slot is the routine host list, which Start
    // joins.
    for (int list = 0; list <= kHookCount; ++list) world_->Unregister(component, list);
    component.routines_.StopAll();
    component.OnDeactivated();
}

void Node::AttachComponent(std::unique_ptr<Component> component, uint16_t hooks) {
    // The node and hook mask must be in place before activation, which uses both.
    component->node_ = this;
    component->hooks_ = hooks;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) ActivateComponent(ref);
}

// The first match in tree order wins when ids repeat; inactive nodes and those marked for
// destruction are found too.
Node* Node::FindById(std::string_view nodeId) const {
    if (id == nodeId) return const_cast<Node*>(this);
    for (const auto& child : children_)
        if (Node* found = child->FindById(nodeId)) return found;
    return nullptr;
}

Node* Node::FindByName(std::string_view nodeName) const {
    if (name == nodeName) return const_cast<Node*>(this);
    for (const auto& child : children_)
        if (Node* found = child->FindByName(nodeName)) return found;
    return nullptr;
}

Node& Node::Require(std::string_view nodeId) const {
    if (Node* node = FindById(nodeId)) return *node;
    ThrowMissing(nodeId, "");
}

// An empty `what` means the node itself is missing. Otherwise the node exists but lacks a
// component, and its own source is named in preference to the searching node's.
void Node::ThrowMissing(std::string_view nodeId, std::string_view what) const {
    std::string where = source.empty() ? Path() : source;
    if (what.empty()) throw MissingNode(fmt::format("{}: no node with id '{}'", where, nodeId));
    const Node* node = FindById(nodeId);
    throw MissingNode(
        fmt::format("{}: node '{}' has no {}", node && !node->source.empty() ? node->source : where, nodeId, what));
}

void Node::Destroy() {
    if (destroying_) return;
    destroying_ = true;
    world_->QueueDestroy(*this);
}

// Puts the whole subtree to sleep, then tears down children before this node's own components.
// Nothing is freed here; the objects go when the node itself is deleted.
void Node::DestroyNow() {
    if (activeInHierarchy_) PropagateActive(false);
    for (auto& child : children_) {
        child->destroying_ = true;
        child->DestroyNow();
    }
    for (auto& component : components_) {
        // A component whose node never woke was not created, so it hears nothing.
        if (component->created_) component->OnDestroyed();
        component->MarkDead();
    }
    MarkDead();
}

void Node::RemoveComponentNow(Component& component) {
    if (component.active_) DeactivateComponent(component);
    if (component.created_) component.OnDestroyed();
    component.MarkDead();
    // Frees the component, so the reference is dead from here on.
    std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
}

// On a stretched axis size is an addition: anchors 0 to 1 in a 1080-wide parent with size.x of -40
// give 1040.
Vec2 Node::ComputedSize() const {
    Vec2 result = size;
    if (parent_ && (anchorMin.x != anchorMax.x || anchorMin.y != anchorMax.y)) {
        Vec2 parentSize = parent_->ComputedSize();
        result.x += parentSize.x * (anchorMax.x - anchorMin.x);
        result.y += parentSize.y * (anchorMax.y - anchorMin.y);
    }
    return result;
}

// The pivot is the local origin: 100x50 with a centred pivot gives (-50, -25, 100, 50).
Rect Node::LocalRect() const {
    Vec2 s = ComputedSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Affine Node::LocalMatrix() const {
    Vec2 anchorPoint;
    if (parent_) {
        Rect p = parent_->LocalRect();
        // On a stretched axis the pivot picks the point between the anchors: anchors 0 to 1 with
        // pivot 0.25 give 0.25, which is -50 in a 200-wide parent with a centred pivot.
        Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
        anchorPoint = {p.x + p.w * anchor.x, p.y + p.h * anchor.y};
    }
    return Affine::Compose(anchorPoint + position, rotation, scale);
}

Affine Node::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each ancestor goes on the left, so the node's own transform applies first.
    for (const Node* node = parent_; node; node = node->parent_) m = node->LocalMatrix() * m;
    return m;
}

void Node::SetWorldPosition(Vec2 world) {
    Vec2 local = parent_ ? parent_->ToLocal(world) : world;
    Vec2 current = parent_ ? parent_->ToLocal(WorldPosition()) : WorldPosition();
    // Shifts by the difference within the parent's space, so the anchor offset cancels out. Under
    // a parent scaled to zero both points map to the origin and nothing moves.
    position += local - current;
}

}  // namespace cv

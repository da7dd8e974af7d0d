#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_name.h"

namespace cv {

class World;

class MissingNode : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A thing in a scene. It owns its children and its components.
//
// Geometry works like a rectangle in its parent's rectangle: `anchorMin` and `anchorMax` pick a point
// (or, when they differ, a stretch) of the parent's rectangle, `position` places this node's `pivot`
// relative to that point, and `size` is the node's size (or, on a stretched axis, what is added to the
// stretch). Canvas space has y pointing down; a world camera node turns world units (y up) into it.
class Node : public Object {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    std::string name;
    std::string id;
    // Where the node was declared ("layouts/home.xml:12"), for messages about it.
    std::string source;

    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise on screen
    Vec2 size;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Drawing follows the tree: children over their parent, later siblings over earlier ones. A node
    // that overrides sorting puts its subtree in the band of `sortingOrder` instead (a canvas, or a
    // board piece), and bands draw in their order.
    bool overrideSorting = false;
    int sortingOrder = 0;
    // Sorting layers come before bands: every band of a lower layer draws (and takes presses) under
    // every band of a higher one. A node that sets one puts its subtree on it; the world of a board
    // sits on a layer under the screens' canvases, whatever orders its pieces use.
    std::optional<int> sortingLayer;

    // Hierarchy.
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node& AddChild(std::string childName = {});
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves this node under another parent (at the end), keeping its local geometry.
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }
    bool IsDescendantOf(const Node& other) const;
    std::string Path() const;

    // Activity, as in the hierarchy: a node is active when it and all its parents are.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParent() const;
    template <class T>
    void GetInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Search below this node (itself included), depth first.
    Node* FindById(std::string_view nodeId) const;
    Node* FindByName(std::string_view nodeName) const;
    // As FindById, but a missing node or component is an error that names the layout line.
    Node& Require(std::string_view nodeId) const;
    template <class T>
    T& Find(std::string_view nodeId) const;

    // Destroyed at the end of the frame; until then it is still there but marked.
    void Destroy();
    bool Destroying() const { return destroying_; }

    World& GetWorld() const { return *world_; }

    // Geometry.
    Vec2 ComputedSize() const;
    Rect LocalRect() const;
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec2 WorldPosition() const { return WorldMatrix().Apply({0, 0}); }
    void SetWorldPosition(Vec2 world);
    Vec2 ToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

private:
    friend class World;
    friend class Component;

    void PropagateActive(bool active);
    void MarkActive(std::vector<Node*>& woken);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void AttachComponent(std::unique_ptr<Component> component, uint16_t hooks);
    void DestroyNow();
    void RemoveComponentNow(Component& component);
    [[noreturn]] void ThrowMissing(std::string_view nodeId, std::string_view what) const;

    World* world_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Add takes a component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component), Component::HooksOf<T>());
    return ref;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) return match;
    return nullptr;
}

template <class T>
T* Node::GetInParent() const {
    for (const Node* node = this; node; node = node->parent_)
        if (T* match = node->Get<T>()) return match;
    return nullptr;
}

template <class T>
void Node::GetInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) out.push_back(match);
    for (const auto& child : children_) child->GetInChildren(out, includeInactive);
}

template <class T>
T& Node::Find(std::string_view nodeId) const {
    Node& node = Require(nodeId);
    if (T* component = node.Get<T>()) return *component;
    ThrowMissing(nodeId, TypeName(typeid(T)));
}

template <class T>
T& Component::Find(std::string_view nodeId) const {
    return node_->Find<T>(nodeId);
}

template <class T>
T* Component::Get() const {
    return node_->Get<T>();
}

}  // namespace cv

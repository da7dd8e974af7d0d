/*
 * Walks a node tree, gathers its graphics with the state they inherit, sorts them and has each
 * draw itself into the list. Graphics that take presses also leave an entry with the inverse of
 * their matrix, so a later pick needs no second walk. The hits follow drawing order, and picking
 * reads them from the back.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/node.h"

namespace cv {

// The point is in node space; Pick has already applied the inverse matrix.
bool Graphic::HitTest(Vec2 local) const {
    return GetNode().LocalRect().Contains(local);
}

const FrameBuilder::Roles& FrameBuilder::RolesOf(const Component& component) {
    // A screen has a handful of component types, so a short list beats a hash of the type's name.
    const std::type_info* type = &typeid(component);
    for (const Roles& roles : roles_)
        if (roles.type == type) return roles;
    // This may move the array, so a returned reference holds only until the next call; callers
    // read one flag at once.
    roles_.push_back({type, dynamic_cast<const Graphic*>(&component) != nullptr,
                      dynamic_cast<const DrawScope*>(&component) != nullptr});
    return roles_.back();
}

void FrameBuilder::Build(Node& root) {
    items_.clear();
    hits_.clear();
    list_.Clear();
    sequence_ = 0;
    Walk(root, DrawState{}, 0, 0);
    // Bands keep tree order inside them: the sequence breaks every tie. Most screens have one band.
    auto byBand = [](const Item& a, const Item& b) { return a.layer != b.layer ? a.layer < b.layer : a.band < b.band; };
    // Walk numbers items in rising order, so this check can leave the sequence out and spare the
    // sort.
    if (!std::is_sorted(items_.begin(), items_.end(), byBand)) {
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            return a.band != b.band ? a.band < b.band : a.sequence < b.sequence;
        });
    }
    for (const Item& item : items_) {
        list_.SetClip(item.state.clip);
        list_.NextItem();
        item.graphic->Draw(list_, item.state);
        if (item.graphic->raycastTarget && item.state.blocksRaycasts) {
            hits_.push_back({item.graphic, item.state.matrix.Inverse(), item.state.clip, item.state.interactable});
        }
    }
    list_.SetClip({});
    if (mergeBatches) list_.MergeNonOverlapping();
}

// State, layer and band are passed by value: changes reach the node's children but not its
// siblings. An override replaces the inherited band and isn't added to it.
void FrameBuilder::Walk(Node& node, DrawState state, int layer, int band) {
    if (!node.ActiveInHierarchy() || node.Destroying()) return;
    state.matrix = state.matrix * node.LocalMatrix();
    if (node.sortingLayer) layer = *node.sortingLayer;
    if (node.overrideSorting) band = node.sortingOrder;
    // Scopes go first in a pass of their own, so they affect the node's graphics whatever the
    // order of its components.
    for (const auto& component : node.Components()) {
        if (!component->Active() || !RolesOf(*component).scope) continue;
        dynamic_cast<const DrawScope&>(*component).EnterScope(state, node);
    }
    for (const auto& component : node.Components()) {
        if (!component->Active() || !RolesOf(*component).graphic) continue;
        auto* graphic = static_cast<Graphic*>(component.get());
        // Fully transparent: nothing to draw, but it may still block presses.
        if (state.alpha > 0 || graphic->raycastTarget) items_.push_back({layer, band, sequence_++, graphic, state});
    }
    for (const auto& child : node.Children()) Walk(*child, state, layer, band);
}

// The clip is tested in canvas units, before the point is transformed. An entry that isn't
// interactable is returned as well, so it hides what lies beneath it. The pointer holds until the
// next Build.
const HitEntry* FrameBuilder::Pick(Vec2 canvasPoint) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->clip.active && !it->clip.rect.Contains(canvasPoint)) continue;
        if (!it->graphic->Alive()) continue;
        if (it->graphic->HitTest(it->inverse.Apply(canvasPoint))) return &*it;
    }
    return nullptr;
}

}  // namespace cv

#include "engine/render/frame_builder.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace cv {

bool Graphic::HitTest(Vec2 local) const {
    return GetNode().LocalRect().Contains(local);
}

void FrameBuilder::Build(Node& root) {
    items_.clear();
    hits_.clear();
    list_.Clear();
    sequence_ = 0;
    Walk(root, DrawState{}, 0);
    // Bands keep tree order inside them: the sequence breaks every tie.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.band != b.band ? a.band < b.band : a.sequence < b.sequence;
    });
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

void FrameBuilder::Walk(Node& node, DrawState state, int band) {
    if (!node.ActiveInHierarchy() || node.Destroying()) return;
    state.matrix = state.matrix * node.LocalMatrix();
    if (node.overrideSorting) band = node.sortingOrder;
    for (const auto& component : node.Components()) {
        if (!component->Active()) continue;
        if (auto* scope = dynamic_cast<const DrawScope*>(component.get())) scope->EnterScope(state, node);
    }
    if (state.alpha > 0) {
        for (const auto& component : node.Components()) {
            if (!component->Active()) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                items_.push_back({band, sequence_++, graphic, state});
            }
        }
    } else {
        // Fully transparent: nothing to draw, but its subtree may still block presses.
        for (const auto& component : node.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && component->Active() && graphic->raycastTarget) {
                items_.push_back({band, sequence_++, graphic, state});
            }
        }
    }
    for (const auto& child : node.Children()) Walk(*child, state, band);
}

const HitEntry* FrameBuilder::Pick(Vec2 canvasPoint) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->clip.active && !it->clip.rect.Contains(canvasPoint)) continue;
        if (!it->graphic->Alive()) continue;
        if (it->graphic->HitTest(it->inverse.Apply(canvasPoint))) return &*it;
    }
    return nullptr;
}

}  // namespace cv

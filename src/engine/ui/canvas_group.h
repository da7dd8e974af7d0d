#pragma once
#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace cv {

// Fades a subtree and decides whether it takes input. Nested groups multiply their alpha.
class CanvasGroup : public Component, public DrawScope {
public:
    float alpha = 1;
    // False: presses on the subtree are swallowed but reach no handler.
    bool interactable = true;
    // False: the subtree takes no presses at all; they reach whatever lies below.
    bool blocksRaycasts = true;

    void EnterScope(DrawState& state, const Node& node) const override {
        state.alpha *= alpha;
        state.interactable = state.interactable && interactable;
        state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
    }
};

class Tween;
// Fades the group's alpha to `to`; the group is the tween's target and owner.
Tween DoFade(CanvasGroup& group, float to, float seconds);

}  // namespace cv

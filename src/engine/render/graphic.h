#pragma once
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

// What a subtree inherits while it is drawn: group alpha, clipping, grey-out and whether it takes input.
struct DrawState {
    Affine matrix;  // node space to canvas units
    float alpha = 1;
    ClipRect clip;
    bool grey = false;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Something visible. The frame builder walks the tree, works out each graphic's DrawState and band,
// and asks it for geometry in drawing order; the same order, reversed, decides what a press hits.
class Graphic : public Component {
public:
    Color color = Color::White();
    BlendMode blend = BlendMode::Normal;
    // Takes presses (and so blocks what lies under it).
    bool raycastTarget = false;

    virtual void Draw(DrawList& list, const DrawState& state) const = 0;
    // Local point in node space; by default the node's rectangle.
    virtual bool HitTest(Vec2 local) const;
};

// A component that changes the DrawState of its node's subtree: a canvas group, a mask, a grey-out.
class DrawScope {
public:
    virtual ~DrawScope() = default;
    virtual void EnterScope(DrawState& state, const Node& node) const = 0;
};

}  // namespace cv

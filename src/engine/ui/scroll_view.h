#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer_handler.h"

namespace cv {

class Node;

// Scrolls a content node inside its own rectangle (the viewport, which a Mask clips). Dragging moves
// the content and stretches elastically past the edges; letting go keeps the content gliding and
// slowing down, and springs it back inside. The wheel moves it by steps.
class ScrollView : public Component, public PointerHandler {
public:
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float elasticity = 0.1f;          // seconds to spring back inside
    float wheelStep = 120;            // canvas units per notch

    Signal<> onScrolled;

    void SetContent(Node& content) { content_ = &content; }
    Node* Content() const { return content_.TryGet(); }
    Vec2 Velocity() const { return velocity_; }
    bool Dragging() const { return dragging_; }
    // 0 at the start (top, left) to 1 at the end, per axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity_ = {0, 0}; }
    // Puts content that is past its edges (it shrank, say) back inside at once.
    void ClampToBounds();

    void OnUpdate(float dt) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    bool TakesDrag() const override { return true; }
    bool TakesScroll() const override { return true; }

private:
    // The move that brings the content back inside the viewport, with the content at `position`.
    Vec2 BoundsOffset(Vec2 position) const;
    Rect ContentRect(Vec2 position) const;
    // Where the content sits when scrolled to its start.
    Vec2 StartPosition() const;
    Vec2 LocalDelta(Vec2 canvasDelta) const;
    void SetContentPosition(Vec2 position);
    Vec2 Masked(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }

    Ref<Node> content_;
    Vec2 velocity_;
    Vec2 dragStartContent_;
    Vec2 dragPointer_;  // pointer travel since the drag began, in the viewport's units
    Vec2 lastDragPosition_;
    double lastDragTime_ = 0;
    bool dragging_ = false;
    bool moving_ = false;
    Vec2 springVelocity_;
};

}  // namespace cv

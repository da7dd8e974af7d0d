/*
 * Moves a content node inside the viewport by drag, glide, spring and wheel. A drag sets the
 * position from the total pointer travel and measures a velocity; its release hands over to
 * OnUpdate, which glides or springs the content until it rests. BoundsOffset tells all of them how
 * far the content is past an edge, and SetContentPosition makes every move, so onScrolled fires
 * once per actual change. Starting a drag, using the wheel or setting a position stops the glide.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {

namespace {

// How far content dragged `over` past an edge actually moves: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    // In a viewport of 1000, dragging 100 past the edge moves about 52 and dragging 1000 moves
    // about 355. The result approaches the viewport's size but does not reach it.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring: it closes in on the target without swinging around it. The velocity
// is read and written back, so the caller must keep it between frames. The polynomial stands in
// for the exponential decay and stays stable for long frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

Rect ScrollView::ContentRect(Vec2 position) const {
    const Node& content = *content_;
    Rect local = content.LocalRect();
    // The content's rectangle in viewport space, were it at `position` (scroll content is not rotated).
    Vec2 origin = content.LocalMatrix().Apply({0, 0}) - content.position + position;
    return {origin.x + local.x * content.scale.x, origin.y + local.y * content.scale.y, local.w * content.scale.x,
            local.h * content.scale.y};
}

Vec2 ScrollView::BoundsOffset(Vec2 position) const {
    if (!content_) return {};
    Rect view = GetNode().LocalRect();
    Rect r = ContentRect(position);
    // For a viewport from 0 to 600 and content 1000 long, a start of 50 gives -50, a start of -500
    // leaves the end at 500 and gives 100, and a start of -200 gives 0. Content that fits is
    // pinned to the viewport's start.
    auto axis = [](float viewStart, float viewSize, float start, float size) {
        if (size <= viewSize) return viewStart - start;
        if (start > viewStart) return viewStart - start;
        if (start + size < viewStart + viewSize) return viewStart + viewSize - (start + size);
        return 0.f;
    };
    return Masked({axis(view.x, view.w, r.x, r.w), axis(view.y, view.h, r.y, r.h)});
}

// Reads the content without a check, so callers must make sure there is one.
Vec2 ScrollView::StartPosition() const {
    Rect view = GetNode().LocalRect();
    Rect r = ContentRect(content_->position);
    return content_->position + Vec2{view.x - r.x, view.y - r.y};
}

Vec2 ScrollView::LocalDelta(Vec2 canvasDelta) const {
    return GetNode().WorldMatrix().Inverse().ApplyVector(canvasDelta);
}

void ScrollView::SetContentPosition(Vec2 position) {
    Node* content = content_.TryGet();
    if (!content || content->position == position) return;
    content->position = position;
    onScrolled.Emit();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Node* content = content_.TryGet();
    if (!content) return {};
    // Content 1000 long in a viewport of 600 can travel 400, so 100 scrolled reads as 0.25.
    // Content that fits has no travel and reads as 0.
    Vec2 travel = content->ComputedSize() * content->scale - GetNode().ComputedSize();
    Vec2 scrolled = StartPosition() - content->position;
    auto axis = [](float range, float done) { return range > 0 ? std::clamp(done / range, 0.f, 1.f) : 0.f; };
    return {axis(travel.x, scrolled.x), axis(travel.y, scrolled.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Node* content = content_.TryGet();
    if (!content) return;
    Vec2 travel = content->ComputedSize() * content->scale - GetNode().ComputedSize();
    Vec2 start = StartPosition();
    Vec2 target = content->position;
    if (horizontal) target.x = start.x - std::max(0.f, travel.x) * std::clamp(position.x, 0.f, 1.f);
    if (vertical) target.y = start.y - std::max(0.f, travel.y) * std::clamp(position.y, 0.f, 1.f);
    velocity_ = {0, 0};
    SetContentPosition(target);
}

void ScrollView::ClampToBounds() {
    Node* content = content_.TryGet();
    // During a drag the next drag event would override a correction made here, so the content is
    // left alone.
    if (!content || dragging_) return;
    velocity_ = springVelocity_ = {0, 0};
    SetContentPosition(content->position + BoundsOffset(content->position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content_) return;
    dragging_ = true;
    velocity_ = {0, 0};
    springVelocity_ = {0, 0};
    dragStartContent_ = content_->position;
    dragPointer_ = {0, 0};
    lastDragPosition_ = content_->position;
    lastDragTime_ = GetWorld().time.realTime;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Node* content = content_.TryGet();
    if (!dragging_ || !content) return;
    dragPointer_ += LocalDelta(event.delta);
    // Counted from where the drag began, not from the current position, which already holds the
    // edge resistance and would have it applied again at each event.
    Vec2 position = dragStartContent_ + Masked(dragPointer_);
    Vec2 offset = BoundsOffset(position);
    if (offset.x != 0 || offset.y != 0) {
        Vec2 view = GetNode().ComputedSize();
        // First back to the edge, then out again by the reduced amount: 50 past the edge of a
        // viewport of 600 shows as about 26.
        position += offset;
        position -= Vec2{RubberDelta(offset.x, view.x), RubberDelta(offset.y, view.y)};
    }
    // The velocity follows the recent motion, so a drag that stops before the release does not glide.
    double now = GetWorld().time.realTime;
    float dt = static_cast<float>(now - lastDragTime_);
    if (dt > 0.0001f) {
        Vec2 instant = (position - lastDragPosition_) / dt;
        // The weight grows with the time since the last sample: a tenth of a second or more
        // replaces the old velocity outright.
        velocity_ = Vec2::Lerp(velocity_, instant, std::min(1.f, dt * 10));
        lastDragPosition_ = position;
        lastDragTime_ = now;
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!dragging_) return;
    dragging_ = false;
    // A pointer held still for a moment before it lifts leaves nothing to glide with.
    if (GetWorld().time.realTime - lastDragTime_ > 0.1) velocity_ = {0, 0};
    if (!inertia) velocity_ = {0, 0};
    // Set even without velocity, because content released past an edge still needs OnUpdate to
    // spring it back.
    moving_ = true;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Node* content = content_.TryGet();
    if (!content) return;
    // A horizontal-only view takes the vertical wheel as sideways motion.
    Vec2 step = event.wheel * wheelStep;
    if (horizontal && !vertical && step.x == 0) step = {step.y, 0};
    Vec2 position = content->position + Masked(step);
    // The wheel stops right at the edges, with no elastic stretch.
    position += BoundsOffset(position);
    velocity_ = {0, 0};
    SetContentPosition(position);
}

void ScrollView::OnUpdate(float) {
    if (dragging_ || !moving_) return;
    Node* content = content_.TryGet();
    if (!content) return;
    // Unscaled time keeps scrolling independent of the world's time scale.
    float dt = GetWorld().time.unscaledDeltaTime;
    if (dt <= 0) return;
    Vec2 position = content->position;
    Vec2 offset = BoundsOffset(position);
    bool still = true;
    float* pos[2] = {&position.x, &position.y};
    float off[2] = {offset.x, offset.y};
    float* vel[2] = {&velocity_.x, &velocity_.y};
    float* spring[2] = {&springVelocity_.x, &springVelocity_.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (off[axis] != 0) {
            // Past an edge: spring back, carrying the glide into the spring.
            float target = *pos[axis] + off[axis];
            if (*vel[axis] != 0) {
                *spring[axis] = *vel[axis];
                *vel[axis] = 0;
            }
            *pos[axis] = SmoothDamp(*pos[axis], target, *spring[axis], elasticity, dt);
            // The spring slows as it nears its target, so the last half unit is snapped to let the
            // movement end.
            if (std::fabs(*pos[axis] - target) < 0.5f) {
                *pos[axis] = target;
                *spring[axis] = 0;
            } else {
                still = false;
            }
        } else if (*vel[axis] != 0) {
            *vel[axis] *= std::pow(decelerationRate, dt);
            // The decay above is a power of the frame time, so it does not depend on the frame
            // rate: at 0.135, a speed of 1000 falls to 135 after one second. Below 1 unit per
            // second the glide is cut off, since decay alone would not reach zero.
            if (std::fabs(*vel[axis]) < 1) *vel[axis] = 0;
            *pos[axis] += *vel[axis] * dt;
            still = still && *vel[axis] == 0;
        }
    }
    SetContentPosition(position);
    // Nothing left to move: stop until the next drag.
    if (still && velocity_.x == 0 && velocity_.y == 0) moving_ = false;
}

}  // namespace cv

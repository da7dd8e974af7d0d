#pragma once
#include "engine/scene/math.h"

namespace cv {

class EventSystem;

// What a pointer handler is told: where the pointer is now, where it went down and how far it moved
// since the last event, all in canvas units.
struct PointerEvent {
    int pointer = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    Vec2 wheel;
    // The press ended without a click: it became a drag of something else, or left the handler.
    bool cancelled = false;
    EventSystem* system = nullptr;
};

// A component that takes pointer input. The event system sends a press to the nearest handler above
// the graphic that was hit, a drag to the nearest handler that takes drags, and a wheel to the nearest
// that takes scrolling.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
    virtual void OnClick(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
    virtual void OnScroll(const PointerEvent& event) {}
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesScroll() const { return false; }
};

}  // namespace cv

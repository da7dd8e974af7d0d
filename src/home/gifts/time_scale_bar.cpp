/*
 * Turns drag distance into a clamped value, moves the knob and only then reports the change;
 * setting an equal value does nothing.
 */
#include "home/gifts/time_scale_bar.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace cv {

void TimeScaleBar::SetValue(float next) {
    next = std::clamp(next, 0.f, 1.f);
    if (next == value) return;
    value = next;
    PlaceKnob();
    if (onValueChanged) onValueChanged(value);
}

void TimeScaleBar::PlaceKnob() {
    // Measured from the track's centre: value 0.25 on a width of 200 gives -50.
    if (knob) knob->position.x = (value - 0.5f) * GetNode().size.x;
}

void TimeScaleBar::OnPointerDown(const PointerEvent&) {
    PlaceKnob();
}

void TimeScaleBar::OnDrag(const PointerEvent& event) {
    float width = GetNode().size.x;
    if (width > 0) SetValue(value + event.delta.x / width);
}

}  // namespace cv

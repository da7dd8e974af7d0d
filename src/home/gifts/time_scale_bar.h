#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace cv {

class Node;

// A horizontal drag control from 0 to 1: dragging along the track moves the knob and reports the value.
class TimeScaleBar : public Component, public PointerHandler {
public:
    float value = 0;
    Node* knob = nullptr;
    std::function<void(float)> onValueChanged;

    void SetValue(float next);

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void PlaceKnob();
};

}  // namespace cv

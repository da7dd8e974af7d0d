#pragma once
#include <functional>
#include <unordered_map>

#include "engine/render/frame_builder.h"
#include "engine/render/input_event.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"

namespace cv {

class TextInput;

// Routes input to the UI. A press picks the topmost raycast target among the canvases whose Raycaster
// is on, and goes to the nearest PointerHandler above it; moving past the drag threshold hands the
// pointer to the nearest handler that takes drags (which cancels the press's click); the release clicks
// when it is still over the pressed handler. Text and keys go to the focused text field.
class EventSystem : public Object {
public:
    explicit EventSystem(Node& root);

    float dragThreshold = 14;  // canvas units
    // Called with true when a text field takes focus and false when it lets go, for the window layer to
    // switch the platform's text input (and its on-screen keyboard) on and off.
    std::function<void(bool)> onTextInput;

    // Reads hits from a frame the renderer built; without one, the system builds its own at each press.
    void UseFrame(const FrameBuilder* frame) { frame_ = frame; }

    void Feed(const InputEvent& event);

    // True when a press at this point would land on the UI: the board ignores it then.
    bool IsPointerOverUI(Vec2 position);
    // The graphic a press at this point would hit, or nothing.
    Graphic* Pick(Vec2 position);

    void Focus(TextInput* input);
    TextInput* Focused() const { return focused_.TryGet(); }
    bool Pressing() const { return !presses_.empty(); }

private:
    struct Press {
        Ref<Component> handler;  // gets down, up and click
        Ref<Component> dragger;  // takes the drag, when there is one above the hit
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
        bool cancelled = false;
    };

    const FrameBuilder& Frame();
    Graphic* PickFrom(const FrameBuilder& frame, Vec2 position, bool* interactable);
    void Down(const InputEvent& event);
    void Move(const InputEvent& event);
    void Up(const InputEvent& event);
    void Wheel(const InputEvent& event);
    PointerEvent MakeEvent(const Press& press, Vec2 position) const;

    Node* root_;
    const FrameBuilder* frame_ = nullptr;
    FrameBuilder own_;
    std::unordered_map<int, Press> presses_;
    Ref<TextInput> focused_;
};

// The handler of a component, when it is one.
inline PointerHandler* AsHandler(Component* component) {
    return component ? dynamic_cast<PointerHandler*>(component) : nullptr;
}

}  // namespace cv

#pragma once
#include <string>

#include "engine/render/input_event.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer_handler.h"

namespace cv {

class EventSystem;
class Text;

// A one-line text field: a tap focuses it (the window layer then opens the keyboard), typed text is
// added up to `maxLength` characters, backspace takes the last character away, enter submits. It shows
// a blinking caret while focused and the placeholder while empty.
class TextInput : public Component, public PointerHandler {
public:
    int maxLength = 24;  // characters (code points), not bytes
    std::string placeholder;
    Color placeholderColor{0.55f, 0.45f, 0.35f, 1};

    Signal<const std::string&> onChanged;
    Signal<const std::string&> onSubmit;

    // The label that shows the value; found among the node's children when not set.
    void SetLabel(Text& label);

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    bool Focused() const { return focused_; }

    // Called by the event system.
    void Type(std::string_view utf8);
    void Press(InputEvent::Key key);
    void SetFocused(bool focused);

    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float dt) override;
    void OnClick(const PointerEvent& event) override;

private:
    void Show();

    Ref<Text> label_;
    EventSystem* events_ = nullptr;
    std::string value_;
    bool focused_ = false;
    bool caretOn_ = false;
    float blink_ = 0;
};

}  // namespace cv

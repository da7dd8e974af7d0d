/*
 * Keeps one line of UTF-8 text and shows it, with a caret or a placeholder, through a Text label.
 * A click asks the event system for focus; typing and backspace then build a complete new string
 * and hand it to SetValue, which compares it with the old one, redraws and emits onChanged. The
 * label is written by Show alone, so a change to the value, the focus or the caret is not seen
 * until Show runs.
 */
#include "engine/ui/text_input.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace cv {

namespace {

// UTF-8 continuation bytes have the bits 10xxxxxx. In "é", bytes C3 A9, only A9 matches, so
// CodePoints gives 1.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

// Only printable text: no control characters, and no '<' or '>', which the label would read as tags.
std::string Clean(std::string_view utf8) {
    std::string out;
    for (unsigned char c : utf8) {
        // Bytes of multi-byte characters are 0x80 or above and pass. `c` must stay unsigned: as a
        // negative char they would count as below 0x20 and be dropped.
        if (c < 0x20 || c == 0x7F || c == '<' || c == '>') continue;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::string Hex(Color c) {
    uint32_t rgba = c.ToRgba8();
    return fmt::format("#{:08x}", rgba);
}

}  // namespace

void TextInput::SetLabel(Text& label) {
    label_ = Ref<Text>(&label);
    Show();
}

void TextInput::OnActivated() {
    if (!label_) {
        std::vector<Text*> labels;
        GetNode().GetInChildren(labels, true);
        if (!labels.empty()) label_ = Ref<Text>(labels.front());
    }
    Show();
}

void TextInput::OnDeactivated() {
    // Hiding this field must not take the focus from another one that has it by now.
    if (focused_ && events_ && events_->Focused() == this) events_->Focus(nullptr);
    focused_ = false;
}

void TextInput::SetValue(std::string value) {
    value = Clean(value);
    while (CodePoints(value) > static_cast<size_t>(maxLength)) {
        value.pop_back();
        while (!value.empty() && IsContinuation(static_cast<unsigned char>(value.back()))) value.pop_back();
    }
    if (value == value_) return;
    value_ = std::move(value);
    Show();
    onChanged.Emit(value_);
}

void TextInput::Type(std::string_view utf8) {
    std::string add = Clean(utf8);
    if (add.empty()) return;
    std::string next = value_;
    // Whole characters only, up to the limit.
    size_t room = static_cast<size_t>(maxLength) - std::min(CodePoints(next), static_cast<size_t>(maxLength));
    // With the value at or over the limit, the min above makes `room` 0 instead of letting the
    // unsigned subtraction wrap.
    size_t i = 0;
    while (i < add.size() && room > 0) {
        size_t end = i + 1;
        while (end < add.size() && IsContinuation(static_cast<unsigned char>(add[end]))) ++end;
        next.append(add, i, end - i);
        i = end;
        --room;
    }
    blink_ = 0;
    caretOn_ = true;
    SetValue(std::move(next));
}

void TextInput::Press(InputEvent::Key key) {
    switch (key) {
        case InputEvent::Key::Backspace:
            if (!value_.empty()) {
                std::string next = value_;
                while (!next.empty() && IsContinuation(static_cast<unsigned char>(next.back()))) next.pop_back();
                // The loop above took the continuation bytes; this takes the lead byte, so "é"
                // loses A9 there and C3 here.
                if (!next.empty()) next.pop_back();
                SetValue(std::move(next));
            }
            break;
        case InputEvent::Key::Enter: {
            // Handlers get a copy, so one that clears the field does not change the string being
            // submitted.
            std::string submitted = value_;
            if (events_) events_->Focus(nullptr);
            onSubmit.Emit(submitted);
            break;
        }
        case InputEvent::Key::Escape:
            if (events_) events_->Focus(nullptr);
            break;
        case InputEvent::Key::Other:
        case InputEvent::Key::None:
            break;
    }
}

void TextInput::OnClick(const PointerEvent& event) {
    if (event.system) events_ = event.system;
    if (events_) {
        events_->Focus(this);
    } else {
        SetFocused(true);
    }
}

void TextInput::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    caretOn_ = focused;
    blink_ = 0;
    Show();
}

void TextInput::OnUpdate(float) {
    if (!focused_) return;
    // Unscaled time keeps the blink steady when game time is slowed or stopped.
    blink_ += GetWorld().time.unscaledDeltaTime;
    if (blink_ < 0.5f) return;
    blink_ = 0;
    caretOn_ = !caretOn_;
    Show();
}

void TextInput::Show() {
    Text* label = label_.TryGet();
    if (!label) return;
    // An empty field with focus shows just the caret. The tags used here and below need the
    // label's richText to be on.
    if (value_.empty() && !focused_) {
        label->Set(placeholder.empty() ? "" : fmt::format("<color={}>{}</color>", Hex(placeholderColor), placeholder));
        return;
    }
    if (!focused_) {
        label->Set(value_);
        return;
    }
    // The hidden caret keeps its room, so the centred text does not jump as it blinks.
    label->Set(value_ + (caretOn_ ? "|" : "<color=#00000000>|</color>"));
}

}  // namespace cv

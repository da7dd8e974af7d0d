#pragma once
#include <string>

#include "engine/scene/math.h"

namespace cv {

// One input event in canvas units, as the window layer reports it. Keys are only those that text
// fields need; the board reads pointers.
struct InputEvent {
    enum class Type : uint8_t { PointerDown, PointerMove, PointerUp, Wheel, Text, Key };
    enum class Key : uint8_t { None, Backspace, Enter, Escape };

    Type type = Type::PointerMove;
    Vec2 position;
    Vec2 wheel;        // notches; y > 0 scrolls the content down (towards its start)
    std::string text;  // UTF-8, for Text
    Key key = Key::None;
    int pointer = 0;  // finger or mouse button

    static InputEvent Down(Vec2 at, int id = 0) { return {Type::PointerDown, at, {}, {}, Key::None, id}; }
    static InputEvent Move(Vec2 at, int id = 0) { return {Type::PointerMove, at, {}, {}, Key::None, id}; }
    static InputEvent Up(Vec2 at, int id = 0) { return {Type::PointerUp, at, {}, {}, Key::None, id}; }
    static InputEvent Scroll(Vec2 at, Vec2 notches) { return {Type::Wheel, at, notches, {}, Key::None, 0}; }
    static InputEvent Typed(std::string utf8) { return {Type::Text, {}, {}, std::move(utf8), Key::None, 0}; }
    static InputEvent Pressed(Key k) { return {Type::Key, {}, {}, {}, k, 0}; }
};

}  // namespace cv

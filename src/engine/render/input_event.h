#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/math.h"

namespace cv {

// One thing the player or the system did, already in canvas units. The window turns its platform
// events into a plain list of these once a frame; the driver makes the same ones.
struct InputEvent {
    enum class Type : uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Text,
        KeyDown,
        KeyUp,
        Minimised,
        Restored,
        FocusGained,
        FocusLost,
        Resized,
        CloseRequested,
    };
    // The keys the game gives a meaning to; others come as Other with their platform code.
    enum class Key : uint8_t { None, Backspace, Enter, Escape, Other };

    Type type = Type::PointerMove;
    Vec2 position;        // canvas units, for pointer events
    Vec2 wheel;           // notches; y > 0 scrolls the content down (towards its start)
    int pointer = 0;      // 0 for the mouse, else a touch finger
    Key key = Key::None;  // for key events
    int32_t keyCode = 0;  // the platform's key code, for key events
    bool repeat = false;  // a held key repeating
    std::string text;     // UTF-8, for Text

    static InputEvent Down(Vec2 at, int id = 0) { return Pointer(Type::PointerDown, at, id); }
    static InputEvent Move(Vec2 at, int id = 0) { return Pointer(Type::PointerMove, at, id); }
    static InputEvent Up(Vec2 at, int id = 0) { return Pointer(Type::PointerUp, at, id); }
    static InputEvent Scroll(Vec2 at, Vec2 notches) {
        InputEvent event = Pointer(Type::Wheel, at, 0);
        event.wheel = notches;
        return event;
    }
    static InputEvent Typed(std::string utf8) {
        InputEvent event;
        event.type = Type::Text;
        event.text = std::move(utf8);
        return event;
    }
    static InputEvent Pressed(Key k) {
        InputEvent event;
        event.type = Type::KeyDown;
        event.key = k;
        return event;
    }

private:
    static InputEvent Pointer(Type type, Vec2 at, int id) {
        InputEvent event;
        event.type = type;
        event.position = at;
        event.pointer = id;
        return event;
    }
};

}  // namespace cv

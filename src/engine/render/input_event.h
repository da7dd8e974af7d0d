#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/math.h"

namespace cv {

// One thing the player or the system did, already in canvas units. The window turns its platform
// events into a plain list of these once a frame.
struct InputEvent {
    enum class Type : uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        TextInput,
        KeyDown,
        KeyUp,
        Minimised,
        Restored,
        FocusGained,
        FocusLost,
        Resized,
        CloseRequested,
    };

    Type type = Type::PointerMove;
    Vec2 position;        // canvas units, for pointer events
    Vec2 wheel;           // for Wheel: scroll steps, y positive away from the player
    int64_t pointer = 0;  // 0 for the mouse, else a touch finger
    int32_t key = 0;      // SDL key code, for key events
    bool repeat = false;  // a held key repeating
    std::string text;     // UTF-8, for TextInput
};

}  // namespace cv

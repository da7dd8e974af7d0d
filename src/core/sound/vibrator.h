#pragma once
#include <cstdint>

#include "core/sound/sound_sfx.h"

namespace cv {

// Device vibration, obeying the vibration switch. The platform has no vibrator of its own: a connected
// game controller rumbles instead, and with none nothing happens.
struct Vibrator {
    static void Vibrate(int64_t milliseconds);
    // Light 25 ms, Normal 100 ms, Strong 400 ms, any other value 250 ms.
    static void Vibrate(VibrationStrength strength);
    // Stops a running vibration, whatever the switch says.
    static void Cancel();
    static bool IsAndroid() { return true; }

    // What was asked last in this run (0 after Cancel), and how many requests passed the switch.
    struct Record {
        int64_t lastMilliseconds = 0;
        int requests = 0;
        int cancels = 0;
    };
    static const Record& LastRequests();
};

}  // namespace cv

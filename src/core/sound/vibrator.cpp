/*
 * Turns vibration requests into rumble on a game controller. A request passes the vibration
 * switch, is written to the run's record, then goes to the pad, which is looked up again on each
 * call. The record, the open pad and the one-time start attempt share one struct in the World's
 * statics.
 */
#include "core/sound/vibrator.h"

#include <SDL.h>

#include <algorithm>

#include "core/sound/sound_switches.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

struct VibratorStatics {
    Vibrator::Record record;
    SDL_GameController* controller = nullptr;
    bool triedInit = false;
    ~VibratorStatics() {
        // The handle can be closed only while the controller subsystem runs; after its shutdown
        // the pointer is stale.
        if (controller && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller);
    }
};

VibratorStatics& State() {
    return World::Current().Statics<VibratorStatics>();
}

// The first game controller, opened on first use; none when the controller subsystem is not running.
SDL_GameController* Controller() {
    VibratorStatics& state = State();
    // Only inside the running game (its window is up), once per run.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_WasInit(SDL_INIT_VIDEO) && !state.triedInit) {
        state.triedInit = true;
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    // An unplugged pad fails this test, is closed below and the search starts over, so a pad
    // plugged in later is found by the next request.
    if (state.controller && SDL_GameControllerGetAttached(state.controller)) return state.controller;
    if (state.controller) SDL_GameControllerClose(state.controller);
    state.controller = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        state.controller = SDL_GameControllerOpen(i);
        if (state.controller) break;
    }
    return state.controller;
}

void Rumble(int64_t milliseconds) {
    if (SDL_GameController* pad = Controller()) {
        // Clamping before the cast matters: -5 becomes 0 instead of wrapping to a huge unsigned
        // duration, and 90000 becomes 60000. The record keeps the unclamped number.
        auto duration = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, 60'000));
        SDL_GameControllerRumble(pad, 0xA000, 0xC000, duration);
    }
}

}  // namespace

void Vibrator::Vibrate(int64_t milliseconds) {
    if (!CurrentSoundSwitches().IsVibrationOn()) return;
    // Recorded before the rumble, so a request counts even with no controller attached.
    Record& record = State().record;
    record.lastMilliseconds = milliseconds;
    ++record.requests;
    Rumble(milliseconds);
}

void Vibrator::Vibrate(VibrationStrength strength) {
    if (!CurrentSoundSwitches().IsVibrationOn()) return;
    switch (strength) {
        case VibrationStrength::Light:
            Vibrate(int64_t{25});
            break;
        case VibrationStrength::Normal:
            Vibrate(int64_t{100});
            break;
        case VibrationStrength::Strong:
            Vibrate(int64_t{400});
            break;
        default:
            Vibrate(int64_t{250});
            break;
    }
}

void Vibrator::Cancel() {
    Record& record = State().record;
    record.lastMilliseconds = 0;
    ++record.cancels;
    if (SDL_GameController* pad = Controller()) SDL_GameControllerRumble(pad, 0, 0, 0);
}

const Vibrator::Record& Vibrator::LastRequests() {
    return State().record;
}

}  // namespace cv

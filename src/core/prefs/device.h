#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace cv {

class Preferences;
class Random;
class World;

// What the game's lasting state needs of the device in this run: the preference store, the clock and
// the analytics sink. The App sets it per world; tests set their own.
struct Device {
    Preferences* preferences = nullptr;
    const Clock* clock = nullptr;
    // The run's random source, seeded once, so one seed gives the same run. Unset, a source of the
    // world's own with seed 1 stands in.
    Random* random = nullptr;
    // Fire and forget: an analytics event by name. Unset, events go to the log only.
    std::function<void(std::string_view)> logEvent;
    // The device's locale, as "en_US.UTF-8": the player's region comes from it. Empty when unknown.
    std::string locale;

    static Device& Of(World& world);
    // The running world's; throws std::logic_error naming what is missing when it is not set.
    static Preferences& Prefs();
    static const Clock& Time();
    static Random& Rand();
    static Instant Now() { return Time().Now(); }
    static void LogEvent(std::string_view name);
};

}  // namespace cv

#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "platform/life_cycle.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/notices.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/service_mode.h"
#include "platform/settings.h"

namespace cv {

struct PlatformOptions {
    // Every file the game writes, and the only settings file read. Unset: the desktop's own folders.
    std::optional<std::filesystem::path> home;
    // Null: the device's clock.
    std::unique_ptr<Clock> clock;
    // Unset: a new seed each run.
    std::optional<uint64_t> seed;
    // The variables the settings read (CINDERVALE_*) and, with no home, the folders.
    Environment environment = ProcessEnvironment();
    bool handleSignals = true;
};

// The outside world for one run of the game: one of each service, owned by the App and gone with it.
// Members are built in this order, so the log is open before anything else speaks. Throws SaveInUse
// when another copy holds the save.
class Platform {
public:
    explicit Platform(PlatformOptions options = {});

    // Once a frame, before the game's update: hands over network answers.
    void BeginFrame() { network.Pump(); }
    // Once a frame, after it: commits the frame's changes as one transaction.
    void EndFrame() { preferences.EndFrame(); }
    // Mode of every platform service at once.
    void SetMode(ServiceMode mode) {
        network.mode = mode;
        preferences.mode = mode;
    }

    PlatformPaths paths;
    Log log;
    Notices notices;
    Settings settings;
    Preferences preferences;
    LifeCycle lifeCycle;
    std::unique_ptr<Clock> clock;
    Random random;
    Network network;
};

}  // namespace cv

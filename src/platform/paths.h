#pragma once
#include <filesystem>

#include "platform/settings.h"

namespace cv {

// Where the game keeps its files: the save under data, settings.json under config, the log (and the
// other files that only grow) under state.
struct PlatformPaths {
    std::filesystem::path data;
    std::filesystem::path config;
    std::filesystem::path state;

    // The desktop's folders: $XDG_DATA_HOME, $XDG_CONFIG_HOME and $XDG_STATE_HOME, each with cindervale/
    // under it, defaulting to ~/.local/share, ~/.config and ~/.local/state.
    static PlatformPaths FromEnvironment(const Environment& environment);
    // Everything under one folder (home/data, home/config, home/state), nothing read or written outside.
    static PlatformPaths UnderHome(const std::filesystem::path& home);
};

}  // namespace cv

/*
 * Works out the three folders the game uses, from environment variables or under one given home;
 * it only builds paths and creates nothing.
 */
#include "platform/paths.h"

namespace cv {

namespace {

std::string Lookup(const Environment& environment, std::string_view name) {
    for (const auto& [key, value] : environment) {
        if (key == name) return value;
    }
    // An unset variable and an empty one look the same to the callers, which treat both as
    // missing.
    return {};
}

}  // namespace

PlatformPaths PlatformPaths::FromEnvironment(const Environment& environment) {
    std::filesystem::path home = Lookup(environment, "HOME");
    if (home.empty()) home = std::filesystem::temp_directory_path();
    // The desktop's rule: a variable that is unset, empty or not absolute is ignored.
    auto folder = [&](std::string_view variable, const std::filesystem::path& fallback) {
        std::filesystem::path base = Lookup(environment, variable);
        // With HOME=/home/me and XDG_DATA_HOME=saves, the relative value is dropped and the result
        // is /home/me/.local/share/cindervale.
        if (base.empty() || !base.is_absolute()) base = home / fallback;
        return base / "cindervale";
    };
    return {folder("XDG_DATA_HOME", ".local/share"), folder("XDG_CONFIG_HOME", ".config"),
            folder("XDG_STATE_HOME", ".local/state")};
}

PlatformPaths PlatformPaths::UnderHome(const std::filesystem::path& home) {
    return {home / "data", home / "config", home / "state"};
}

}  // namespace cv

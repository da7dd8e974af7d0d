/*
 * Keeps the table of game modes and answers lookups from it; FindGameMode returns a pointer into
 * that static table, valid for the whole run, or null for an unknown name.
 */
#include "app/game_modes.h"

#include <fmt/format.h>
#include <array>

#include "modes/block_smash/block_smash_scene.h"

namespace cv {

namespace {
// One line a board.
constexpr std::array kModes = {
    GameMode{"block-smash", &BlockSmashLevelExists, &BuildBlockSmashScene},
};
}  // namespace

std::span<const GameMode> GameModes() {
    return kModes;
}

const GameMode* FindGameMode(std::string_view name) {
    for (const GameMode& mode : kModes)
        if (mode.name == name) return &mode;
    return nullptr;
}

std::string CheckGameMode(std::string_view name, int level) {
    const GameMode* mode = FindGameMode(name);
    if (!mode) {
        std::string known;
        for (const GameMode& each : kModes) known += (known.empty() ? "" : ", ") + std::string(each.name);
        return fmt::format("there is no mode \"{}\" (the modes are {})", name, known);
    }
    // Level 0 is checked as level 1, while a negative level is refused before `hasLevel` is asked.
    if (level < 0 || !mode->hasLevel(level == 0 ? 1 : level)) return fmt::format("{} has no level {}", name, level);
    return {};
}

}  // namespace cv

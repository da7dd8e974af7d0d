/*
 * Keeps the table of side boards that main checks --mode against; lookups match the exact name and
 * return a pointer into the static table, or null.
 */
#include "app/side_boards.h"

#include <fmt/format.h>
#include <array>

#include "modes/block_smash/block_smash_scene.h"
#include "modes/nut_merge/nut_merge_scene.h"

namespace cv {

namespace {
// One line a board.
constexpr std::array kModes = {
    SideBoard{"nut-merge", nullptr, &BuildNutMergeScene},
    SideBoard{"block-smash", &BlockSmashLevelExists, &BuildBlockSmashScene},
};
}  // namespace

std::span<const SideBoard> SideBoards() {
    return kModes;
}

const SideBoard* FindSideBoard(std::string_view name) {
    for (const SideBoard& mode : kModes)
        if (mode.name == name) return &mode;
    return nullptr;
}

std::string CheckSideBoard(std::string_view name, int level) {
    const SideBoard* mode = FindSideBoard(name);
    if (!mode) {
        std::string known;
        for (const SideBoard& each : kModes) known += (known.empty() ? "" : ", ") + std::string(each.name);
        return fmt::format("there is no mode \"{}\" (the modes are {})", name, known);
    }
    // A null `hasLevel` accepts any number here: `nut-merge` with level 999 gives an empty reason,
    // and refusing it is left to `build` and its error text.
    if (mode->hasLevel && !mode->hasLevel(level)) return fmt::format("{} has no level {}", name, level);
    return {};
}

}  // namespace cv

/*
 * Keeps the table of side boards; the lookup by name and the unknown-mode message both read it, so
 * an entry added there reaches both.
 */
#include "app/board_modes.h"

#include "modes/nut_merge/nut_merge_scene.h"

namespace cv {

const std::vector<BoardMode>& BoardModes() {
    static const std::vector<BoardMode> modes{
        {"nut-merge", BuildNutMergeScene},
    };
    return modes;
}

const BoardMode* FindBoardMode(std::string_view name) {
    for (const BoardMode& mode : BoardModes())
        if (mode.name == name) return &mode;
    return nullptr;
}

std::string UnknownBoardMode(std::string_view name) {
    std::string known;
    // The separator goes before a name once the list holds something, giving "a, b".
    for (const BoardMode& mode : BoardModes()) known += (known.empty() ? "" : ", ") + std::string(mode.name);
    return "there is no board mode \"" + std::string(name) + "\"; the modes are " + known;
}

}  // namespace cv

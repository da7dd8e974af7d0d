#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

class Node;

// The side boards, each played on its own with `--mode NAME [--level N]`; nothing in the game opens them.
struct BoardMode {
    std::string_view name;
    // Builds the board's screen under the content canvas; false, with the reason, when the level cannot
    // be played.
    std::function<bool(Node& canvas, int level, std::string& error)> build;
};

const std::vector<BoardMode>& BoardModes();
// Null for a name no board has.
const BoardMode* FindBoardMode(std::string_view name);
// The one line a launch with an unknown mode prints.
std::string UnknownBoardMode(std::string_view name);

}  // namespace cv

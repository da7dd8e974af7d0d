#pragma once
#include <span>
#include <string>
#include <string_view>

namespace cv {

class Node;

// The side boards, each played on its own with `--mode NAME [--level N]`. The game has no entry to them.
struct SideBoard {
    std::string_view name;
    // Whether the board has that level, asked before anything is built; none leaves it to `build`.
    bool (*hasLevel)(int level);
    // Builds the board's scene on the content canvas; false, with the reason, when the level cannot be
    // played.
    bool (*build)(Node& canvas, int level, std::string& error);
};

std::span<const SideBoard> SideBoards();
const SideBoard* FindSideBoard(std::string_view name);
// Empty when the board and level a run asks for can be played, else the one-line reason why not.
std::string CheckSideBoard(std::string_view name, int level);

}  // namespace cv

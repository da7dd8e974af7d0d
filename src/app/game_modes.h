#pragma once
#include <span>
#include <string>
#include <string_view>

namespace cv {

class Node;

// The side boards, each played on its own with `--mode NAME [--level N]`. The game has no entry to them.
struct GameMode {
    std::string_view name;
    bool (*hasLevel)(int level);
    // Builds the board's scene on the content canvas.
    void (*build)(Node& canvas, int level);
};

std::span<const GameMode> GameModes();
const GameMode* FindGameMode(std::string_view name);
// The mode and level a run asks for, or a one-line reason why it cannot be played. Level 0 means none was
// asked for, which plays level 1.
std::string CheckGameMode(std::string_view name, int level);

}  // namespace cv

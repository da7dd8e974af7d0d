#pragma once
#include <string>

namespace cv {

class Node;

// The block-smash board on its own, as `cindervale --mode block-smash [--level N]` plays it.
bool BlockSmashLevelExists(int level);
// False, with the reason in `error`, when that board cannot be played (a damaged file, a board that does
// not fit the catalogue): then nothing is built.
bool BuildBlockSmashScene(Node& canvas, int level, std::string& error);

}  // namespace cv

#pragma once

namespace cv {

class Node;

// The block-smash board on its own, as `cindervale --mode block-smash [--level N]` plays it.
bool BlockSmashLevelExists(int level);
void BuildBlockSmashScene(Node& canvas, int level);

}  // namespace cv

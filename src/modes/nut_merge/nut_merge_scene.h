#pragma once
#include <string>

namespace cv {

class Node;

// The nut-merge board's screen under a content canvas, with the buy-booster window it sells locked queue
// slots through. False, with the reason, when the level cannot be played.
bool BuildNutMergeScene(Node& canvas, int level, std::string& error);

}  // namespace cv

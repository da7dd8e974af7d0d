#pragma once
#include <string_view>

namespace cv {

class Node;
class Rig;

// Puts the named rig of data/rigs on the node, drawn. A rig that cannot be read is logged and the node
// stays bare, so a damaged animation never keeps a level screen from opening.
Rig* AttachLevelRig(Node& node, std::string_view name);

}  // namespace cv

#pragma once
#include <string_view>

namespace cv {

class Node;
class Rig;

// Gives a node of an event's layout its rig (one it has already, or `name` from data/rigs); a missing or
// broken rig is logged and gives none, so the window still works without its animation.
Rig* AttachEventRig(Node* node, std::string_view name);

}  // namespace cv

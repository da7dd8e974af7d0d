#pragma once

namespace cv {

class Node;

// Puts Ror Izev and the win streak in the main scene's "events" node and connects what the result
// screen, the entrance chain and the home path ask of them.
void PlaceSkyRise(Node& events);

}  // namespace cv

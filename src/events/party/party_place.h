#pragma once

namespace cv {

class Node;

// Puts the party's manager under the main scene's events and connects what the lower floors ask of it:
// the result screen's win (after the competitions), the home fly-in's test, the home slots.
void PlaceParty(Node& events);

}  // namespace cv

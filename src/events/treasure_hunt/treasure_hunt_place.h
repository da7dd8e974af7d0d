#pragma once

namespace cv {

class Node;

// Puts Treasure Hunt in the game: its manager under the main scene's events, its window over the level's
// end, and what the level's end screens ask of it (whether a run is going, the report of a left level,
// the stage the lose windows show at stake).
void PlaceTreasureHunt(Node& events);

}  // namespace cv

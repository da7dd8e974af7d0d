#pragma once

namespace cv {

class Node;

// Revez Ovede in the game: its manager under the main scene's events, the level's pin counting, and
// the scheduler's renewal of its period.
void PlaceQuestPin(Node& events);

// The level screen's pool of rising pins, over the board.
void PlaceQuestPinInLevel(Node& screen);

}  // namespace cv

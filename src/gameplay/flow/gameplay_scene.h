#pragma once

namespace cv {

class Node;

// Builds the Gameplay scene on a content canvas: the screen of data/layouts/scenes/gameplay.xml, the
// board under its camera in the middle of the board frame, and the components that run a stage
// (camera fit, stage controller, level loader). The stage loads when the scene starts.
Node& BuildGameplayScene(Node& canvas);

}  // namespace cv

#pragma once

namespace cv {

class Node;

// Builds the Gameplay scene on a content canvas: the screen of data/layouts/scenes/gameplay.xml, the
// board under its camera in the middle of the board frame, and the components that run a stage
// (camera fit, stage controller, level loader). The stage loads when the scene starts.
Node& BuildGameplayScene(Node& canvas);

// The height of the bottom banner and of its frame, in canvas units.
inline constexpr float kBannerStrip = 150;

// The board and the HUD share the play area of the screen; while ads are on it leaves the bottom strip to
// the banner, so that the banner never covers a booster or a plate.
void FitPlayArea(Node& playArea, bool adsOn);

}  // namespace cv

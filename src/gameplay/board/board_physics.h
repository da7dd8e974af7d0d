#pragma once
#include "gameplay/board/board_enums.h"

namespace cv {

class World;

// Canvas pixels per board unit: the 10.125-unit board frame spans the 1080-wide design.
inline constexpr float kBoardPixelsPerUnit = 1080.f / 10.125f;

// Physics layers of the board beside the thirteen plate layers (7 to 19).
inline constexpr int kBoardLayer = 0;   // board holes: tap targets
inline constexpr int kFinishLayer = 2;  // the fall-out line
inline constexpr int kKeyLayer = 3;
inline constexpr int kBoomLayer = 4;
inline constexpr int kScrewLayer = 6;  // the pins that hold plates
inline constexpr int kKeepLayer = 29;  // children of a plate body that keep their own layer

// A plate meets the screws, keys, bombs, the fall-out line and plates of its own layer, never another layer: plates of
// several layers overlap under one screw. Set once per run; every stage's physics world reads it.
void SetUpBoardLayers(World& world);

}  // namespace cv

#pragma once
#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace cv {

// The most points one convex piece may have; one piece becomes one physics shape.
inline constexpr int kMaxPiecePoints = 8;

using Path = std::vector<Vec2>;

struct ConvexPieces {
    // Counter-clockwise convex polygons of 3 to kMaxPiecePoints points each.
    std::vector<Path> pieces;
    // Empty when the paths could be cut; otherwise what went wrong.
    std::string error;
};

// Cuts every further path (a hole) out of the first (the outline) and splits what remains into convex
// pieces. Holes may overlap each other or cross the outline's edge; slivers too thin to collide are
// dropped. Paths may run either way round and need not repeat their first point.
ConvexPieces CutIntoConvexPieces(const std::vector<Path>& paths);

}  // namespace cv

#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/math.h"

namespace cv {

// The coverage of a sprite's pixels, row by row from the top, and how many pixels make one board unit.
// The sprite's centre is the plate body's origin.
struct AlphaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    float pixelsPerUnit = 1;

    uint8_t At(int x, int y) const { return alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
};

struct TraceOptions {
    uint8_t threshold = 128;   // a pixel at least this opaque is inside
    float tolerance = 0.006f;  // how far, in board units, the simplified path may stray from the traced edge
};

// The outline of a sprite's opaque pixels as one closed path in the body's units (x right, y up),
// counter-clockwise: the edge found by marching squares, simplified. An opening (a ring, a letter A) is
// reached from the outer edge by a seam of no width, so the path still encloses only the sprite.
// Empty when the sprite has no opaque pixel.
std::vector<Vec2> TraceOutline(const AlphaImage& image, const TraceOptions& options = {});

// Every closed edge of the opaque pixels, unsimplified, for the tracer's own checks.
std::vector<std::vector<Vec2>> TraceLoops(const AlphaImage& image, uint8_t threshold);

// Douglas-Peucker on a closed loop.
std::vector<Vec2> SimplifyLoop(const std::vector<Vec2>& loop, float tolerance);

// Twice the signed area (positive counter-clockwise).
float SignedArea(const std::vector<Vec2>& loop);

// How far a point lies from a closed path's nearest edge.
float DistanceToPath(Vec2 point, const std::vector<Vec2>& path);

}  // namespace cv

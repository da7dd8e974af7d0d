#pragma once
#include "engine/scene/ref.h"
#include "gameplay/board/board_json.h"

namespace cv {

class Shape;

// One plate in an undo snapshot.
struct ShapeRealtimeData {
    Ref<Shape> reference;
    bool active = false;  // not yet collected
    Vec3 position;        // the body's local x and y
    Vec3 angle;           // the body's Euler angles; z is its rotation
    Vec2 velocity;
    float angularVelocity = 0;  // degrees per second
};

}  // namespace cv

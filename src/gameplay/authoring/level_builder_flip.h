#pragma once
#include "engine/scene/component.h"

namespace cv {

// The mirror commands of the level maker, put on one piece (a plate, a screw or a hole).
class LevelBuilderFlip : public Component {
public:
    bool isFade = false;  // the piece is shown faded

    // World x becomes -x (y kept).
    void FlipXPosition();
    // World y becomes -y (x kept).
    void FlipYPosition();
    // A plate's rotation becomes -rotation, and the plate is set up again from its authored values.
    void FlipAngle();
    // Fades the piece to half, or back to full.
    void BlurShape();
};

}  // namespace cv

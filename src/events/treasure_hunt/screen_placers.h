#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

// Where between its two places a placer stands on a screen of this shape: 0 on a 9:16 screen or a
// wider one, 1 on a 9:21 screen or a taller one, in a straight line between.
float TallScreenShare(float aspect);

// Moves the island group down the taller screens, so the shore stays at the bottom and the chest
// island clears the header. Placed each time it becomes active.
class IslandPosController : public Component {
public:
    float defaultY = 0;
    float targetY = 0;

    void OnActivated() override;
    void Place(float aspect);
};

// Moves an avatar anchor (the shore's start) between its places for 9:16 and 9:21.
class PlayerPosController : public Component {
public:
    Vec2 defaultPos{};
    Vec2 targetPos{};

    void OnActivated() override;
    void Place(float aspect);
};

}  // namespace cv

#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Image;

// The home screen's drifting pattern: a tiled image whose tiles slide diagonally, wrapping at one
// tile, so the pattern moves for ever without its edge ever showing.
class BGHomScrolling : public Component {
public:
    Image* meshRenderer = nullptr;
    // Tiles per second, along both axes (scene data).
    float speed = 0.02f;
    // The texture offset, in tiles (0 to 1).
    Vec2 offset;

    void OnCreated() override;
    void OnLateUpdate(float dt) override;

private:
    Vec2 rest_;
};

}  // namespace cv

#pragma once
#include <cmath>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace cv {

// Turns its node at a steady rate: the rays behind a prize.
class Spin : public Component {
public:
    float degreesPerSecond = 30;

    void OnUpdate(float dt) override {
        float& r = GetNode().rotation;
        r = std::fmod(r + degreesPerSecond * dt, 360.f);
    }
};

}  // namespace cv

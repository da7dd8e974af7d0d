#pragma once
#include <cmath>

#include "engine/physics/body.h"
#include "engine/scene/math.h"

namespace cv {

// Where a node's frame lies: its origin and the direction of its x axis.
inline Pose PoseOf(const Affine& m) {
    return {{m.tx, m.ty}, std::atan2(m.b, m.a)};
}

// From the simulation's space into a pose's own frame (no scale).
inline Affine InverseOf(const Pose& pose) {
    float c = std::cos(pose.angle), s = std::sin(pose.angle);
    Affine rotateBack{c, -s, s, c, 0, 0};
    return rotateBack * Affine::Translate(-pose.position);
}

// The same angle turned by whole turns to lie nearest another, so angles stay continuous.
inline float NearestTurn(float angle, float near) {
    constexpr float kTurn = 2 * kPi;
    return angle + kTurn * std::round((near - angle) / kTurn);
}

inline bool SamePose(const Pose& a, const Pose& b) {
    float tolerance = 1e-5f * (1 + std::fabs(a.position.x) + std::fabs(a.position.y));
    return std::fabs(a.position.x - b.position.x) <= tolerance && std::fabs(a.position.y - b.position.y) <= tolerance &&
           std::fabs(NearestTurn(a.angle, b.angle) - b.angle) <= 1e-5f;
}

}  // namespace cv

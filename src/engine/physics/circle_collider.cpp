/*
 * Makes one Box2D circle from a radius and offset in the node's units, and rebuilds it through
 * Refresh when they change.
 */
#include "engine/physics/circle_collider.h"

#include <box2d/box2d.h>

#include <cmath>

namespace cv {

void CircleCollider::Set(float radius, Vec2 offset) {
    radius_ = radius;
    offset_ = offset;
    Refresh();
}

void CircleCollider::MakeShapes(b2Body& body, const Affine& toBody, const b2FixtureDef& base) {
    b2CircleShape circle;
    Vec2 center = toBody.Apply(offset_);
    circle.m_p = {center.x, center.y};
    // A circle cannot stretch, so it takes the root of the area's scale: scaled 4 by 1, radius 0.5
    // becomes 1.
    circle.m_radius = radius_ * std::sqrt(std::fabs(toBody.Determinant()));
    if (circle.m_radius <= 0) return;
    b2FixtureDef def = base;
    def.shape = &circle;
    AddFixture(body, def);
}

}  // namespace cv

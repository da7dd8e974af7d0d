#pragma once
#include "engine/physics/collider.h"

namespace cv {

// A circle of the given radius around an offset from its node, both in the node's units.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {}) : radius_(radius), offset_(offset) {}

    float Radius() const { return radius_; }
    Vec2 Offset() const { return offset_; }
    void Set(float radius, Vec2 offset = {});

protected:
    void MakeShapes(b2Body& body, const Affine& toBody, const b2FixtureDef& base) override;

private:
    float radius_;
    Vec2 offset_;
};

}  // namespace cv

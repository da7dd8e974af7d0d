#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace cv {

class Body;

// The knock of a plate that hits something: a wood sound (at most one every 0.2 s over the whole
// board) and, when it hits hard, a spark where it touched.
class ShapeCollisionHandler : public Component {
public:
    Body* body = nullptr;
    Collider* collider = nullptr;

    void OnActivated() override;
    void OnDeactivated() override;
    // The spark at a board point.
    void PlayFrictionFire(Vec2 position);

private:
    void OnContactBegin(const Contact& contact);
};

}  // namespace cv

#pragma once
#include "engine/render/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace cv {

class Camera;
class Hole;
class Level;
class PhysicsWorld;

// Takes the presses that no UI above it took, over the whole board. The nearest board hole within 0.4
// of a press takes it, and when a screw sits in that hole the press is on the screw: so a screw drawn
// at radius 0.3 is easy to hit and two screws never share a hole.
class BoardInput : public Graphic, public PointerHandler {
public:
    static constexpr float kReach = 0.4f;

    Camera* camera = nullptr;
    Level* level = nullptr;

    BoardInput() { raycastTarget = true; }

    // The board hole that takes a press at this board point, or null.
    Hole* HoleAt(Vec2 boardPoint) const;
    // Presses at a board point, as a tap there does.
    void Press(Vec2 boardPoint) const;

    void OnPointerDown(const PointerEvent& event) override;
    void Draw(DrawList&, const DrawState&) const override {}
    bool HitTest(Vec2) const override { return true; }
};

}  // namespace cv

/*
 * Turns a pointer press into a press on one screw or one board hole. The screen point becomes a
 * board point, the physics world offers the holes near it, and the nearest is searched for a
 * seated screw before the hole itself is pressed.
 */
#include "gameplay/board/board_input.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/camera.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level.h"

namespace cv {

namespace {
// A screw counts as sitting in a hole this close to it.
constexpr float kSeated = 0.05f;
}  // namespace

Hole* BoardInput::HoleAt(Vec2 boardPoint) const {
    PhysicsWorld* physics = level ? level->GetNode().GetInParent<PhysicsWorld>() : nullptr;
    if (!physics) return nullptr;
    Hole* best = nullptr;
    // Starting at the reach also drops a hole whose circle overlaps the search area but whose
    // centre lies farther than 0.4 away.
    float bestDistance = kReach;
    // Board holes are small circles: measure to their centres.
    for (Collider* hit : physics->OverlapCircle(boardPoint, kReach, {1u << kBoardLayer, true})) {
        Hole* hole = hit->GetNode().Get<Hole>();
        if (!hole || !hole->onBackground) continue;
        float distance = (hole->XYPosition() - boardPoint).Length();
        if (distance <= bestDistance) {
            best = hole;
            bestDistance = distance;
        }
    }
    return best;
}

void BoardInput::Press(Vec2 boardPoint) const {
    // While clicking is off, the press is dropped, not kept for later.
    if (!BoardLinks::Of(GetWorld()).isCanClick) return;
    Hole* hole = HoleAt(boardPoint);
    if (!hole) return;
    // The level cannot be null here, because HoleAt finds no hole without one.
    for (const Ref<Screw>& screw : level->screws) {
        if (screw && screw->GetNode().ActiveInHierarchy() &&
            (screw->XYPosition() - hole->XYPosition()).Length() < kSeated) {
            screw->OnPressed();
            return;
        }
    }
    hole->OnPressed();
}

void BoardInput::OnPointerDown(const PointerEvent& event) {
    if (!camera || !level) return;
    Press(camera->ScreenToWorld(event.pressPosition));
}

}  // namespace cv

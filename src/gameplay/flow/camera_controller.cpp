#include "gameplay/flow/camera_controller.h"

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/raycaster.h"

namespace cv {

namespace {
struct CameraSlot {
    Ref<CameraController> controller;
};
}  // namespace

CameraController* CameraController::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<CameraSlot>().controller.TryGet() : nullptr;
}

void CameraController::OnCreated() {
    auto& slot = GetWorld().Statics<CameraSlot>();
    if (CameraController* other = slot.controller.TryGet(); other && other != this) {
        // A scene brought in while another still holds the camera gives way to it entirely.
        if (Raycaster* touches = eventSystem.TryGet()) touches->SetEnabled(false);
        GetNode().Destroy();
        return;
    }
    slot.controller = Ref<CameraController>(this);
    if (!mainCamera) {
        if (Camera* camera = GetNode().Get<Camera>()) mainCamera = Ref<Camera>(camera);
    }
    Fit();
}

void CameraController::Fit() {
    Camera* camera = mainCamera.TryGet();
    if (!camera) return;
    if (const Node* frame = rink.TryGet())
        camera->fitFrame = {frame->size.x * std::abs(frame->scale.x), frame->size.y * std::abs(frame->scale.y)};
    cameraHeight_ = camera->CameraHeight();
}

void CameraController::OnLateUpdate(float) {
    // The window can change shape; the board follows before the frame is drawn.
    Fit();
}

void CameraController::OnDestroyed() {
    auto& slot = GetWorld().Statics<CameraSlot>();
    if (slot.controller.TryGet() == this) slot.controller.Reset();
}

}  // namespace cv

#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class Camera;
class Node;
class Raycaster;

// Fits the board's camera to the board frame: the frame's height fills the view when the view is at
// least as wide as the frame, else its width does. Publishes the visible world height, which the
// fall-out line and the collect effect read.
class CameraController : public Component {
public:
    // The board frame; its size in world units is what must be seen.
    Ref<Node> rink;
    Ref<Camera> mainCamera;
    // The scene's touch receiver, switched off when this controller is a second one.
    Ref<Raycaster> eventSystem;

    // The live controller, or null.
    static CameraController* instance();
    Camera* MainCamera() const { return mainCamera.TryGet(); }
    float CameraHeight() const { return cameraHeight_; }

    // Fits the camera to the frame now and publishes the height.
    void Fit();

    void OnCreated() override;
    void OnLateUpdate(float dt) override;
    void OnDestroyed() override;

private:
    float cameraHeight_ = 0;
};

}  // namespace cv

/*
 * Fits a world-unit view into the parent node's rectangle by turning view size into a zoom, then
 * writing that zoom and the centre into the camera node's own anchors, scale and position.
 */
#include "engine/scene/camera.h"

#include "engine/scene/node.h"

namespace cv {

Vec2 Camera::ViewRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->ComputedSize() : Vec2{};
}

float Camera::ViewSize() const {
    Vec2 view = ViewRect();
    if (fitFrame.x <= 0 || fitFrame.y <= 0 || view.x <= 0 || view.y <= 0) return orthographicSize;
    float aspect = view.x / view.y;
    float frameAspect = fitFrame.x / fitFrame.y;
    float half = fitFrame.y / 2;
    // A 9x16 frame in a 9:20 view gives 0.5625 / 0.45 * 8 = 10, so 20 units show vertically and
    // exactly 9 across.
    return aspect >= frameAspect ? half : frameAspect / aspect * half;
}

float Camera::Zoom() const {
    float size = ViewSize();
    Vec2 view = ViewRect();
    return size > 0 && view.y > 0 ? view.y / (2 * size) : 0;
}

void Camera::Apply() {
    float zoom = Zoom();
    // With no parent or an empty view the node keeps its last placement, since a zero scale could
    // not be inverted.
    if (zoom <= 0) return;
    Node& node = GetNode();
    node.anchorMin = node.anchorMax = {0.5f, 0.5f};
    node.size = {};
    node.rotation = 0;
    node.scale = {zoom, -zoom};
    // Cancels the scaled centre, so that world point lands on the anchor; y keeps its sign because
    // the scale flips it.
    node.position = {-center.x * zoom, center.y * zoom};
}

// Applies first, so changes to the centre or size since the last update count.
Vec2 Camera::ScreenToWorld(Vec2 canvasPoint) {
    Apply();
    return GetNode().ToLocal(canvasPoint);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) {
    Apply();
    return GetNode().WorldMatrix().Apply(worldPoint);
}

}  // namespace cv

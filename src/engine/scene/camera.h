#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

// Looks at the world subtree below its node. Each frame it places its node at the centre of the parent's
// rectangle and scales it from world units (metres, y up) to canvas units (y down), so that the visible
// world height is twice the orthographic size. Inside, a node's rotation is counter-clockwise.
class Camera : public Component {
public:
    // Half the visible world height.
    float orthographicSize = 9;
    // When not zero: the world rectangle that must fit. The size becomes half its height when the view is
    // at least as wide as the frame, and grows to fit its width on narrower views.
    Vec2 fitFrame;
    // The world point shown at the centre.
    Vec2 center;

    // The orthographic size in use, after fitting.
    float ViewSize() const;
    // The visible world height.
    float CameraHeight() const { return 2 * ViewSize(); }
    // Canvas units per world unit.
    float Zoom() const;

    Vec2 ScreenToWorld(Vec2 canvasPoint);
    Vec2 WorldToScreen(Vec2 worldPoint);
    // Places the node now (done every late update).
    void Apply();

    void OnActivated() override { Apply(); }
    void OnLateUpdate(float) override { Apply(); }

private:
    Vec2 ViewRect() const;
};

}  // namespace cv

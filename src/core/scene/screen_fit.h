#pragma once
#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class CanvasScaler;

// The shape of the screen, in three classes; the native ad slot sizes itself by it.
enum class DeviceResolution { Standard = 0, Tall = 1, Wide = 2 };
BOOST_DESCRIBE_ENUM(DeviceResolution, Standard, Tall, Wide)

// The visible shape as the cameras see it: width over height of the game's canvas.
float ScreenAspect();

// Chooses a canvas's width-or-height match once, by the screen's shape: squarer screens (height under
// 1.6 widths) take the tablet match.
class CanvasAutoScaler : public Component {
public:
    bool m_isManualScale = false;
    float m_scaleTablet = 1;
    float m_scaleMobile = 0;

    void OnCreated() override;
};

// Sorts the screen into a DeviceResolution when it starts; wide screens match the canvas by height and
// show the board's camera at its wide-screen size.
class CheckMobile : public Component {
public:
    Ref<CanvasScaler> canvasScaler;

    static DeviceResolution& deviceResolution();
    // A large phone-sized touch screen. The desktop is never one.
    static bool IsTablet();

    void OnStarted() override;
};

// Scales its object between two screen shapes: `defaultScale` at `minCameraAspect`, `targetScale` at
// `maxCameraAspect`, on a straight line that goes on past the maximum.
class ContentScaleCamera : public Component {
public:
    float defaultScale = 1;
    float targetScale = 1;
    float minCameraAspect = 0.5625f;
    float maxCameraAspect = 0.75f;

    // The scale for an aspect, or nothing when it is left alone.
    std::optional<float> ScaleFor(float aspect) const;
    void OnStarted() override;
};

}  // namespace cv

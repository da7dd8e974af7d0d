/*
 * Fits canvases, a camera and scaled objects to the shape of the screen. Each component does so
 * once, CanvasAutoScaler on creation and the others on start, so a later change of shape is not
 * followed. CheckMobile also stores the shape class per world; until it has run,
 * deviceResolution() gives Standard.
 */
#include "core/scene/screen_fit.h"

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"CheckMobile"};

struct ScreenClass {
    DeviceResolution resolution = DeviceResolution::Standard;
};

// The scaler of the canvas a component sits on: its own node's, else the nearest above it.
CanvasScaler* ScalerOf(Node& node) {
    if (CanvasScaler* own = node.Get<CanvasScaler>()) return own;
    return node.GetInParent<CanvasScaler>();
}
}  // namespace

float ScreenAspect() {
    Rect screen = World::Current().Root().LocalRect();
    // A canvas without height counts as 9:16, which is 0.5625 and falls in the Standard class.
    return screen.h > 0 ? screen.w / screen.h : 0.5625f;
}

void CanvasAutoScaler::OnCreated() {
    if (m_isManualScale) return;
    CanvasScaler* scaler = ScalerOf(GetNode());
    if (!scaler) return;
    Rect screen = GetWorld().Root().LocalRect();
    float tallness = screen.w > 0 ? screen.h / screen.w : 0;
    // A 1080 by 1920 screen has tallness 1.78 and takes the mobile match; 1536 by 2048 has 1.33
    // and takes the tablet match. A zero width gives 0, so it also takes the tablet match.
    scaler->matchWidthOrHeight = tallness < 1.6f ? m_scaleTablet : m_scaleMobile;
}

DeviceResolution& CheckMobile::deviceResolution() {
    return World::Current().Statics<ScreenClass>().resolution;
}

bool CheckMobile::IsTablet() {
    // Only Android phones and iPhones are ever sorted by their diagonal; this build runs on neither.
    return false;
}

void CheckMobile::OnStarted() {
    if (!canvasScaler) canvasScaler = Ref<CanvasScaler>(ScalerOf(GetNode()));
    float aspect = ScreenAspect();
    DeviceResolution& resolution = deviceResolution();
    if (aspect > 0.6f) {
        if (CanvasScaler* scaler = canvasScaler.TryGet()) scaler->matchWidthOrHeight = 1;
        // The scene's main camera: the first one below the scene root.
        Node* scene = &GetNode();
        while (scene->Parent() && scene->Parent()->Parent()) scene = scene->Parent();
        std::vector<Camera*> cameras;
        scene->GetInChildren(cameras);
        if (!cameras.empty()) cameras.front()->orthographicSize = 9;
        resolution = DeviceResolution::Wide;
    } else {
        // An aspect of exactly 0.5 is Tall. For example, 1080 by 2400 gives 0.45, Tall, and 1080
        // by 1920 gives 0.5625, Standard.
        resolution = aspect > 0.5f ? DeviceResolution::Standard : DeviceResolution::Tall;
    }
    // Indexed by the enum's value, so the names must stay in the order of DeviceResolution.
    static constexpr const char* kNames[] = {"Standard", "Tall", "Wide"};
    kLog.Warn("Device Resolution: {}", kNames[static_cast<int>(resolution)]);
}

std::optional<float> ContentScaleCamera::ScaleFor(float aspect) const {
    bool rising = minCameraAspect < maxCameraAspect;
    // The range may run either way; aspects on the outer side of the minimum are left alone.
    if (rising ? aspect < minCameraAspect : aspect > minCameraAspect) return std::nullopt;
    // With scales 1 to 1.2 over aspects 0.5625 to 0.75, an aspect of 0.65625 is halfway and gives
    // 1.1, while 0.84375 lies past the maximum and gives 1.3.
    return defaultScale +
           (targetScale - defaultScale) * (aspect - minCameraAspect) / (maxCameraAspect - minCameraAspect);
}

void ContentScaleCamera::OnStarted() {
    if (auto scale = ScaleFor(ScreenAspect())) GetNode().scale = {*scale, *scale};
}

}  // namespace cv

#pragma once
#include "engine/scene/component.h"

namespace cv {

class NativeAdView;

// A native ad slot on a screen, beside its view. It fetches when it becomes active, refreshes every
// 15 s of game time (counted from the last paid impression), and reports what each impression paid to
// analytics and attribution. It shows only from level 4 on, while ads and the remote native switch are
// on; a slot that finds them off on its first frame stays hidden, and one already showing hides once
// ads are removed.
class NativeAdObject : public Component {
public:
    static constexpr float refreshTime = 15;

    // The view on this node when not set.
    NativeAdView* nativeAd = nullptr;
    bool isCustomScaleViaResolution = false;
    float lastTimeLoaded = 0;

    static bool CanShowNativeAd();
    void HandleNativeAdSize();
    void FetchAd();
    void HideAd();
    void UnHideAd();

    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnUpdate(float dt) override;
    void OnDestroyed() override;

private:
    void OnPaid(int64_t micros, const std::string& currency);
    float Now() const;

    bool registered_ = false;
};

}  // namespace cv

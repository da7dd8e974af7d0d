#pragma once
#include <functional>

namespace cv {

class MasterAdsController;

// One ad network in the mediation chain. A network's controller is a component on a child of the
// mediation controller; the children's order is the chain's priority. The first network serves the
// app-open ad and the collapsible banner, the second interstitials, rewarded videos and the plain banner.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    // Keeps the mediation controller, starts the network, then calls `callback` with this controller's
    // position among the mediation controller's children.
    virtual void Init(MasterAdsController* ctr, std::function<void(int)> callback) = 0;

    virtual void LoadBanner() = 0;
    // True when a loaded banner was shown.
    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerReady() = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    // The network granted a reward.
    virtual void OnRewarded() = 0;
    // A rewarded video is loaded and can be shown now.
    virtual bool IsRewardLoaded() = 0;

    virtual void LoadNativeAd() = 0;
    virtual void ShowNativeAd() = 0;
    virtual void HideNativeAd() = 0;

    virtual void LoadOpenAd() = 0;
    virtual void ShowOpenAd() = 0;
    virtual bool IsOpenAdAvailable() = 0;

    // The next controller of the chain.
    virtual void SetNext(IAdsController* ctr) = 0;
};

}  // namespace cv

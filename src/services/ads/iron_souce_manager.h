#pragma once
#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "services/ads/ad_network_sdk.h"
#include "services/ads/ads_controller.h"
#include "services/sdk/sdk_ids.h"

namespace cv {

// The second network of the mediation chain: interstitials, rewarded videos and the standard bottom
// banner that stands in for the collapsible one. It hands the consent answer to the network, and
// moves the reward notice and the impression revenue from the network's callbacks to the frame: the
// reward reaches the requester one frame or more after the notice, and one impression is reported a
// frame. It holds no app-open or native ad.
class IronSouceManager : public Component, public IAdsController {
public:
    static IronSouceManager* Instance();

    std::string appKey;
    MasterAdsController* masterAdsController = nullptr;
    IAdsController* next = nullptr;
    bool isinit = false;
    bool bannerLoaded = false;
    std::deque<IronSourceImpression> listImpressionData;
    bool isOnReward = false;
    bool check3 = false;
    // The network's SDK; the house ads unless a test gives another.
    VideoAdSdk* sdk = nullptr;

    void Load(sdk::Config& config);
    void FetchConfigId();
    void InitAdQuality();

    void Init(MasterAdsController* ctr, std::function<void(int)> callback) override;
    void LoadBanner() override;
    bool ShowBanner() override;
    void HideBanner() override;
    bool IsBannerReady() override { return bannerLoaded; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialReady() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void OnRewarded() override;
    bool IsRewardLoaded() override;
    void LoadNativeAd() override {}
    void ShowNativeAd() override {}
    void HideNativeAd() override {}
    void LoadOpenAd() override {}
    void ShowOpenAd() override {}
    bool IsOpenAdAvailable() override { return false; }
    void SetNext(IAdsController* ctr) override { next = ctr; }

    void OnCreated() override;
    void OnUpdate(float dt) override;
    void OnPause(bool paused) override;

private:
    void InitIE(const std::function<void(int)>& callback);
    VideoAdEvents Events();
    void OnInterstitialClosed();
    void OnRewardedClosed();
    void OnImpression(const std::optional<IronSourceImpression>& impression);
    void ReportImpression(const IronSourceImpression& impression);

    bool interstitialOpen_ = false;
    // Asked of the network and not yet closed or failed. A network that tells of the opening only after
    // the close (late answers that come back on time meanwhile) must not stop the clock for good.
    bool interstitialShowing_ = false;
    bool rewardedShowing_ = false;
};

}  // namespace cv

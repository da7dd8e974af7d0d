#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/ads/ad_pacing.h"
#include "services/ads/ads_controller.h"

namespace cv {

// The ad mediation controller. It sits under the services root; its children carry the ad networks'
// controllers, highest priority first (the app-open and collapsible-banner network, then the
// interstitial and rewarded network). It builds the chain once consent is settled, paces
// interstitials by level, seconds and finished levels, runs the bottom banner after a short wait, shows
// app-open ads at start-up and on resume, and hands the rewarded result back to the services root.
class MasterAdsController : public Component {
public:
    static constexpr float kBannerWait = 4;
    static constexpr float kOpenAdWait = 5;

    std::vector<IAdsController*> adsControllers;
    // Set by the networks when they have an ad; never cleared.
    IAdsController* currentLoadedInterstitialCtr = nullptr;
    IAdsController* currentLoadedRewardCtr = nullptr;
    IAdsController* currentLoadedOpenAdCtr = nullptr;
    AdPacing pacing;
    float bannerAdWaitTime = 0;
    float timerOpenAd = 0;
    bool isInit = false;
    bool adcontrollerInited = false;
    bool showBanner = false;
    bool showOpenAd = false;

    // Ad consent as the chain was started with; the second network reads it. Per run, initially true.
    static bool& userConsent();

    // Builds the chain from the active children and starts every network.
    void Init();
    void OnInitComnpleted(int index);
    // Moves the first network whose name contains `adNetworkName` to the front.
    void SetOnTop(std::string_view adNetworkName);

    // The app-open switch and the pacing table, from the stored remote values.
    void LoadRemote();

    // The paced interstitial: true when it was allowed and requested (the network may still have none).
    bool ShowInterstitial();
    bool isAllowShowInter(bool overwrite);
    int GetFirstLevelShowInter() const { return pacing.GetFirstLevelShowInter(); }
    float GetMaxTimeCountDownShowInter() const;
    int GetCountPlayCheck() const;
    void LoadInterstitial();
    bool IsInterstitialReady();

    void LoadRewardedVideo();
    bool IsRewardLoaded();
    void ShowRewardedVideo();
    void SetRewardUser();
    void OnRewarded();
    void OnFail();

    bool ShowBanner();
    bool IsBannerAvailable();
    void LoadBanner();
    void HideBanner();

    bool ShowOpenAds();
    void LoadOpenAds();

    // Interstitial seconds count from the time stored here; the networks restart it when an ad closes.
    static void StoreTimeToShowAds();
    // "AppOpen (AdmobManager)": a controller's object name and type, as SetOnTop matches it.
    static std::string TextForm(IAdsController* ctr);
    // The scene flow's current scene is Gameplay, where the banner belongs.
    static bool InGameplay();

    void OnStarted() override;
    void OnUpdate(float dt) override;
    void OnPause(bool paused) override;

private:
    // The app came back to the front, or started.
    void Resumed();
    void UpdateBanner(float dt);
    IAdsController* At(size_t position) const {
        return position < adsControllers.size() ? adsControllers[position] : nullptr;
    }
};

}  // namespace cv

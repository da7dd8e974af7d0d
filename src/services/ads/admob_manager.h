#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "services/ads/ad_network_sdk.h"
#include "services/ads/ads_controller.h"
#include "services/sdk/sdk_ids.h"

namespace cv {

// One paid event of the first network, queued until the next frame reports it.
struct AdmobAdValue {
    AdmobAdValue(std::string unit, AdmobPaidValue value) : adUnit(std::move(unit)), adValue(std::move(value)) {}
    std::string adUnit;  // "open" or "collapsible"
    AdmobPaidValue adValue;
};

// The first network of the mediation chain: the app-open ad, shown at start-up and on resume behind a
// short ad-break overlay, and the collapsible banner, used while its remote switch is on. It serves no
// interstitial, rewarded or native ad. Paid events are reported one a frame.
class AdmobManager : public Component, public IAdsController {
public:
    // The ids test mode uses whatever the identifier table holds.
    static constexpr std::string_view OPEN_ADTEST_ANDROID_ID = "house-test/app-open";
    static constexpr std::string_view COLLAPBANNER_ADTEST_ANDROID_ID = "house-test/adaptive-banner";
    // How long a shown app-open ad may stay silent before the game stops waiting for it.
    static constexpr float kShowWatchdog = 5;

    static AdmobManager* Instance();

    std::string openAdId;
    std::string bannerAdId;
    MasterAdsController* masterAdsController = nullptr;
    bool isTest = false;
    IAdsController* next = nullptr;
    std::unique_ptr<BannerView> _bannerView;
    bool loadAnotherBanner = false;
    bool checkAdmob = false;
    std::shared_ptr<AppOpenAd> adOpen;
    std::deque<AdmobAdValue> adValueAdmob;
    bool isLoadingOpenAd = false;
    // The network's SDK; the house ads unless a test gives another.
    OpenAdSdk* sdk = nullptr;

    void Load(sdk::Config& config);
    void FetchConfigId();

    void Init(MasterAdsController* ctr, std::function<void(int)> callback) override;
    void LoadBanner() override;
    bool ShowBanner() override;
    void HideBanner() override;
    bool IsBannerReady() override;
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    void LoadRewardedVideo() override {}
    void ShowRewardedVideo() override {}
    void OnRewarded() override {}
    bool IsRewardLoaded() override { return false; }
    bool IsRewardReady() const { return false; }
    void LoadNativeAd() override {}
    void ShowNativeAd() override {}
    void HideNativeAd() override {}
    void LoadOpenAd() override;
    void ShowOpenAd() override;
    bool IsOpenAdAvailable() override;
    void SetNext(IAdsController* ctr) override { next = ctr; }

    // Shows the held app-open ad once the overlay is up.
    void DoShowOpenAds();
    // The ad shown as `show` has neither opened nor failed after its wait: it is given up.
    void GiveUpSilentOpenAd(int show);

    void OnCreated() override;
    void OnUpdate(float dt) override;
    void OnDestroyed() override;

private:
    void OnOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, const AdError& error);
    void OnOpenAdClosed();
    void OnOpenAdFailed(const AdError& error);
    void OnOpenAdOpened();
    void OnOpenAdPaid(const AdmobPaidValue& value);
    void OnBannerLoadFailed(const AdError& error);
    void ReportPaid(const AdmobAdValue& record);
    bool showing_ = false;
    int shows_ = 0;
};

}  // namespace cv

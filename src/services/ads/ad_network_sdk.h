#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/analytics_records.h"

// What the game uses of the two ad networks' SDKs, as small interfaces of our own. On the desktop the
// house ad service implements both. Every answer comes on a later frame, on the main thread: an SDK
// that answered inside the call would have the game's "unavailable, so load again" handlers loop.

namespace cv {

struct AdError {
    int code = 0;
    std::string description;
};

// ---- The first network: app-open ads and the adaptive banner view ----

struct AppOpenAdEvents {
    std::function<void()> impressionRecorded;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdmobPaidValue&)> paid;
};

// One loaded app-open ad; it shows once.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show(AppOpenAdEvents events) = 0;
    virtual void Destroy() = 0;
};

struct BannerResponseInfo {
    std::string responseId;
    std::map<std::string, std::string> responseExtras;
    std::string loadedAdapter;
};

struct BannerViewEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> loadFailed;
    std::function<void(const AdmobPaidValue&)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
};

// A banner at the bottom of the screen, as wide as the screen. A request's extras may ask for the
// collapsible form ("collapsible" = "bottom"): it opens large and folds down to a strip.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void Load(std::map<std::string, std::string> extras) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // What the loaded ad said about itself; nothing before an ad has loaded into the view.
    virtual std::optional<BannerResponseInfo> ResponseInfo() const = 0;
};

class OpenAdSdk {
public:
    virtual ~OpenAdSdk() = default;
    virtual void Initialize(std::function<void()> completed) = 0;
    // `done` gets the ad, or nothing and the error.
    virtual void LoadAppOpenAd(const std::string& unitId,
                               std::function<void(std::shared_ptr<AppOpenAd>, const AdError&)> done) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerViewEvents events) = 0;
};

// ---- The second network: interstitials, rewarded videos and the standard banner ----

struct VideoAdEvents {
    std::function<void()> initCompleted;

    std::function<void()> bannerLoaded;
    std::function<void(const AdError&)> bannerLoadFailed;

    std::function<void()> interstitialReady;
    std::function<void(const AdError&)> interstitialLoadFailed;
    std::function<void()> interstitialOpened;
    std::function<void(const AdError&)> interstitialShowFailed;
    std::function<void()> interstitialClosed;

    std::function<void(bool)> rewardedAvailabilityChanged;
    std::function<void(const AdError&)> rewardedLoadFailed;
    std::function<void()> rewardedOpened;
    std::function<void(const AdError&)> rewardedShowFailed;
    std::function<void()> rewardedClosed;
    std::function<void()> rewarded;

    // Nothing when the network had no data for the impression.
    std::function<void(const std::optional<IronSourceImpression>&)> impression;
};

enum class VideoAdUnit { RewardedVideo, Interstitial, Banner };

class VideoAdSdk {
public:
    virtual ~VideoAdSdk() = default;
    // One set of handlers: setting them again replaces the earlier ones.
    virtual void SetEvents(VideoAdEvents events) = 0;
    virtual void SetClientSideCallbacks(bool on) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void Init(const std::string& appKey, const std::vector<VideoAdUnit>& units) = 0;
    // The ad-quality add-on, which starts on its own at creation.
    virtual void InitAdQuality(const std::string& appKey, std::function<void()> succeeded,
                               std::function<void(int, const std::string&)> failed) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace cv

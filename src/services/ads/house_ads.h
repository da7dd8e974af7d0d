#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "platform/service_mode.h"
#include "services/ads/ad_network_sdk.h"

namespace cv {

class Node;

// How the house ad service answers, besides the run's service mode (ok, fail, hang): once, as a
// network should; every answer twice; or every answer late, after the moment it was wanted.
enum class HouseAnswer { Once, Twice, Late };
std::optional<HouseAnswer> ParseHouseAnswer(std::string_view text);

// The desktop's ad networks: our own house ads, which really appear over the game, look like part of
// it and say plainly that they are placeholders. An interstitial that closes at once, a rewarded
// video that pays when watched for its 3 s and not when skipped, an app-open ad, the standard banner
// and the collapsible one. Every answer comes on a later frame; loads take half a second. The run's
// ad service mode is read as each request begins: fail answers with errors (a show that fails first
// says the ad opened, as a broken network does), hang never answers. The house ads pay nothing real;
// their nominal revenue lets the revenue reports be followed end to end.
//
// One per run (World::Statics). Whoever runs the frames calls Pump once a frame with real seconds,
// before the world's step: while an app-open ad is up the game gets no frames (HoldsTheGame), as on a
// phone, and the ad still counts its time and takes its taps.
class HouseAds : public OpenAdSdk, public VideoAdSdk {
public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kRewardSeconds = 3;
    static constexpr int64_t kAppOpenMicros = 1500;
    static constexpr int64_t kBannerMicros = 200;
    static constexpr double kInterstitialRevenue = 0.003;
    static constexpr double kRewardedRevenue = 0.008;
    static constexpr std::string_view kNetworkName = "house";

    // This run's service, made on first use.
    static HouseAds& Current();

    HouseAds();
    ~HouseAds() override;

    HouseAnswer answer = HouseAnswer::Once;
    // How much later a late answer comes: longer than any wait of the game for an ad.
    float lateSeconds = 8;

    void Pump(float realSeconds);
    // An app-open ad is up: the game gets no frames while it is.
    bool HoldsTheGame() const;
    // The full-screen ads that are up, oldest first, for the driver to close.
    std::vector<Node*> FullScreens() const;
    // The banner on the screen, if one is.
    Node* ShownBanner() const;
    // Answers still to come, for tests.
    size_t Pending() const { return queue_.size(); }

    // ---- The first network ----
    void Initialize(std::function<void()> completed) override;
    void LoadAppOpenAd(const std::string& unitId,
                       std::function<void(std::shared_ptr<AppOpenAd>, const AdError&)> done) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerViewEvents events) override;

    // ---- The second network ----
    void SetEvents(VideoAdEvents events) override { events_ = std::move(events); }
    void SetClientSideCallbacks(bool on) override { clientSideCallbacks_ = on; }
    void ValidateIntegration() override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetConsent(bool consent) override { consent_ = consent; }
    void Init(const std::string& appKey, const std::vector<VideoAdUnit>& units) override;
    void InitAdQuality(const std::string& appKey, std::function<void()> succeeded,
                       std::function<void(int, const std::string&)> failed) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo() override;
    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void OnApplicationPause(bool paused) override;

    std::optional<bool> Consent() const { return consent_; }

    struct Screen;
    struct BannerState;

private:
    struct Answer {
        uint64_t frame;
        double at;
        uint64_t order;
        std::function<void()> call;
    };

    // The mode for a request that begins now, and whether the house can reach its ads at all.
    ServiceMode Mode() const;
    bool Reachable() const;
    // `call` on a later frame, `after` seconds from now at the soonest; twice or late as told.
    void Later(float after, std::function<void()> call);
    // A load of an interstitial, a rewarded video or a banner: nothing while the service hangs, else `failed`
    // with the reason (failing, not started, no network) or `loaded`, kLoadSeconds later.
    void LoadLater(std::function<void(const AdError&)> failed, std::function<void()> loaded);
    void Run(const std::function<void()>& call);

    Node& Layer(bool banners);
    void Open(std::shared_ptr<Screen> screen);
    void Close(Screen& screen, bool skipped);
    void Tick(Screen& screen);
    void SyncBanners();

    friend class HouseAppOpenAd;
    friend class HouseBannerView;
    void ShowAppOpen(AppOpenAdEvents events);

    VideoAdEvents events_;
    std::vector<Answer> queue_;
    std::vector<std::shared_ptr<Screen>> screens_;
    std::vector<std::weak_ptr<BannerState>> views_;
    Ref<Node> screenLayer_;
    Ref<Node> bannerLayer_;
    Ref<Node> standardBanner_;
    uint64_t frame_ = 0;
    uint64_t order_ = 0;
    double clock_ = 0;
    std::optional<bool> consent_;
    bool clientSideCallbacks_ = false;
    bool videoStarted_ = false;
    bool interstitialReady_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedWanted_ = false;
    bool bannerLoaded_ = false;
    bool bannerDisplayed_ = false;
    bool lastReachable_ = true;
    ServiceMode lastMode_ = ServiceMode::Ok;
};

}  // namespace cv

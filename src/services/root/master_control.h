#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "platform/network.h"
#include "services/analytics/analytics_records.h"
#include "services/attribution/attribution_tokens.h"
#include "services/root/master_control_state.h"

namespace cv {

class AudioIconAds;
class FireBaseManager;
class MasterAdsController;

// The services root: one object of the main scene that lives for the whole run. At its creation it
// starts the outside services in a fixed order; it holds the ad, audio-ad and analytics components of
// its children, tells every feature whether a network is there, runs a diagnostic internet probe,
// releases unused assets when memory runs low, and carries the build mode. Its ad facade is what the
// rest of the game calls for rewarded videos, interstitials and banners.
class MasterControl : public Component {
public:
    explicit MasterControl(MasterControlState state = MasterControlState::AdsProduction) : controlState(state) {}

    // The one live services root: set by the first copy at its creation, never replaced.
    static MasterControl* Instance();
    // The live root's attribution tokens, or nothing before it exists.
    static AttributionTokens* Tokens();

    MasterAdsController* adsController = nullptr;
    AudioIconAds* audioAdManager = nullptr;
    FireBaseManager* firebaseManager = nullptr;
    // True from the moment the player starts a store purchase, and while the store review runs; the ads
    // clear them at the next resume, so that no app-open ad covers the store's sheet or the prompt.
    static bool& IsShowingIAP();
    static bool& IsShowingRate();
    MasterControlState controlState;
    bool isInit = false;
    // Set when the player taps a pack's buy button; a completed purchase grants nothing while it is false.
    bool IsInteractIAP = false;
    // The best-host search's addresses and the probe's three pages (the settings "probe_hosts" and
    // "probe_urls"; empty as shipped, so the game sends nothing).
    std::vector<std::string> hosts;
    std::vector<std::string> endpoints;
    // The address the probe pings: the fastest found so far, at first the first of `hosts`.
    std::string bestHost;
    // The probe's downloads: the platform's limits unless a test wants them shorter.
    DownloadOptions downloadOptions;
    // A full-screen ad was asked for and the app has not resumed since.
    bool IsShowingAds = false;
    AttributionTokens attribution;

    // The ad facade's state.
    bool initAds = false;
    std::vector<int> openAdRemote;
    std::function<void(bool)> rewardCallBack;
    // The banner's frame listens here, to hide with the banner.
    Signal<> bannerHidden;

    MasterControlState ControlState() const { return controlState; }

    void OnCreated() override;
    void OnStarted() override;
    void OnFocus(bool focus) override;
    void OnLowMemory() override;

    void Init();
    // The identifier table read again.
    void FetchConfigId();
    void Load(sdk::Config& config) { attribution.Load(config); }

    // Whether the platform reports a network; it probes nothing and never waits.
    static bool IsConnectInternet();
    void CheckInternet();
    // `useWaitingUI` shows nothing: the probe is for the log.
    void CheckInternet(std::function<void(bool)> callback, bool useWaitingUI);

    // ---- Purchases (services/store) ----
    // False for 1.5 s after each reported purchase: a second completion inside it skips the reports.
    bool canTrackingIAP = true;
    // Ads removed for good: "AdEnabled" and "OpenAd" 0, the banner hidden, and "IAP.DisableNoAds".
    void TurnOffAds();
    // The store's completion. One that comes while the loading screen is up is held until it is done.
    void OnPurchased(const StoreProduct& product);

    // ---- The ad facade ----
    // `rewardCallBack` gets true once the video was watched (at once in the test build); a video that
    // is skipped, fails or is not there never calls it, and a missing one says "No Internet".
    void ShowRewardedAd(std::function<void(bool)> callback);
    // The same for a requester that may be gone when the reward comes (a window closed meanwhile): its
    // callback ends with `owner`.
    void ShowRewardedAd(const Object& owner, std::function<void(bool)> callback);
    bool ShowInterstitialAd();
    void ShowBanner();
    void HideBanner();
    void HideBannerAndAudioAd();
    void TryShowCollapsibleFullContent();
    void InitAds();
    void LoadRemoteAd();
    void OnRewardedAd();
    void OnFail();
    void CheckOpenAdsControl();

private:
    void HandlePurchase(const StoreProduct& product);
    static Routine HoldPurchases(Ref<MasterControl> root);
    static Routine PauseTracking(Ref<MasterControl> root);
    std::vector<StoreProduct> heldPurchases_;

    Routine PingHost();
    Routine CheckInternetRoutine(std::function<void(bool)> callback);
    Routine checkInternetConnection(std::function<void(bool)> callback);
};

}  // namespace cv

/*
 * Wraps a video ad SDK behind the ad controller interface and turns the network's callbacks into
 * game state. Start-up reads the app key, registers the handlers, passes on consent and asks the
 * SDK to start; the network's completion answer then begins the first loads. Full-screen ads stop
 * the game clock when they open, and their close or show failure restarts it. Rewards and
 * impressions are only noted in the callbacks, and the frame update hands them on to the
 * controller, analytics and attribution. Flags set when a show is requested tell timely answers
 * from late or repeated ones.
 */
#include "services/ads/iron_souce_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "core/windows/placement.h"
#include "engine/anim/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/ads/ad_quality_sdk_init.h"
#include "services/ads/house_ads.h"
#include "services/ads/master_ads_controller.h"
#include "services/attribution/attribution_service.h"
#include "services/fire_base_manager.h"
#include "services/root/master_control.h"
#include "services/service_links.h"

namespace cv {
namespace {
constexpr LogTag kLog{"ironsource"};
constexpr std::string_view kNoInternet = "no internet ironsource";

struct IronSourceStatics {
    Ref<IronSouceManager> instance;
};

bool Online() {
    return MasterControl::IsConnectInternet();
}

void SetTimeScale(float scale) {
    World::Current().time.timeScale = scale;
}

// Code 7 with the description "no fill" gives "7, description : no fill".
std::string ErrorText(const AdError& error) {
    return std::to_string(error.code) + ", description : " + error.description;
}

// The next load a second after a close, in game time, on the wrapper itself: no scene change stops it.
Routine AfterASecond(IronSouceManager* manager, void (IronSouceManager::*load)()) {
    // The wait counts game time, so the close handlers set the time scale back to 1 before they
    // start this routine; at scale 0 the load would not come.
    co_await Seconds(1);
    (manager->*load)();
}
}  // namespace

// The reference lives in the world's statics and is filled by OnCreated, so callers must be ready
// for null.
IronSouceManager* IronSouceManager::Instance() {
    return World::Current().Statics<IronSourceStatics>().instance.TryGet();
}

void IronSouceManager::OnCreated() {
    Ref<IronSouceManager>& instance = World::Current().Statics<IronSourceStatics>().instance;
    // The first wrapper keeps the slot. The duplicate returns before it takes an SDK or starts the
    // ad quality service, so neither is set up twice.
    if (instance && instance.TryGet() != this) {
        kLog.Warn("a second wrapper of the second ad network on {}: it removes itself", GetNode().name);
        GetNode().Destroy();
        return;
    }
    instance = Ref<IronSouceManager>(this);
    // An SDK that is set before OnCreated is kept; the house ads only fill an empty pointer.
    if (!sdk) sdk = &HouseAds::Current();
    // The key must be read before InitAdQuality, which passes appKey on.
    Load(sdk::ConfigHandler::GetConfig());
    InitAdQuality();
}

void IronSouceManager::Load(sdk::Config& config) {
    appKey = config.ids.GetID(sdk::EIDType::IRONSOURCE_APP_KEY).GetValue();
}

void IronSouceManager::FetchConfigId() {
    Load(sdk::ConfigHandler::GetConfig());
}

void IronSouceManager::InitAdQuality() {
    // Both callbacks share the listener, which lives as long as the SDK holds either of them.
    auto listener = std::make_shared<AdQualitySdkInit>();
    sdk->InitAdQuality(
        appKey, [listener] { listener->AdQualitySdkInitSuccess(); },
        [listener](int error, const std::string& message) { listener->AdQualitySdkInitFailed(error, message); });
}

void IronSouceManager::Init(MasterAdsController* ctr, std::function<void(int)> callback) {
    masterAdsController = ctr;
    // Until InitIE sets this again, ShowBanner returns false without asking the network for
    // anything.
    isinit = false;
    InitIE(callback);
}

void IronSouceManager::InitIE(const std::function<void(int)>& callback) {
    sdk->SetClientSideCallbacks(true);
    sdk->ValidateIntegration();
    // The handlers and the consent answer go in before Init, so that the completion answer finds
    // its handler and the network starts with the consent known.
    sdk->SetEvents(Events());
    // There are three cases: consent given, the question answered without consent (DidGDPR is 1),
    // and not answered yet. In the last the network is told nothing about consent.
    if (MasterAdsController::userConsent()) {
        sdk->SetMetaData("do_not_sell", "false");
        sdk->SetConsent(true);
    } else if (Device::Prefs().GetInt("DidGDPR", 0) == 1) {
        sdk->SetMetaData("do_not_sell", "true");
        sdk->SetConsent(false);
    }
    sdk->Init(appKey, {VideoAdUnit::RewardedVideo, VideoAdUnit::Interstitial, VideoAdUnit::Banner});
    // The callback gets this node's sibling index as soon as the start has been requested, without
    // waiting for the network. Likewise isinit means "requested"; the network's own completion
    // arrives through initCompleted.
    if (callback) callback(GetNode().SiblingIndex());
    isinit = true;
    if (FireBaseManager* analytics = FireBaseManager::Instance()) analytics->CheckDailyAdsRevenue();
}

VideoAdEvents IronSouceManager::Events() {
    // Every handler ends with the wrapper: a network's late answer finds nobody and does nothing.
    Ref<IronSouceManager> self(this);
    // Puts the live manager in front of whatever arguments the event carries, so one wrapper fits
    // every handler signature: bannerLoadFailed(error) becomes body(manager, error).
    auto with = [self](auto body) {
        return [self, body](auto&&... args) {
            if (IronSouceManager* manager = self.TryGet()) body(*manager, args...);
        };
    };
    VideoAdEvents events;
    events.initCompleted = with([](IronSouceManager& m) {
        m.LoadInterstitial();
        m.LoadRewardedVideo();
        m.LoadBanner();
    });

    events.bannerLoaded = with([](IronSouceManager& m) {
        kLog.Info("IronSourceEvent: I got BannerAdLoadedEvent");
        // No method of this class clears the flag, so after the first loaded banner ShowBanner
        // displays instead of loading.
        m.bannerLoaded = true;
    });
    events.bannerLoadFailed = with([](IronSouceManager&, const AdError& error) {
        kLog.Info("IronSourceEvent: I got BannerAdLoadFailedEvent, code: {}", ErrorText(error));
    });

    events.interstitialReady = with([](IronSouceManager& m) {
        kLog.Info("IronSourceEvent: I got IntersAdLoadedEvent");
        // The wrapper whose interstitial became ready last is the one the controller holds as
        // current.
        if (m.masterAdsController) m.masterAdsController->currentLoadedInterstitialCtr = &m;
    });
    events.interstitialLoadFailed = with([](IronSouceManager&, const AdError& error) {
        kLog.Info("IronSourceEvent: I got IntersAdLoadFailedEvent, code: {}", ErrorText(error));
    });
    events.interstitialOpened = with([](IronSouceManager& m) {
        if (!m.interstitialShowing_) {
            kLog.Warn("an interstitial opened that has closed already: the game runs on");
            return;
        }
        m.interstitialOpen_ = true;
        SetTimeScale(0);
    });
    events.interstitialShowFailed = with([](IronSouceManager& m, const AdError& error) {
        // With both flags cleared, a close that still follows the failure is not counted as a
        // shown interstitial. The clock restarts because the ad may have opened before it failed.
        m.interstitialOpen_ = false;
        m.interstitialShowing_ = false;
        SetTimeScale(1);
        kLog.Info("IronSourceEvent: I got IntersAdShowFailedEvent, code: {}", ErrorText(error));
    });
    events.interstitialClosed = with([](IronSouceManager& m) { m.OnInterstitialClosed(); });

    events.rewardedAvailabilityChanged = with([](IronSouceManager& m, bool available) {
        if (available) {
            if (m.masterAdsController) m.masterAdsController->currentLoadedRewardCtr = &m;
        } else {
            // Losing the video asks for the next one at once, without the one-second wait used
            // after a close.
            m.LoadRewardedVideo();
        }
    });
    events.rewardedLoadFailed = with([](IronSouceManager&, const AdError& error) {
        kLog.Info("IronSourceEvent: rewarded video failed to load, code: {}", ErrorText(error));
    });
    events.rewardedOpened = with([](IronSouceManager& m) {
        if (!m.rewardedShowing_) {
            kLog.Warn("a rewarded video opened that has closed already: the game runs on");
            return;
        }
        SetTimeScale(0);
    });
    events.rewardedShowFailed = with([](IronSouceManager& m, const AdError& error) {
        m.rewardedShowing_ = false;
        // It may have opened first, which stopped the clock: the game must run again.
        SetTimeScale(1);
        kLog.Info("IronSourceEvent: rewarded video failed to show, code: {}", ErrorText(error));
    });
    events.rewardedClosed = with([](IronSouceManager& m) { m.OnRewardedClosed(); });
    events.rewarded = with([](IronSouceManager& m) { m.OnRewarded(); });
    events.impression = with(
        [](IronSouceManager& m, const std::optional<IronSourceImpression>& impression) { m.OnImpression(impression); });
    return events;
}

void IronSouceManager::OnInterstitialClosed() {
    // Comes before the duplicate check, so that even a repeated close leaves the game running.
    SetTimeScale(1);
    // A network that says "closed" twice showed one interstitial: it is counted, and followed by a
    // load, once. A close told before the opening still counts.
    bool showing = interstitialShowing_;
    interstitialShowing_ = false;
    // Show, open, close arrives with both flags true and counts. A close before the opening has
    // only the showing flag and counts too. A second close finds both false and stops here.
    if (!interstitialOpen_ && !showing) {
        kLog.Warn("an interstitial closed that was not open: counted already");
        return;
    }
    interstitialOpen_ = false;
    if (GameManager* game = GameManager::Find()) game->AddCountShowInter();
    MasterAdsController::StoreTimeToShowAds();
    Start(AfterASecond(this, &IronSouceManager::LoadInterstitial));
}

void IronSouceManager::OnRewardedClosed() {
    SetTimeScale(1);
    // An opening reported after this point no longer stops the clock. The reward is not paid here:
    // OnRewarded notes it and OnUpdate passes it on.
    rewardedShowing_ = false;
    MasterAdsController::StoreTimeToShowAds();
    Start(AfterASecond(this, &IronSouceManager::LoadRewardedVideo));
}

void IronSouceManager::OnImpression(const std::optional<IronSourceImpression>& impression) {
    if (!impression) {
        kLog.Info("impression succeeded without data");
        return;
    }
    kLog.Info("impression: network {}, unit {}, revenue {}", impression->adNetwork, impression->adUnit,
              impression->revenue ? std::to_string(*impression->revenue) : std::string("none"));
    // The queue keeps its own copy, since the report is made on a later update; check3 tells
    // OnUpdate there is work.
    listImpressionData.push_back(*impression);
    check3 = true;
}

// ---- Interstitials ----

void IronSouceManager::LoadInterstitial() {
    // Turning ads off stops interstitials and banners; rewarded videos have no such check and stay
    // available.
    if (!PrefInfo::IsUsingAd()) return;
    if (!Online()) {
        kLog.Info("{}", kNoInternet);
        return;
    }
    kLog.Info("IRONSOURCE: LOAD INTERSITITIAL");
    sdk->LoadInterstitial();
}

void IronSouceManager::ShowInterstitial() {
    if (!PrefInfo::IsUsingAd()) return;
    if (sdk->IsInterstitialReady()) {
        kLog.Error("Inters Ad: Ready");
        // Set before the call, because the opened handler stops the clock only while this flag is
        // true, even if the network answers from inside the call.
        interstitialShowing_ = true;
        sdk->ShowInterstitial();
    } else {
        kLog.Error("Inters Ad: Not Ready");
        // Nothing is shown for this request. The load only prepares an ad for a later call.
        LoadInterstitial();
    }
}

bool IronSouceManager::IsInterstitialReady() {
    return sdk->IsInterstitialReady();
}

// ---- Rewarded videos ----

void IronSouceManager::LoadRewardedVideo() {
    if (!Online()) {
        kLog.Info("{}", kNoInternet);
        return;
    }
    kLog.Info("IRONSOURCE: LOAD REWARDED VIDEO");
    sdk->LoadRewardedVideo();
}

bool IronSouceManager::IsRewardLoaded() {
    return sdk->IsRewardedVideoAvailable();
}

void IronSouceManager::ShowRewardedVideo() {
    if (!Online()) {
        kLog.Info("{}", kNoInternet);
        // Here being offline is shown to the player in a popup, whereas the load methods only log
        // it.
        MessageSystem::TriggerEvent(
            MessageKey::Windows::ShowWindows, Placement::MessagePopup,
            Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("No Internet")); }));
        return;
    }
    bool available = sdk->IsRewardedVideoAvailable();
    kLog.Info("IRONSOURCE SHOW REWARD:{}", available);
    if (available) {
        rewardedShowing_ = true;
        sdk->ShowRewardedVideo();
    } else {
        LoadRewardedVideo();
    }
}

void IronSouceManager::OnRewarded() {
    kLog.Info("ON REWARDed");
    // A flag, not a counter: two notices before the next update give one reward.
    isOnReward = true;
}

// ---- Banner ----

void IronSouceManager::LoadBanner() {
    MasterControl* root = MasterControl::Instance();
    // A missing root does not block the load; only a root in the Unlock state or ads turned off
    // does.
    if ((root && root->ControlState() == MasterControlState::Unlock) || !PrefInfo::IsUsingAd()) return;
    if (!Online()) {
        kLog.Info("{}", kNoInternet);
        return;
    }
    kLog.Info("IronSource: Load banner");
    sdk->LoadBanner();
}

bool IronSouceManager::ShowBanner() {
    if (!Online()) {
        kLog.Info("{}", kNoInternet);
        return false;
    }
    if (!isinit || !PrefInfo::IsUsingAd()) return false;
    if (bannerLoaded) {
        kLog.Info("IronSource: show banner");
        sdk->DisplayBanner();
        return true;
    }
    // False means no banner was displayed. The loaded handler only sets the flag, so the caller
    // has to ask again once the load is done.
    LoadBanner();
    return false;
}

void IronSouceManager::HideBanner() {
    sdk->HideBanner();
}

// ---- The frame ----

void IronSouceManager::OnUpdate(float) {
    if (isOnReward) {
        // Cleared before the call, so a notice that arrives during it is kept for the next update.
        isOnReward = false;
        if (masterAdsController) masterAdsController->OnRewarded();
    }
    // With three impressions queued, three updates report one each, and the fourth finds the queue
    // empty and clears check3.
    if (!check3) return;
    if (listImpressionData.empty()) {
        check3 = false;
        return;
    }
    ReportImpression(listImpressionData.front());
    listImpressionData.pop_front();
}

void IronSouceManager::ReportImpression(const IronSourceImpression& impression) {
    // An impression without revenue is still reported, with 0.
    double revenue = impression.revenue.value_or(0);
    // A broken analytics or attribution service loses this report, not the game: the record goes anyway.
    try {
        const AttributionTokens* tokens = MasterControl::Tokens();
        const std::string* token = nullptr;
        std::string_view label;
        if (impression.adUnit == "interstitial") {
            token = tokens ? &tokens->adjustInters : nullptr;
            label = "ADJUST INTERS: ";
        } else if (impression.adUnit == "rewarded_video") {
            token = tokens ? &tokens->adjustReward : nullptr;
            label = "ADJUST REWARD: ";
        }
        // An ad unit other than the two above, such as a banner, leaves the label empty and sends
        // no event here; analytics and the ad revenue below still get it.
        if (!label.empty()) {
            // Without tokens, or with an empty one, the event goes out under the fixed name.
            std::string_view sent = token && !token->empty() ? std::string_view(*token) : "ironsource_sdk";
            Attribution().TrackEvent(sent, AttributionRevenue{revenue, "USD"});
            kLog.Info("{}{}", label, revenue);
        }
        if (FireBaseManager* analytics = FireBaseManager::Instance()) {
            analytics->OnPaidEvent(&impression);
            // The mode's name is passed along, or "Normal" when the value has no described name.
            // Without a game manager only OnPaidEvent is sent.
            if (const GameManager* game = GameManager::Find())
                analytics->CostCenter_OnPaidEvent(&impression,
                                                  boost::describe::enum_to_string(game->gameMode, "Normal"));
        }
    } catch (const std::exception& e) {
        kLog.Warn("the {} impression was not reported: {}", impression.adUnit, e.what());
    }
    // Has its own try block, so an exception caught above, which also skips the remaining calls in
    // that block, does not stop this record.
    try {
        Attribution().TrackAdRevenue("ironsource_sdk", AttributionRevenue{revenue, "USD"});
    } catch (const std::exception& e) {
        kLog.Warn("the {} ad revenue was not tracked: {}", impression.adUnit, e.what());
    }
}

void IronSouceManager::OnPause(bool paused) {
    kLog.Info("OnApplicationPause: {}", paused);
    sdk->OnApplicationPause(paused);
}

}  // namespace cv

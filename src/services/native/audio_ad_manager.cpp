/*
 * Plays an audio ad behind an icon and reports what it earns. OnCreated finds the ad service and
 * reads the ids, LoadRemote starts the network when the remote settings use audio ads, and a
 * successful start creates the icon and subscribes to its placement. ShowIconAd and RemoveAd then
 * work on that placement, and each impression goes to the log, to analytics and to Firebase. The
 * service calls back into this object, so its handlers have to be removed before the object goes.
 */
#include "services/native/audio_ad_manager.h"

#include <array>

#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/analytics/analytics_service.h"
#include "services/fire_base_manager.h"
#include "services/remote/remote_handler.h"
#include "services/sdk/sdk_ids.h"
#include "services/service_links.h"

namespace cv {

namespace {

constexpr LogTag kLog{"AudioAdManager"};
constexpr int kFirstLevel = 4;

// Held in the current World's statics, so the instance is looked up per world and not in a
// process-wide global.
struct AudioStatics {
    Ref<AudioAdManager> instance;
};

}  // namespace

AudioAdManager* AudioAdManager::Instance() {
    return World::Current().Statics<AudioStatics>().instance.TryGet();
}

void AudioAdManager::OnCreated() {
    World::Current().Statics<AudioStatics>().instance = Ref<AudioAdManager>(this);
    // A service that is already set is kept; otherwise the first one among the children is taken,
    // and with none it stays null, which the other methods check.
    if (!service) {
        std::vector<AudioIconService*> found;
        GetNode().GetInChildren(found, true);
        if (!found.empty()) service = found.front();
    }
    Load(sdk::ConfigHandler::GetConfig());
}

void AudioAdManager::Load(sdk::Config& config) {
    appKey = config.ids.GetID(sdk::EIDType::AUDIOAD_APP_KEY).GetValue();
    iconPlacementId = config.ids.GetID(sdk::EIDType::AUDIOAD_ICON_PLACEMENT_KEY).GetValue();
}

// Reads the ids again without telling the service; a new app key is passed on at the next
// Initialize.
void AudioAdManager::FetchConfigId() {
    Load(sdk::ConfigHandler::GetConfig());
}

void AudioAdManager::Initialize() {
    if (!service) {
        kLog.Error("AUDIO_AD: no audio ad network");
        return;
    }
    // Handlers are added only when the network is neither started nor starting, so a repeated call
    // does not register them twice.
    if (!service->IsInitialized() && !_isInitializationInProgress) {
        service->AddStartHandlers(
            *this, [this] { OnInitialized(); },
            [this](int code, const std::string& message) { OnInitFailed(code, message); });
        // Set before the service is started, so that an answer arriving inside that call clears
        // the flag and is not overwritten afterwards.
        _isInitializationInProgress = true;
    }
    service->SetLogLevelNone();
    service->Initialize(appKey);
}

void AudioAdManager::OnInitialized() {
    _isInitializationInProgress = false;
    kLog.Error("AUDIO_AD: Initialization Complete");
    service->RemoveStartHandlers(*this);
    // The icon comes before the subscription, because SubscribePlacement does nothing for a
    // placement that does not exist yet.
    service->CreateIconAd(iconPlacementId);
    SubscribePlacement(iconPlacementId);
}

void AudioAdManager::OnInitFailed(int, const std::string& message) {
    // Cleared so that a later Initialize can register its handlers and try again.
    _isInitializationInProgress = false;
    kLog.Error("AUDIO_AD: Fail to init because {}", message);
    // Both go, so that the next start registers them once and hears each impression once.
    service->RemoveStartHandlers(*this);
}

void AudioAdManager::LoadRemote() {
    if (RemoteHandler::IsUsingAdType(AdType::Audio)) Initialize();
}

// All three conditions must hold. The level test reads as "at least kFirstLevel": level 3 fails
// because 3 > 3 is false, and level 4 passes.
bool AudioAdManager::CanShowAudioAd() {
    return PrefInfo::IsUsingAd() && RemoteHandler::IsUsingAdType(AdType::Audio) &&
           DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() > kFirstLevel - 1;
}

void AudioAdManager::ShowIconAd() {
    if (!CanShowAudioAd() || !service) return;
    // An ad that is already playing is left alone, so repeated calls do not restart it.
    if (service->IsAdPlaying(iconPlacementId)) return;
    if (!service->IsAdAvailable(iconPlacementId)) {
        kLog.Warn("AUDIO_AD: no ad available for placement {}", iconPlacementId);
        return;
    }
    // Linked before showing, so the icon has its place when it appears; without a rect the ad is
    // shown unlinked.
    if (rect) service->LinkIconToRect(iconPlacementId, *rect);
    service->ShowAd(iconPlacementId);
}

void AudioAdManager::RemoveAd() {
    if (!service || !service->IsAdPlaying(iconPlacementId)) return;
    service->RemoveAd(iconPlacementId);
    kLog.Info("AUDIO_AD: the icon ad of {} was removed", iconPlacementId);
}

void AudioAdManager::SubscribePlacement(const std::string& placementId) {
    if (!service || !service->PlacementExists(placementId)) return;
    AudioIconService::PlacementHandlers handlers;
    // Changes of availability need no action, as ShowIconAd asks for it at the moment of showing.
    handlers.availabilityChanged = [](bool) {};
    handlers.shown = [] { kLog.Error("AUDIO_AD: Ad shown"); };
    handlers.showFailed = [](std::string reason, std::string description) {
        kLog.Error("AUDIO_AD: Ad show failed with reason: {} and {}", reason, description);
    };
    handlers.impression = [this](const AudioIconService::Impression& impression) { OnImpression(impression); };
    // Registered with this object as owner, which is how UnsubscribePlacement finds the handlers
    // again. The impression handler captures `this`, so it must not outlive the object.
    service->AddPlacementHandlers(placementId, *this, std::move(handlers));
}

void AudioAdManager::UnsubscribePlacement(const std::string& placementId) {
    if (service && service->PlacementExists(placementId)) service->RemovePlacementHandlers(placementId, *this);
}

void AudioAdManager::OnImpression(const AudioIconService::Impression& impression) {
    kLog.Info(
        "AUDIO_AD: impression\nsession: {}\nplacement type: {}\nplacement: {}\ncountry: {}\npayable: {}\n"
        "transaction: {}\ntag: {}",
        impression.sessionId, impression.placementType, impression.placementId, impression.country,
        impression.payableAmount, impression.transactionId, impression.customTag);
    // The amount is narrowed to float and widened again, so analytics gets the same value that
    // Firebase is given below: 0.1 becomes about 0.100000001. The same six parameters serve both
    // events.
    std::array<AnalyticsParameter, 6> parameters{{
        {"ad_platform", std::string("odeeo")},
        {"ad_source", std::string("odeeo")},
        {"ad_unit_name", std::string("audio")},
        {"ad_format", std::string("icon_audio")},
        {"value", static_cast<double>(static_cast<float>(impression.payableAmount))},
        {"currency", std::string("USD")},
    }};
    // An exception from analytics stops here, so the report to Firebase still goes out. If the
    // first event throws, the second is not sent.
    try {
        AnalyticsService& analytics = Analytics();
        analytics.LogEvent("ad_impression", parameters);
        analytics.LogEvent("ad_revenue_sdk", parameters);
    } catch (const std::exception& e) {
        kLog.Error("the audio ad's revenue did not reach analytics: {}", e.what());
    }
    if (FireBaseManager* firebase = FireBaseManager::Find())
        firebase->LogAdRevenueOpenNative("icon_audio", static_cast<float>(impression.payableAmount), "USD");
}

void AudioAdManager::OnPause(bool paused) {
    if (service) service->OnApplicationPause(paused);
}

// Both sets of handlers capture `this`, so they are removed here to keep the service from calling
// a destroyed object. The start handlers may still be registered when the network has not answered
// yet.
void AudioAdManager::OnDestroyed() {
    UnsubscribePlacement(iconPlacementId);
    if (service) service->RemoveStartHandlers(*this);
}

}  // namespace cv

/*
 * Runs the app-open ad and the collapsible banner through an OpenAdSdk and reports what they earn.
 * Init starts the SDK, whose completion loads the first app-open ad; ShowOpenAd raises the break
 * overlay, DoShowOpenAds shows the ad, and a close, a failure or a silence that runs out hides the
 * overlay and loads the next one. Callbacks that need the manager hold a Ref and look it up again,
 * so an answer that comes after it is gone does nothing. Paid callbacks just queue a record, which
 * OnUpdate sends on later.
 */
#include "services/ads/admob_manager.h"

#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/anim/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/ads/house_ads.h"
#include "services/ads/iron_souce_manager.h"
#include "services/ads/master_ads_controller.h"
#include "services/attribution/attribution_service.h"
#include "services/fire_base_manager.h"
#include "services/remote/remote_handler.h"
#include "services/root/master_control.h"
#include "services/service_links.h"

namespace cv {
namespace {
constexpr LogTag kLog{"admob"};

// Kept in the World's statics, so each World has its own instance and a new one starts with none.
struct AdmobStatics {
    Ref<AdmobManager> instance;
};

bool CollapsibleOn() {
    return RemoteHandler::IsUsingAdType(AdType::Collapsible);
}

// Declared ahead because DoShowOpenAds starts it; the body stands at the end, after the manager's
// methods.
Routine GiveUpAfter(AdmobManager* manager, int show, float seconds);

// A random version-4 identifier, from the run's seeded source so one seed gives the same run.
std::string NewGuid() {
    Random& random = Device::Rand();
    uint32_t words[4] = {random.NextU32(), random.NextU32(), random.NextU32(), random.NextU32()};
    // Bits 12 to 15 become the version digit 4, and the next line sets the top two bits of the
    // third word to binary 10. So 0xabcd1234 prints as abcd-4234, and a third word of 0xffffffff
    // becomes 0xbfffffff and prints as bfff-ffff.
    words[1] = (words[1] & 0xffff0fffu) | 0x00004000u;
    words[2] = (words[2] & 0x3fffffffu) | 0x80000000u;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xffffu,
                       words[2] >> 16, words[2] & 0xffffu, words[3]);
}
}  // namespace

// Null before the first OnCreated and once the registered component is gone, so callers have to
// check it.
AdmobManager* AdmobManager::Instance() {
    return World::Current().Statics<AdmobStatics>().instance.TryGet();
}

void AdmobManager::OnCreated() {
    Ref<AdmobManager>& instance = World::Current().Statics<AdmobStatics>().instance;
    // The first live wrapper keeps the slot. A later one returns here before it takes an SDK or
    // loads any ids, so it must not be used afterwards.
    if (instance && instance.TryGet() != this) {
        kLog.Warn("a second wrapper of the first ad network on {}: it removes itself", GetNode().name);
        GetNode().Destroy();
        return;
    }
    instance = Ref<AdmobManager>(this);
    // An SDK set before creation is kept, which is how a test puts in its own.
    if (!sdk) sdk = &HouseAds::Current();
    Load(sdk::ConfigHandler::GetConfig());
}

void AdmobManager::OnDestroyed() {
    // The SDK objects are told to let go here. Answers still on their way find the Ref empty and
    // stop.
    if (_bannerView) _bannerView->Destroy();
    if (adOpen) adOpen->Destroy();
}

void AdmobManager::Load(sdk::Config& config) {
    openAdId = config.ids.GetID(sdk::EIDType::ADMOB_OPEN_AD).GetValue();
    bannerAdId = config.ids.GetID(sdk::EIDType::ADMOB_COLLAPSIBLE_BANNER_AD).GetValue();
}

// The new ids count from the next LoadOpenAd or LoadBanner, since each reads its id when it runs;
// a request already sent keeps the old one.
void AdmobManager::FetchConfigId() {
    Load(sdk::ConfigHandler::GetConfig());
}

void AdmobManager::Init(MasterAdsController* ctr, std::function<void(int)> callback) {
    masterAdsController = ctr;
    // The test ids must be in place before Initialize, because its completion calls LoadOpenAd,
    // which sends openAdId.
    if (isTest) {
        openAdId = OPEN_ADTEST_ANDROID_ID;
        bannerAdId = COLLAPBANNER_ADTEST_ANDROID_ID;
    }
    Ref<AdmobManager> self(this);
    sdk->Initialize([self] {
        if (AdmobManager* manager = self.TryGet()) manager->LoadOpenAd();
    });
    // The chain counts this network as started at once; its first ad loads when the start completes.
    if (callback) callback(GetNode().SiblingIndex());
}

// ---- App-open ad ----

void AdmobManager::LoadOpenAd() {
    kLog.Info("Open ad loading!");
    // The flag stays set until OnOpenAdLoaded runs, so a second call during a load is dropped and
    // at most one request is under way.
    if (!PrefInfo::IsUsingAd() || isLoadingOpenAd) return;
    isLoadingOpenAd = true;
    // The held ad goes before the new request, so IsOpenAdAvailable is false until the answer
    // brings another.
    if (adOpen) {
        adOpen->Destroy();
        adOpen.reset();
    }
    Ref<AdmobManager> self(this);
    sdk->LoadAppOpenAd(openAdId, [self](std::shared_ptr<AppOpenAd> ad, const AdError& error) {
        if (AdmobManager* manager = self.TryGet()) manager->OnOpenAdLoaded(std::move(ad), error);
    });
}

// A null ad means the load failed. Nothing is retried from here: the next ShowOpenAd finds no ad
// and asks again.
void AdmobManager::OnOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, const AdError& error) {
    isLoadingOpenAd = false;
    if (!ad) {
        kLog.Info("Failed to load Open ad. (reason: {})", error.description);
        return;
    }
    kLog.Info("Open ad loaded!");
    // A second answer for the same request brings nothing new: the ad already held stays.
    if (adOpen && adOpen != ad) adOpen->Destroy();
    adOpen = std::move(ad);
    // Tells the mediation controller which network holds a loaded app-open ad; a failed load
    // leaves its pointer as it was.
    if (masterAdsController) masterAdsController->currentLoadedOpenAdCtr = this;
}

bool AdmobManager::IsOpenAdAvailable() {
    return adOpen && adOpen->CanShowAd();
}

void AdmobManager::ShowOpenAd() {
    // With an ad at hand the overlay message carries the action that shows it, so the ad starts
    // from the overlay and not from this call.
    if (IsOpenAdAvailable()) {
        Ref<AdmobManager> self(this);
        MessageSystem::TriggerEvent(MessageKey::Ads::ShowBreakAds, 0.1f, Action([self] {
                                        if (AdmobManager* manager = self.TryGet()) manager->DoShowOpenAds();
                                    }));
        return;
    }
    // Without an ad this turn is skipped: an overlay that is already up is taken down, and a load
    // is begun for the next call.
    MessageSystem::TriggerEvent(MessageKey::Ads::HideBreakAds);
    LoadOpenAd();
}

void AdmobManager::DoShowOpenAds() {
    if (!adOpen) {
        // Dropped during the overlay's delay: the overlay must not stay up for an ad that will not come.
        MessageSystem::TriggerEvent(MessageKey::Ads::HideBreakAds);
        return;
    }
    Ref<AdmobManager> self(this);
    AppOpenAdEvents events;
    events.impressionRecorded = [] { kLog.Info("Recorded ad impression"); };
    events.closed = [self] {
        if (AdmobManager* manager = self.TryGet()) manager->OnOpenAdClosed();
    };
    events.opened = [self] {
        if (AdmobManager* manager = self.TryGet()) manager->OnOpenAdOpened();
    };
    events.failedToShow = [self](const AdError& error) {
        if (AdmobManager* manager = self.TryGet()) manager->OnOpenAdFailed(error);
    };
    events.paid = [self](const AdmobPaidValue& value) {
        if (AdmobManager* manager = self.TryGet()) manager->OnOpenAdPaid(value);
    };
    // Both the mark and the number are set before Show, so an answer given during the call would
    // already find them. The number ties the watchdog to this show.
    showing_ = true;
    int show = ++shows_;
    adOpen->Show(std::move(events));
    // A network that never answers the show would leave the overlay over the game for good.
    Start(GiveUpAfter(this, show, kShowWatchdog));
}

// Ignores a watchdog that is out of date. If show 1 was answered and show 2 is waiting when the
// first timer ends, 1 differs from shows_ (2), so the newer show keeps its own full wait.
void AdmobManager::GiveUpSilentOpenAd(int show) {
    if (!showing_ || show != shows_) return;
    kLog.Warn("the app-open ad neither opened nor failed within {} s: given up", kShowWatchdog);
    // Silence is handled as a failed show, so the overlay goes, the ad is dropped and a new one is
    // requested by the same path.
    OnOpenAdFailed({0, "no answer"});
}

void AdmobManager::OnOpenAdOpened() {
    // Opened counts as answered: from here the ad's own close ends it.
    showing_ = false;
    if (FireBaseManager* analytics = FireBaseManager::Instance()) analytics->LogEvent("OPEN_ADS");
}

// The ad is good for one show, so it is released and its successor requested at once. The banner
// is asked for again before the overlay goes.
void AdmobManager::OnOpenAdClosed() {
    kLog.Info("Closed app open ad");
    showing_ = false;
    if (MasterControl* root = MasterControl::Instance()) root->ShowBanner();
    MessageSystem::TriggerEvent(MessageKey::Ads::HideBreakAds);
    adOpen.reset();
    LoadOpenAd();
}

// Reached from the SDK's failure callback and from the watchdog. It asks for no banner, unlike a
// close, but it also has to remove the overlay and replace the ad.
void AdmobManager::OnOpenAdFailed(const AdError& error) {
    kLog.Info("app-open ad failed to show: {}", error.description);
    showing_ = false;
    MessageSystem::TriggerEvent(MessageKey::Ads::HideBreakAds);
    adOpen.reset();
    LoadOpenAd();
}

void AdmobManager::OnOpenAdPaid(const AdmobPaidValue& value) {
    kLog.Info("Received paid event. (currency: {}, value: {}", value.currencyCode, value.valueMicros);
    // Queued and not reported here, so the analytics calls run from OnUpdate and not inside the
    // SDK's callback.
    adValueAdmob.emplace_back("open", value);
    checkAdmob = true;
}

// ---- Collapsible banner ----

void AdmobManager::LoadBanner() {
    // Checked before anything is torn down: with the switch or the ads off, an existing view is
    // left as it is.
    if (!CollapsibleOn() || !PrefInfo::IsUsingAd()) return;
    // A new request may fall back to the second network once more; OnBannerLoadFailed sets the
    // flag again.
    loadAnotherBanner = false;
    kLog.Info("Admob: Creating banner view");
    // One view at a time: the old one is destroyed before its replacement is created, so two
    // banners never share the screen.
    if (_bannerView) {
        kLog.Info("Destroying banner view.");
        _bannerView->Destroy();
        _bannerView.reset();
    }
    Ref<AdmobManager> self(this);
    BannerViewEvents events;
    events.loaded = [self] {
        AdmobManager* manager = self.TryGet();
        // The view may have been destroyed or replaced since the request, so it is looked up again
        // through the manager.
        if (!manager || !manager->_bannerView) return;
        auto info = manager->_bannerView->ResponseInfo();
        std::string extras;
        if (info)
            for (const auto& [key, value] : info->responseExtras)
                extras.append(key).append("=").append(value).append(" ");
        kLog.Info("AdmobEvent: Banner view loaded an ad with response :  {}\n{}\n{}", info ? info->responseId : "",
                  extras, info ? info->loadedAdapter : "");
    };
    events.loadFailed = [self](const AdError& error) {
        if (AdmobManager* manager = self.TryGet()) manager->OnBannerLoadFailed(error);
    };
    events.paid = [self](const AdmobPaidValue& value) {
        AdmobManager* manager = self.TryGet();
        if (!manager) return;
        // The SDK counts in millionths of the currency unit: a value of 1500000 is logged as 1.5.
        kLog.Info("AdmobEvent: Banner view paid {} {}.", static_cast<double>(value.valueMicros) / 1'000'000.0,
                  value.currencyCode);
        manager->adValueAdmob.emplace_back("collapsible", value);
        manager->checkAdmob = true;
    };
    events.impressionRecorded = [] { kLog.Info("AdmobEvent: Banner view recorded an impression."); };
    events.clicked = [] { kLog.Info("AdmobEvent: Banner view was clicked."); };
    events.opened = [] { kLog.Info("AdmobEvent: Banner view full screen content opened."); };
    events.closed = [] { kLog.Info("AdmobEvent: Banner view full screen content closed."); };
    // The callbacks go in at creation, before Load, so that no answer can come without a listener.
    _bannerView = sdk->CreateBannerView(bannerAdId, std::move(events));
    // One id per request, so that the network opens each new banner large once.
    std::string requestId = NewGuid();
    kLog.Info("Loading banner ad.");
    _bannerView->Load({{"collapsible", "bottom"}, {"collapsible_request_id", requestId}});
}

void AdmobManager::OnBannerLoadFailed(const AdError& error) {
    kLog.Error("AdmobEvent: Banner view failed to load an ad with error : {}", error.description);
    if (loadAnotherBanner) return;
    loadAnotherBanner = true;
    // The second network's banner stands in, once per request. It is asked by name, not by chain
    // position: a reordered chain must not have this network ask itself.
    if (IronSouceManager* second = IronSouceManager::Instance()) second->ShowBanner();
}

// Needs ads in use, the remote switch on and a view made by LoadBanner; otherwise it returns false
// and changes nothing.
bool AdmobManager::ShowBanner() {
    if (!PrefInfo::IsUsingAd() || !CollapsibleOn() || !_bannerView) return false;
    _bannerView->Show();
    return true;
}

void AdmobManager::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

// A view alone is not enough: its response info tells that a load was answered with a banner.
bool AdmobManager::IsBannerReady() {
    return CollapsibleOn() && _bannerView && _bannerView->ResponseInfo().has_value();
}

// ---- Paid events, one a frame ----

void AdmobManager::OnUpdate(float) {
    // The flag spares the queue check on idle frames. Three queued records take three frames, and
    // the fourth finds the queue empty and clears the flag.
    if (!checkAdmob) return;
    if (adValueAdmob.empty()) {
        checkAdmob = false;
        return;
    }
    // The record is passed by reference into the queue, so it may be removed only after the report
    // has returned.
    ReportPaid(adValueAdmob.front());
    // Removed whatever happened: one bad record never blocks the queue.
    adValueAdmob.pop_front();
}

void AdmobManager::ReportPaid(const AdmobAdValue& record) {
    try {
        if (FireBaseManager* analytics = FireBaseManager::Instance()) {
            analytics->LogAdRevenueOpenNative(record.adValue, record.adUnit);
            analytics->OnPaidEvent(&record.adValue, record.adUnit);
            // The level and game mode exist only with a running game; without one this report is
            // left out while the others are still sent.
            if (const GameManager* game = GameManager::Find()) {
                int level = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
                analytics->CostCenter_OnPaidEvent(&record.adValue, record.adUnit, level,
                                                  boost::describe::enum_to_string(game->gameMode, "Normal"));
            }
        }
        // Stands outside the analytics check, so the revenue reaches attribution even when there
        // is no analytics instance. Micros become whole units: 250000 is sent as 0.25.
        Attribution().TrackAdRevenue(
            "admob_sdk", {static_cast<double>(record.adValue.valueMicros) / 1'000'000.0, record.adValue.currencyCode});
    } catch (const std::exception& e) {
        kLog.Warn("a paid event of the {} ad was not reported: {}", record.adUnit, e.what());
    }
}

namespace {
// The coroutine keeps its own copy of the show number, so shows started during the wait do not
// change which one it checks.
Routine GiveUpAfter(AdmobManager* manager, int show, float seconds) {
    // Real time: the wait is for the network, not for the game's clock.
    co_await RealSeconds(seconds);
    manager->GiveUpSilentOpenAd(show);
}
}  // namespace

}  // namespace cv

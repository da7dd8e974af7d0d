/*
 * Drives one native ad view from a screen slot: it decides whether ads may show, when to fetch,
 * and where the revenue goes. Activation fetches the first ad, OnStarted registers the handlers,
 * and OnUpdate fetches again once lastTimeLoaded is more than refreshTime old. That one timestamp
 * is the whole schedule: a fetch and a paid impression set it to now, a failed load sets it to
 * zero.
 */
#include "services/native/native_ad_object.h"

#include <array>

#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/scene/screen_fit.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/analytics/analytics_service.h"
#include "services/attribution/attribution_service.h"
#include "services/fire_base_manager.h"
#include "services/native/native_ad_view.h"
#include "services/remote/remote_handler.h"
#include "services/service_links.h"

namespace cv {

namespace {

constexpr LogTag kLog{"NativeAdObject"};
constexpr int kFirstLevel = 4;

}  // namespace

bool NativeAdObject::CanShowNativeAd() {
    // The level test is strict against 3, so level 3 gives false and level 4 gives true.
    return PrefInfo::IsUsingAd() && RemoteHandler::IsUsingAdType(AdType::Immersive) &&
           DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() > kFirstLevel - 1;
}

float NativeAdObject::Now() const {
    return static_cast<float>(GetWorld().time.time);
}

void NativeAdObject::OnCreated() {
    // A view set beforehand is kept; otherwise the first one found on the node or below it is
    // taken.
    if (!nativeAd) {
        std::vector<NativeAdView*> views;
        GetNode().GetInChildren(views, true);
        if (!views.empty()) nativeAd = views.front();
    }
    if (!nativeAd) kLog.Error("{} has no native ad view", GetNode().source);
}

void NativeAdObject::OnActivated() {
    if (CanShowNativeAd()) FetchAd();
}

void NativeAdObject::OnStarted() {
    if (!CanShowNativeAd()) {
        // Leaving here keeps registered_ false, so OnDestroyed does not clear handlers this slot
        // never set.
        GetNode().SetActive(false);
        return;
    }
    HandleNativeAdSize();
    if (!nativeAd) return;
    // The slot keeps its own schedule; a view fetching by itself would add requests to it.
    nativeAd->SetAutoFetch(false);
    // The handlers sit in the view, which may call them after this slot has gone, so they hold a
    // Ref and not a bare this.
    Ref<NativeAdObject> self(this);
    NativeAdView::Handlers handlers;
    handlers.loadFailed = [self](std::string message) {
        if (NativeAdObject* slot = self.TryGet()) {
            kLog.Error("Native ad failed to load: {}", message);
            // Zero makes the slot overdue once game time is past 15 s, so the next update fetches
            // again; earlier than that, the retry waits for the 15 s mark.
            slot->lastTimeLoaded = 0;
        }
    };
    handlers.loaded = [] { kLog.Error("Native ad loaded"); };
    handlers.clicked = [] { kLog.Info("Native ad Clicked"); };
    handlers.paid = [self](int64_t micros, const std::string& currency) {
        if (NativeAdObject* slot = self.TryGet()) slot->OnPaid(micros, currency);
    };
    nativeAd->SetHandlers(std::move(handlers));
    registered_ = true;
}

void NativeAdObject::OnUpdate(float) {
    // Bought ad removal ends a slot that already shows, not only those still to come.
    if (!PrefInfo::IsUsingAd()) {
        GetNode().SetActive(false);
        return;
    }
    if (Now() - lastTimeLoaded > refreshTime) {
        kLog.Error("Native ad refresh");
        FetchAd();
    }
}

void NativeAdObject::OnDestroyed() {
    if (registered_ && nativeAd) nativeAd->ClearHandlers();
}

void NativeAdObject::HandleNativeAdSize() {
    if (!isCustomScaleViaResolution) return;
    switch (CheckMobile::deviceResolution()) {
        case DeviceResolution::Standard:
            GetNode().scale = {0.5f, 0.5f};
            break;
        case DeviceResolution::Wide:
            GetNode().scale = {0.6f, 0.6f};
            break;
        case DeviceResolution::Tall:
            // Tall screens keep the scale set on the node.
            break;
    }
}

void NativeAdObject::FetchAd() {
    if (nativeAd) nativeAd->Fetch();
    // Stamped even if there is no view or the view drops the request; otherwise OnUpdate would ask
    // again on every frame.
    lastTimeLoaded = Now();
}

void NativeAdObject::HideAd() {
    if (nativeAd) nativeAd->HideAd();
}

void NativeAdObject::UnHideAd() {
    if (nativeAd) nativeAd->UnHideAd();
}

void NativeAdObject::OnPaid(int64_t micros, const std::string& currency) {
    // The refresh counts from the impression, not from the fetch.
    lastTimeLoaded = Now();
    // Micros are millionths: 1500 becomes 0.0015.
    double value = static_cast<double>(micros) / 1'000'000.0;
    std::array<AnalyticsParameter, 6> parameters{{
        {"ad_platform", std::string("Admob")},
        {"ad_source", std::string("Admob")},
        {"ad_unit_name", std::string("native")},
        {"ad_format", std::string("native")},
        {"value", value},
        {"currency", currency},
    }};
    // Analytics and attribution have separate try blocks, so a failure in the first does not keep
    // the revenue from the second. Within this block, an event that throws skips the events after
    // it.
    try {
        AnalyticsService& analytics = Analytics();
        for (std::string_view event : {"ad_impression", "ad_revenue_sdk", "cc_openad_native_revenue"})
            analytics.LogEvent(event, parameters);
    } catch (const std::exception& e) {
        kLog.Error("the native ad's revenue did not reach analytics: {}", e.what());
    }
    try {
        Attribution().TrackAdRevenue("admob_sdk", {value, currency});
    } catch (const std::exception& e) {
        kLog.Error("the native ad's revenue did not reach attribution: {}", e.what());
    }
}

}  // namespace cv

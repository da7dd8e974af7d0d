#include <exception>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/windows/placement.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/ads/audio_icon_ads.h"
#include "services/ads/master_ads_controller.h"
#include "services/remote/remote_config_value.h"
#include "services/remote/remote_handler.h"
#include "services/root/master_control.h"

// The ad facade of the services root: what the rest of the game calls for ads.

namespace cv {
namespace {
constexpr LogTag kLog{"ads"};
constexpr std::string_view kDefaultOpenAds = "1,2";

void ShowNoInternet() {
    MessageSystem::TriggerEvent(
        MessageKey::Windows::ShowWindows, Placement::MessagePopup,
        Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("No Internet")); }));
}
}  // namespace

void MasterControl::ShowRewardedAd(std::function<void(bool)> callback) {
    // A later request replaces an earlier one that is still waiting for its reward.
    rewardCallBack = std::move(callback);
    if (controlState == MasterControlState::Unlock) {
        OnRewardedAd();
        return;
    }
    if (adsController && adsController->IsRewardLoaded()) {
        adsController->ShowRewardedVideo();
        return;
    }
    // Whatever the cause, no network or simply no video yet, the player reads the same.
    ShowNoInternet();
}

void MasterControl::ShowRewardedAd(const Object& owner, std::function<void(bool)> callback) {
    ShowRewardedAd([life = owner.LifeToken(), callback = std::move(callback)](bool ok) {
        if (life->alive) callback(ok);
    });
}

bool MasterControl::ShowInterstitialAd() {
    if (controlState == MasterControlState::Unlock || !adsController) return false;
    return adsController->ShowInterstitial();
}

void MasterControl::ShowBanner() {
    if (controlState != MasterControlState::AdsProduction || !adsController) return;
    if (MasterAdsController::InGameplay()) adsController->ShowBanner();
}

void MasterControl::HideBanner() {
    if (adsController) adsController->HideBanner();
    bannerHidden.Emit();
}

void MasterControl::HideBannerAndAudioAd() {
    HideBanner();
    if (audioAdManager) audioAdManager->RemoveAd();
}

void MasterControl::TryShowCollapsibleFullContent() {
    // A load, asked for in the test build too: what that build skips is the request to show a banner.
    if (adsController && RemoteHandler::IsUsingAdType(AdType::Collapsible)) adsController->LoadBanner();
}

void MasterControl::InitAds() {
    if (initAds) return;
    initAds = true;
    MasterAdsController::userConsent() = Device::Prefs().GetInt("userConsent", 0) == 1;
    if (adsController) {
        adsController->Init();
    } else {
        kLog.Warn("ads cannot start: the services root has no ad controller");
    }
}

void MasterControl::LoadRemoteAd() {
    if (adsController) adsController->LoadRemote();
    if (audioAdManager && RemoteHandler::IsUsingAdType(AdType::Audio)) audioAdManager->Initialize();
}

void MasterControl::OnRewardedAd() {
    if (!rewardCallBack) return;
    kLog.Info("ON REWARD CALLBACK");
    // Cleared before the call, so a requester that asks for the next video at once keeps its callback.
    std::function<void(bool)> callback = std::move(rewardCallBack);
    rewardCallBack = nullptr;
    callback(true);
}

void MasterControl::OnFail() {
    if (!rewardCallBack) return;
    std::function<void(bool)> callback = rewardCallBack;
    callback(false);
}

void MasterControl::CheckOpenAdsControl() {
    Preferences& store = Device::Prefs();
    std::string text = store.GetString(KeyUtils::RemoteOpenAds, kDefaultOpenAds);
    try {
        openAdRemote = FirebaseRemoteConfigValue::GetListIntValue(text);
    } catch (const RemoteValueError& e) {
        kLog.Warn("{} holds \"{}\" ({}); using {}", KeyUtils::RemoteOpenAds, text, e.what(), kDefaultOpenAds);
        openAdRemote = FirebaseRemoteConfigValue::GetListIntValue(kDefaultOpenAds);
    }
    store.SetInt("OpenAd", openAdRemote.empty() || openAdRemote.front() == 1 ? 1 : 0);
}

}  // namespace cv

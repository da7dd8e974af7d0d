/*
 * Links the ad networks found on the child nodes into an ordered chain and routes each kind of ad
 * to a position in it: the first entry serves app-open ads, the second interstitials and rewarded
 * videos, and banners may come from either of these two. Init builds the chain, and
 * OnInitComnpleted opens the gate for app-open ads and for the banner on resume. ShowBanner and
 * Resumed mostly set flags that OnUpdate acts on in later frames, whereas interstitials and
 * rewarded videos are requested at once. IsShowingAds on the services root is shared state: it is
 * set before a full-screen ad so that the resume after it is not taken for the player coming back.
 */
#include "services/ads/master_ads_controller.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/scene/custom_scene_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/fire_base_manager.h"
#include "services/remote/remote_handler.h"
#include "services/root/master_control.h"

namespace cv {
namespace {
constexpr LogTag kLog{"ads"};
constexpr std::string_view kTimeToShowAds = "TimeToShowAds";
constexpr std::string_view kShowInterFirstTime = "IsShowInterFirstTime";

// Held in the statics of the current World and fetched by type, so callers of userConsent() share
// one value and can write through the reference.
struct AdsStatics {
    bool userConsent = true;
};

// Declared here because the pacing methods call it; the definition sits in the reopened unnamed
// namespace at the end of the file, which is the same namespace.
int CurrentLevel();

// Finished levels since the last full-screen ad; none before the game state exists.
int PlayCount() {
    GameManager* game = GameManager::Find();
    return game ? game->PlayCount : 0;
}

void ResetPlayCount() {
    if (GameManager* game = GameManager::Find()) game->ResetPlayCount();
}
}  // namespace

bool MasterAdsController::InGameplay() {
    CustomSceneManager* flow = CustomSceneManager::Find();
    return flow && flow->CurrentScene() == SceneName::Gameplay;
}

bool& MasterAdsController::userConsent() {
    return World::Current().Statics<AdsStatics>().userConsent;
}

// Written as text with FormatDate and read back with ParseDate in isAllowShowInter, so the two
// formats must agree: a text that does not parse makes that method refuse interstitials.
void MasterAdsController::StoreTimeToShowAds() {
    Device::Prefs().SetString(kTimeToShowAds, PrefInfo::FormatDate(Device::Time().LocalNow()));
}

// IAdsController is an interface, so the cast crosses over to the Component side of the same
// object. A null pointer, or a controller that is no component, gives "?".
std::string MasterAdsController::TextForm(IAdsController* ctr) {
    auto* component = dynamic_cast<Component*>(ctr);
    if (!component) return "?";
    return component->GetNode().name + " (" + ShortTypeName(typeid(*component)) + ")";
}

// ---- The chain ----

void MasterAdsController::Init() {
    Preferences& store = Device::Prefs();
    // Starting the chain also restarts the interstitial wait, so time that passed before this run
    // does not count towards the next ad.
    store.DeleteKey(kTimeToShowAds);
    StoreTimeToShowAds();
    kLog.Info("INIT ADS CONTROLLER");
    adsControllers.clear();
    Ref<MasterAdsController> self(this);
    // Child order is chain order and therefore priority. With active children A, B and C, the loop
    // calls A.SetNext(B) and B.SetNext(C), each link being made before the later controller's own
    // Init. Inactive children and those without an ad controller get no place.
    for (const auto& child : GetNode().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        IAdsController* ctr = child->Get<IAdsController>();
        if (!ctr) continue;
        if (!adsControllers.empty()) adsControllers.back()->SetNext(ctr);
        adsControllers.push_back(ctr);
        // A network may answer later than this call; the controller may be gone by then.
        ctr->Init(this, [self](int index) {
            if (MasterAdsController* controller = self.TryGet()) controller->OnInitComnpleted(index);
        });
    }
}

void MasterAdsController::OnInitComnpleted(int index) {
    // Only the report for the last child position or beyond finishes the start: with two children,
    // index 0 is ignored and index 1 goes on. The size is cast before the subtraction, so no
    // children gives -1 and not a huge unsigned number.
    if (index < static_cast<int>(GetNode().Children().size()) - 1) return;
    isInit = true;
    adcontrollerInited = true;
    MasterControl* root = MasterControl::Instance();
    // An open count above 1 keeps the app-open ad away from the first open; OnUpdate shows it
    // later, once loading is complete.
    showOpenAd = root && root->ControlState() == MasterControlState::AdsProduction && PrefInfo::GetOpenCount() > 1;
}

// Reorders without losing an entry: [A, B, C] with a name found in C becomes [C, A, B]. Without a
// match, top equals old.end(), so the loop below copies the chain in its old order. Since ads are
// picked by position, this also changes which network serves which kind.
void MasterAdsController::SetOnTop(std::string_view adNetworkName) {
    std::vector<IAdsController*> old = std::move(adsControllers);
    adsControllers.clear();
    auto top = std::find_if(old.begin(), old.end(), [&](IAdsController* ctr) {
        return TextForm(ctr).find(adNetworkName) != std::string::npos;
    });
    if (top != old.end()) adsControllers.push_back(*top);
    for (auto it = old.begin(); it != old.end(); ++it)
        if (it != top) adsControllers.push_back(*it);
    for (size_t i = 0; i + 1 < adsControllers.size(); ++i) {
        adsControllers[i]->SetNext(adsControllers[i + 1]);
        kLog.Info("NEW{} {}", i, TextForm(adsControllers[i]));
    }
}

// ---- Pacing ----

void MasterAdsController::LoadRemote() {
    if (MasterControl* root = MasterControl::Instance()) root->CheckOpenAdsControl();
    // Replaces the whole table, so the level, seconds and play thresholds used by isAllowShowInter
    // change from its next call.
    pacing = AdPacing::Load(Device::Prefs());
}

float MasterAdsController::GetMaxTimeCountDownShowInter() const {
    return pacing.GetMaxTimeCountDownShowInter(CurrentLevel());
}

int MasterAdsController::GetCountPlayCheck() const {
    return pacing.GetCountPlayCheck(CurrentLevel());
}

// Disabled ads win even over `overwrite`, which skips only the pacing. After the first
// interstitial, either enough seconds or enough finished levels will do: if 60 seconds or 3 levels
// are needed, 20 seconds with 3 levels passes. The answer can change stored state, so it is not a
// plain query.
bool MasterAdsController::isAllowShowInter(bool overwrite) {
    try {
        if (!PrefInfo::IsUsingAd()) return false;
        if (overwrite) return true;
        Preferences& store = Device::Prefs();
        // With no stored time the 1990 default makes the elapsed seconds huge, so the time
        // condition is met.
        std::string stored = store.GetString(kTimeToShowAds, "01/01/1990 00:00:00");
        std::optional<LocalTime> since = PrefInfo::ParseDate(stored);
        // The throw ends in the catch below, which logs it and refuses the ad. It comes before the
        // first-time branch, so an unreadable date holds back the first interstitial too.
        if (!since)
            throw std::invalid_argument("\"" + stored + "\" in " + std::string(kTimeToShowAds) + " is not a date");
        double seconds = std::chrono::duration<double>(Device::Time().LocalNow() - *since).count();
        if (store.GetInt(kShowInterFirstTime, 0) == 1) {
            float secondsNeeded = GetMaxTimeCountDownShowInter();
            int playCount = PlayCount();
            int playsNeeded = GetCountPlayCheck();
            kLog.Warn("Time: {} and Time Cd show inters: {}", seconds, secondsNeeded);
            kLog.Warn("PlayCount: {} and PlayCountCheck: {}", playCount, playsNeeded);
            if (seconds >= secondsNeeded) return true;
            return playCount >= playsNeeded;
        }
        // The very first interstitial only waits for its level.
        if (CurrentLevel() < GetFirstLevelShowInter()) return false;
        // Recorded when the first ad is allowed, not when it is seen; from the next call on,
        // seconds and finished levels decide.
        store.SetInt(kShowInterFirstTime, 1);
        return true;
    } catch (const std::exception& e) {
        kLog.Error("Error: {}", e.what());
        return false;
    }
}

// ---- Interstitials and rewarded videos ----

bool MasterAdsController::ShowInterstitial() {
    kLog.Info("-------------------------SHOW INTERSTITIAL AD: !!!!--------------------");
    IAdsController* network = At(1);
    // The network is tested first, so a chain without a second entry never reaches
    // isAllowShowInter and cannot use up the first-time permission.
    if (!network || !isAllowShowInter(false)) {
        kLog.Info("-<<<<<<<<<<<<<<<<<<<<NOT ALLOW SHOW INTERSTITIAL AD: !!!!");
        return false;
    }
    // Set before the request because Resumed reads it when the app comes back from the ad;
    // otherwise that return could bring up an app-open ad.
    if (MasterControl* root = MasterControl::Instance()) root->IsShowingAds = true;
    network->ShowInterstitial();
    // Only the finished levels start over here; the seconds restart when StoreTimeToShowAds is
    // called.
    ResetPlayCount();
    // Logged as requested: the network may have had nothing to show.
    if (FireBaseManager* analytics = FireBaseManager::Instance()) analytics->LogEvent("Ads_Interstitial");
    kLog.Info("->>>>>>>>>>>>>>>>>>>>>>>>>>>>ALLOW SHOW INTERSTITIAL AD: !!!!");
    return true;
}

void MasterAdsController::LoadInterstitial() {
    kLog.Info("LOAD INTER MAC");
    // A network already recorded as loaded needs no new request, and an empty chain is passed over
    // silently. A chain with one entry instead throws below and is logged by this method's own
    // catch.
    if (currentLoadedInterstitialCtr || adsControllers.empty()) return;
    try {
        IAdsController* network = At(1);
        if (!network) throw std::out_of_range("the chain has no interstitial network");
        network->LoadInterstitial();
    } catch (const std::exception& e) {
        kLog.Error("LoadInterstitial: {}", e.what());
    }
}

bool MasterAdsController::IsInterstitialReady() {
    IAdsController* network = At(1);
    return network && network->IsInterstitialReady();
}

void MasterAdsController::LoadRewardedVideo() {
    if (currentLoadedRewardCtr) return;
    kLog.Info("LOAD REWARD MAC");
    if (adsControllers.empty()) return;
    try {
        IAdsController* network = At(1);
        if (!network) throw std::out_of_range("the chain has no rewarded network");
        network->LoadRewardedVideo();
    } catch (const std::exception& e) {
        kLog.Error("LoadRewardedVideo: {}", e.what());
    }
}

bool MasterAdsController::IsRewardLoaded() {
    IAdsController* network = At(1);
    return network && network->IsRewardLoaded();
}

void MasterAdsController::ShowRewardedVideo() {
    if (adsControllers.empty()) return;
    IAdsController* network = At(1);
    if (!network) {
        kLog.Error("SHOW REWARD MAC: the chain has no rewarded network");
        return;
    }
    kLog.Info("SHOW REWARD MAC");
    if (MasterControl* root = MasterControl::Instance()) root->IsShowingAds = true;
    network->ShowRewardedVideo();
    // A rewarded video also sets the finished levels back to zero, which puts off the next
    // interstitial allowed by play count.
    SetRewardUser();
}

void MasterAdsController::SetRewardUser() {
    ResetPlayCount();
}

void MasterAdsController::OnRewarded() {
    kLog.Info("ON REWARD MAC");
    if (MasterControl* root = MasterControl::Instance()) root->OnRewardedAd();
    if (FireBaseManager* analytics = FireBaseManager::Instance()) analytics->LogEvent("Ads_Rewarded");
    // Asks for the next video in advance; the call returns at once while currentLoadedRewardCtr is
    // set.
    LoadRewardedVideo();
}

void MasterAdsController::OnFail() {
    MasterControl* root = MasterControl::Instance();
    if (!root) return;
    if (root->rewardCallBack) {
        // Called through a copy, because the callback may replace or clear rewardCallBack while it
        // runs, which would destroy the function being executed.
        std::function<void(bool)> callback = root->rewardCallBack;
        callback(false);
    }
    root->IsShowingAds = false;
}

// ---- Banner ----

bool MasterAdsController::ShowBanner() {
    if (!PrefInfo::IsUsingAd()) return false;
    kLog.Info("SHOW BANNER MAC");
    showBanner = true;
    if (!IsBannerAvailable()) LoadBanner();
    return true;
}

bool MasterAdsController::IsBannerAvailable() {
    // One network that is not ready is enough for false, so ShowBanner then loads again even if
    // another has a banner. An empty chain counts as available.
    for (IAdsController* ctr : adsControllers)
        if (!ctr->IsBannerReady()) return false;
    return true;
}

void MasterAdsController::LoadBanner() {
    kLog.Info("LOAD BANNER MAC");
    bool collapsible = RemoteHandler::IsUsingAdType(AdType::Collapsible);
    for (IAdsController* ctr : adsControllers) {
        if (!collapsible && TextForm(ctr).find("AdmobManager") != std::string::npos) continue;
        ctr->LoadBanner();
        // Stops only if the banner is ready right after the request. A network that answers later
        // does not end the loop, so the next one is asked as well.
        if (ctr->IsBannerReady()) break;
    }
}

void MasterAdsController::HideBanner() {
    kLog.Info("HIDE BANNER MAC");
    showBanner = false;
    for (IAdsController* ctr : adsControllers) ctr->HideBanner();
}

void MasterAdsController::UpdateBanner(float dt) {
    if (!showBanner) return;
    // Game time: the wait stands still while a full-screen ad holds the clock.
    if (bannerAdWaitTime < kBannerWait) {
        bannerAdWaitTime += dt;
        return;
    }
    // Cleared before the checks, so one request gives one attempt. If neither banner is ready, the
    // attempt only loads, and showing needs another ShowBanner.
    showBanner = false;
    bannerAdWaitTime = 0;
    // Asked again because ads may have been switched off during the wait.
    if (!PrefInfo::IsUsingAd()) return;
    // The step needs both networks; before the chain is built a request is dropped here.
    if (!At(0) || !At(1)) return;
    IAdsController* chosen = At(0)->IsBannerReady() ? At(0) : At(1)->IsBannerReady() ? At(1) : nullptr;
    if (!chosen) {
        LoadBanner();
        return;
    }
    chosen->ShowBanner();
}

// ---- App-open ads ----

bool MasterAdsController::ShowOpenAds() {
    if (Device::Prefs().GetInt("OpenAd", 0) != 1 || !PrefInfo::IsUsingAd()) return false;
    // Without a loaded ad the call turns into a load request and reports false; it does not show
    // the ad when it arrives.
    if (!currentLoadedOpenAdCtr) {
        LoadOpenAds();
        return false;
    }
    currentLoadedOpenAdCtr->ShowOpenAd();
    kLog.Info("show open ad");
    return true;
}

void MasterAdsController::LoadOpenAds() {
    if (IAdsController* first = At(0)) first->LoadOpenAd();
}

void MasterAdsController::OnUpdate(float dt) {
    // Nothing at all before the game state exists: the app-open ad waits for its loading screen.
    const GameManager* game = GameManager::Find();
    if (!game) return;
    if (adcontrollerInited && showOpenAd && game->isLoadingCompleted) {
        if (currentLoadedOpenAdCtr) {
            ShowOpenAds();
            showOpenAd = false;
        } else {
            timerOpenAd += dt;
            // After more than kOpenAdWait seconds without an ad the attempt is given up, so that
            // one does not appear late in play. The load requested here can serve a later resume.
            if (timerOpenAd > kOpenAdWait) {
                LoadOpenAds();
                timerOpenAd = 0;
                kLog.Info("Cancel Open ads");
                showOpenAd = false;
            }
        }
    }
    UpdateBanner(dt);
}

void MasterAdsController::OnStarted() {
    // The platform's resume at a cold start arrives before the main scene exists, so it reaches no one;
    // the controller's own start stands for it, and a cold start counts as an open. A second services
    // root's controller, about to go with it, counts nothing.
    MasterControl* root = MasterControl::Instance();
    if (root && root->adsController != this) return;
    Resumed();
}

void MasterAdsController::OnPause(bool paused) {
    if (!paused) Resumed();
}

void MasterAdsController::Resumed() {
    // Counted before the checks below, since they compare the open count, and counted even when
    // there is no services root.
    PrefInfo::CountGameOpen();
    MasterControl* root = MasterControl::Instance();
    if (!root || root->ControlState() == MasterControlState::Unlock) return;
    bool& showingIAP = MasterControl::IsShowingIAP();
    bool& showingRate = MasterControl::IsShowingRate();
    // Coming back from an ad, the rating prompt or a purchase is no new visit, so no app-open ad
    // is prepared for it.
    if (!root->IsShowingAds && !showingRate && !showingIAP) {
        if (currentLoadedOpenAdCtr) {
            if (PrefInfo::GetOpenCount() > 1 && Device::Prefs().GetInt("OpenAd", 0) == 1) showOpenAd = true;
        } else {
            LoadOpenAds();
        }
    }
    // Cleared only after the test above has read it; left set, it would suppress the app-open ad
    // on the next real resume.
    root->IsShowingAds = false;
    // A return from a purchase uses up its flag and requests no banner. The name is a reference,
    // so this writes the shared flag.
    if (showingIAP) {
        showingIAP = false;
    } else if (adcontrollerInited && InGameplay()) {
        ShowBanner();
    }
    showingRate = false;
}

namespace {
int CurrentLevel() {
    return DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
}
}  // namespace

}  // namespace cv

/*
 * Starts analytics and remote configuration, then sends the game's events. Init runs a time-out
 * beside a chain of callbacks: dependency check, fetch, activation, copying values to the
 * preferences. Both the time-out and the chain lead to InitializeProject, which runs the reload
 * steps and then sets the flag that stops the time-out. Events take one of two routes: LogEvent
 * and LogParam wait a few seconds for isReady, while SendNow drops the event when it is not set.
 * The service callbacks hold a Ref and check it, since the manager may be gone when they run.
 */
#include "services/fire_base_manager.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"
#include "services/analytics/analytics_service.h"
#include "services/remote/remote_config_service.h"
#include "services/remote/remote_handler.h"
#include "services/remote/remote_reload.h"
#include "services/service_links.h"

namespace cv {
namespace {
constexpr LogTag kLog{"firebase"};

bool NetworkReachable() {
    // With no network object set, the network counts as reachable and the fetch is tried.
    Network* network = Links().network;
    return !network || network->Reachable();
}

// An exception_ptr gives up its text only when rethrown; the catch-all covers thrown objects that
// do not derive from std::exception.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The paid value comes in millionths of the currency, so 2,500 micros are reported as 0.0025. The
// unit text serves as both the unit name and the format.
std::vector<AnalyticsParameter> AdmobImpression(const AdmobPaidValue& value, std::string_view unit) {
    return {
        {std::string(analytics::kParameterAdPlatform), std::string("Admob")},
        {std::string(analytics::kParameterAdSource), std::string("Admob")},
        {std::string(analytics::kParameterAdUnitName), std::string(unit)},
        {std::string(analytics::kParameterAdFormat), std::string(unit)},
        {std::string(analytics::kParameterValue), static_cast<double>(value.valueMicros) / 1'000'000.0},
        {std::string(analytics::kParameterCurrency), value.currencyCode},
    };
}

// An impression without revenue is reported as 0, and the currency sent is always USD.
std::vector<AnalyticsParameter> IronSourceParameters(const IronSourceImpression& impression) {
    return {
        {std::string(analytics::kParameterAdPlatform), std::string("ironSource")},
        {std::string(analytics::kParameterAdSource), impression.adNetwork},
        {std::string(analytics::kParameterAdUnitName), impression.adUnit},
        {std::string(analytics::kParameterAdFormat), impression.adUnit},
        {std::string(analytics::kParameterValue), impression.revenue.value_or(0.0)},
        {std::string(analytics::kParameterCurrency), std::string("USD")},
    };
}

// The level is sent as text, not as a number: level 12 goes out as "12".
std::vector<AnalyticsParameter> LevelAndMode(int level, std::string_view mode) {
    return {{std::string(analytics::kParameterLevel), std::to_string(level)},
            {std::string(FireBaseManager::LOG_CONTENT_LEVEL_MODE), std::string(mode)}};
}
}  // namespace

RemoteReloadHooks& ReloadHooks() {
    return World::Current().Statics<RemoteReloadHooks>();
}

// ---- Start-up ----

void FireBaseManager::Init() {
    // The time-out starts first, so the reload steps still run when the dependency check or the
    // fetch never answers.
    WaitingTimeout();
    InitializeFirebaseAndStartGame();
}

void FireBaseManager::WaitingTimeout() {
    Start(TimeoutRoutine());
}

Routine FireBaseManager::TimeoutRoutine() {
    // Counted in game time, so a full-screen ad that stops the clock also stops the time-out.
    double left = initialTimeout;
    // InitializeProject sets this flag on every path that reaches it, so the loop ends without
    // running the steps once more.
    while (!isFetchDone_) {
        if (left <= 0) {
            kLog.Info("Firebase: Initial Timeout");
            InitializeProject();
            co_return;
        }
        co_await NextFrame();
        // Taken off after the wait, so it is the new frame's time that counts. With frames of 0.5
        // seconds, an initialTimeout of 3 runs out after six of them.
        left -= World::Current().time.deltaTime;
    }
}

void FireBaseManager::InitializeFirebaseAndStartGame() {
    Analytics().CheckDependencies([self = Ref<FireBaseManager>(this)](DependencyStatus status) {
        FireBaseManager* manager = self.TryGet();
        if (!manager) return;
        if (status == DependencyStatus::Available) {
            // Set before the fetch below, because FetchRemoteConfig gives up while app is null.
            manager->app = &Analytics();
            manager->app->ReportUncaughtAsFatal(true);
            // Events may go out from here on, whether or not the remote configuration ever
            // arrives.
            manager->isReady = true;
            // Without a network no fetch is tried. configValues stays empty, so GetConfigValue
            // answers from the preferences and the defaults.
            if (!NetworkReachable())
                manager->InitializeProject();
            else
                manager->FetchRemoteConfig([self] {
                    if (FireBaseManager* again = self.TryGet()) again->LoadConfigs();
                });
        } else {
            kLog.Error(
                "Firebase: Could not resolve all Firebase dependencies: {}\nThe analytics service is not safe to use.",
                DependencyStatusName(status));
            // isReady stays false on this branch, so SendNow drops its events and the queued ones
            // run out of time, but the reload steps still run.
            manager->InitializeProject();
        }
    });
}

void FireBaseManager::FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful) {
    if (!app) {
        kLog.Error(
            "Firebase: Do not use Firebase until it is properly initialized by calling "
            "InitializeFirebaseAndStartGame.");
        InitializeProject();
        return;
    }
    kLog.Info("Firebase: Fetching data...");
    RemoteConfig().Fetch(std::chrono::seconds(0),
                         [self = Ref<FireBaseManager>(this),
                          action = std::move(onFetchAndActivateSuccessful)](const TaskResult& result) {
                             FireBaseManager* manager = self.TryGet();
                             if (!manager) return;
                             // Covers a fetch that did not run to its end; whether a completed one
                             // succeeded is checked in the next step.
                             if (!result.completed) {
                                 kLog.Error("{} incomplete: Status '{}'", "FetchAsync", result.status);
                                 manager->InitializeProject();
                                 return;
                             }
                             manager->ActivateRetrievedRemoteConfigValues(action);
                         });
}

void FireBaseManager::ActivateRetrievedRemoteConfigValues(std::function<void()> onFetchAndActivateSuccessful) {
    RemoteConfigService& remote = RemoteConfig();
    // A completed task is not enough: the service must also report the last fetch as a success.
    // With any other status the start-up goes on without loading new values.
    if (remote.LastStatus() != LastFetchStatus::Success) {
        InitializeProject();
        return;
    }
    // The flag passed to the callback is ignored, so the action runs whichever way it came out.
    remote.Activate([self = Ref<FireBaseManager>(this), action = std::move(onFetchAndActivateSuccessful)](bool) {
        if (!self.TryGet()) return;
        kLog.Info("Firebase: Remote data loaded and ready (last fetch time {}).", RemoteConfig().LastFetchTime());
        if (action) action();
    });
}

void FireBaseManager::LoadConfigs() {
    RemoteConfig().Activate([self = Ref<FireBaseManager>(this)](bool) {
        if (FireBaseManager* manager = self.TryGet()) manager->FinishLoadConfigs();
    });
}

// Fills configValues in the order of remoteConfigData.infos, because GetConfigValue uses the
// ConfigName number as the index. InitializeProject comes last, so the reload steps find both the
// list and the copied preferences in place.
void FireBaseManager::FinishLoadConfigs() {
    // One fetch a run fills the list once; starting afresh keeps the indices right if one came twice.
    configValues.clear();
    for (size_t i = 0; i < remoteConfigData.infos.size(); ++i) AddConfigValue(i);
    RemoteConfigService& remote = RemoteConfig();
    for (const DirectKey& key : kDirectKeys) {
        std::string text = remote.GetValue(key.remoteKey);
        kLog.Info("{}: {}", key.logLabel, text);
        if (text.empty()) continue;
        // A key that cannot be stored must not keep the others from being copied, nor stop the
        // InitializeProject call after the loop.
        try {
            ServicePreferences().SetString(key.preferenceKey, text);
        } catch (const std::exception& e) {
            kLog.Debug("copy of {} not stored: {}", key.remoteKey, e.what());
        }
    }
    InitializeProject();
}

void FireBaseManager::AddConfigValue(size_t index) {
    const FirebaseRemoteConfigInfo& info = remoteConfigData.infos.at(index);
    std::string text = RemoteConfig().GetValue(info.name);
    kLog.Warn("Remote => {}: {}", info.name, text);
    // An empty text keeps what an earlier run stored.
    if (!text.empty() && Links().preferences) Links().preferences->SetString(info.name, text);
    // Added even when the text is empty: leaving an entry out would shift every later one to the
    // wrong ConfigName.
    configValues.emplace_back(info.dataType, text, info.defaultValue);
}

void FireBaseManager::InitializeProject() {
    // No guard: after a time-out, a fetch that lands later reloads everything a second time.
    for (size_t i = 0; i < kRemoteReloadSteps; ++i) {
        // A copy, so a step may reconnect the hooks while it runs.
        std::function<void()> step = ReloadHooks().steps[i];
        // A step that nobody has connected is skipped.
        if (!step) continue;
        // Each step is caught on its own, so one that throws is logged with its index and the
        // later ones still run.
        try {
            step();
        } catch (...) {
            kLog.Error("reload step {} failed: {}", i, ErrorText(std::current_exception()));
        }
    }
    // Set after the steps, and also when some of them failed, since their errors end in the catch
    // above.
    isFetchDone_ = true;
}

FirebaseRemoteConfigValue FireBaseManager::GetConfigValue(ConfigName configName) const {
    auto index = static_cast<size_t>(configName);
    // Once the list is loaded, its entry is returned even when the remote text was empty; the
    // default travels with it. Before that the list is empty and every lookup goes on to the lines
    // below.
    if (index < configValues.size()) return configValues[index];
    // A name with no entry in infos makes at() throw std::out_of_range; IsUsingAdType relies on
    // its own catch for that.
    const FirebaseRemoteConfigInfo& info = remoteConfigData.infos.at(index);
    // Nothing writes these keys, so this is the default until this run's fetch is loaded.
    std::string text = Links().preferences ? Links().preferences->GetString("ConfigName_" + info.name) : std::string();
    return FirebaseRemoteConfigValue(info.dataType, text, info.defaultValue);
}

void FireBaseManager::OnUpdate(float) {
    ServiceLinks& links = Links();
    if (links.remote) links.remote->Pump();
    if (links.analytics) links.analytics->Pump();
}

// Reads the campaign value as a list of integers indexed by AdType, where only a 1 turns a type
// on. With the list 1, 0, 1 the types 0 and 2 are on, type 1 is off, and type 3 lies past the end
// and is off too. A missing manager or any exception also reads as off.
bool RemoteHandler::IsUsingAdType(AdType adType) {
    FireBaseManager* manager = FireBaseManager::Instance();
    if (!manager) return false;
    try {
        const FirebaseRemoteConfigValue campaign = manager->GetConfigValue(ConfigName::MO_Campaign);
        const auto& list = campaign.ListIntValue;
        auto index = static_cast<size_t>(adType);
        return index < list.size() && list[index] == 1;
    } catch (...) {
        return false;
    }
}

// ---- Analytics ----

void FireBaseManager::LogEvent(std::string eventName) {
    // A routine that cannot be started costs the event and a warning; the caller sees no
    // exception.
    try {
        Start(SendWhenReady(std::move(eventName), {}, false));
    } catch (...) {
        kLog.Warn("an event was not queued: {}", ErrorText(std::current_exception()));
    }
}

void FireBaseManager::LogParam(std::string eventName, const std::vector<LoggableParameter>& loggableParameters) {
    // Rebuilt on each call, so it describes only the latest LogParam. Parameters logged as a and b
    // leave it ending in "a, b, ".
    logContent = "LOG PARAM \"" + eventName + "\": ";
    std::vector<AnalyticsParameter> parameters;
    for (const LoggableParameter& parameter : loggableParameters) {
        logContent += parameter.log + ", ";
        parameters.push_back(parameter.parameter);
    }
    try {
        Start(SendWhenReady(std::move(eventName), std::move(parameters), true));
    } catch (...) {
        kLog.Warn("an event was not queued: {}", ErrorText(std::current_exception()));
    }
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
Routine FireBaseManager::SendWhenReady(std::string eventName, std::vector<AnalyticsParameter> parameters,
                                       bool withParameters) {
    co_await Seconds(1);
    // Counted in game time after the first second. Each failed check takes off one frame: at 0.5
    // seconds a frame the budget is 0 after the eighth check, and the ninth drops the event
    // without a log line.
    float budget = 4;
    for (;;) {
        if (isReady) {
            kLog.Info("{} \"{}\" success!", withParameters ? "LOG PARAM" : "LOG EVENT", eventName);
            try {
                Analytics().LogEvent(eventName, parameters);
            } catch (...) {
                kLog.Warn("event {} not sent: {}", eventName, ErrorText(std::current_exception()));
            }
            co_return;
        }
        budget -= World::Current().time.deltaTime;
        if (budget < 0) co_return;
        co_await NextFrame();
    }
}

// Sends at once or not at all: nothing is queued before isReady. A throwing service is logged
// here, so the level, resource and revenue methods need no handling of their own.
void FireBaseManager::SendNow(std::string_view eventName, std::vector<AnalyticsParameter> parameters) {
    if (!isReady) return;
    try {
        Analytics().LogEvent(eventName, parameters);
    } catch (...) {
        kLog.Warn("event {} not sent: {}", eventName, ErrorText(std::current_exception()));
    }
}

void FireBaseManager::LogLevelStart(int level, std::string_view mode) {
    SendNow(analytics::kEventLevelStart, LevelAndMode(level, mode));
}

void FireBaseManager::LogLevelEnd(std::string_view mode, int level, bool isWin, std::string_view reason) {
    auto parameters = LevelAndMode(level, mode);
    parameters.push_back({std::string(analytics::kParameterSuccess),
                          std::string(isWin ? LOG_CONTENT_LEVEL_SUCCESS : LOG_CONTENT_LEVEL_FAIL)});
    parameters.push_back({"reason", std::string(reason)});
    SendNow(analytics::kEventLevelEnd, std::move(parameters));
}

void FireBaseManager::LogIapSdk(std::string_view mode, int level, const StoreProduct& product) {
    auto parameters = LevelAndMode(level, mode);
    std::string productId = product.storeId;
    // Works on a copy, so only the reported id changes: "pack.small.one" goes out as
    // "pack_small_one".
    std::replace(productId.begin(), productId.end(), '.', '_');
    parameters.push_back({"value", product.localizedPrice});
    parameters.push_back({"currency", product.isoCurrencyCode});
    parameters.push_back({"product_id", productId});
    SendNow(LOG_CONTENT_LEVEL_IAP, std::move(parameters));
}

// Shared by earning and spending, so the two events carry the same fields and differ only in their
// name.
void FireBaseManager::LogResource(std::string_view eventName, std::string_view mode, int level,
                                  const ResourceCostCenter& cost) {
    auto parameters = LevelAndMode(level, mode);
    parameters.push_back({"resource_currency", cost.resource_currency});
    parameters.push_back({"amount", int64_t{cost.amount}});
    parameters.push_back({"ballance", int64_t{cost.ballance}});
    parameters.push_back({"item", cost.item});
    parameters.push_back({"item_type", cost.item_type});
    parameters.push_back({"booster", cost.booster});
    SendNow(eventName, std::move(parameters));
}

void FireBaseManager::LogResourceEarn(std::string_view mode, int level, const ResourceCostCenter& resourceCostCenter) {
    LogResource("resource_earn", mode, level, resourceCostCenter);
}

void FireBaseManager::LogResourceSpend(std::string_view mode, int level, const ResourceCostCenter& resourceCostCenter) {
    LogResource("resource_spend", mode, level, resourceCostCenter);
}

void FireBaseManager::OnPaidEvent(const AdmobPaidValue* impressionData, std::string_view unit) {
    // A null impression sends nothing; the other overloads that take a pointer keep the same rule.
    if (!impressionData) return;
    SendNow("ad_impression", AdmobImpression(*impressionData, unit));
}

void FireBaseManager::OnPaidEvent(const IronSourceImpression* impressionData) {
    if (!impressionData) return;
    SendNow("ad_impression", IronSourceParameters(*impressionData));
}

void FireBaseManager::CostCenter_OnPaidEvent(const AdmobPaidValue* impressionData, std::string_view unit, int level,
                                             std::string_view gameMode) {
    if (!impressionData) return;
    auto parameters = LevelAndMode(level, gameMode);
    // The level and mode come first, followed by the same impression fields that OnPaidEvent
    // reports.
    for (auto& parameter : AdmobImpression(*impressionData, unit)) parameters.push_back(std::move(parameter));
    parameters.push_back({"ad_network", std::string("Admob")});
    SendNow(LOG_CONTENT_LEVEL_AD_REVENUE, std::move(parameters));
}

void FireBaseManager::CostCenter_OnPaidEvent(const IronSourceImpression* impressionData, std::string_view gameMode) {
    if (!impressionData) return;
    // This overload is given no level, so it asks the currentLevel hook and reports level 0 when
    // none is connected.
    auto parameters = LevelAndMode(currentLevel ? currentLevel() : 0, gameMode);
    for (auto& parameter : IronSourceParameters(*impressionData)) parameters.push_back(std::move(parameter));
    SendNow(LOG_CONTENT_LEVEL_AD_REVENUE, std::move(parameters));
}

// Takes the value in millionths and converts it, so 1,500,000 is sent as 1.5.
void FireBaseManager::LogAdRevenueOpenNative(const AdmobPaidValue& adValueAdmob, std::string_view adFormat) {
    SendNow(LOG_CONTENT_OPEN_NATIVE_COSTCENTER, {{std::string(LOG_CONTENT_LEVEL_AD_FORMAT), std::string(adFormat)},
                                                 {"value", static_cast<double>(adValueAdmob.valueMicros) / 1'000'000.0},
                                                 {"currency", adValueAdmob.currencyCode}});
}

// Takes a value already in whole currency units and only widens it to double, so it must not be
// given micros.
void FireBaseManager::LogAdRevenueOpenNative(std::string_view adFormat, float adValue, std::string_view currency) {
    SendNow(LOG_CONTENT_OPEN_NATIVE_COSTCENTER, {{std::string(LOG_CONTENT_LEVEL_AD_FORMAT), std::string(adFormat)},
                                                 {"value", static_cast<double>(adValue)},
                                                 {"currency", std::string(currency)}});
}

// Reports the stored revenue sum once it reaches 0.01 and otherwise leaves it to grow. A sum of
// 0.006 stays; if it stands at 0.012 at a later call, that is reported and the count starts again
// from 0.
void FireBaseManager::CheckDailyAdsRevenue() {
    try {
        Preferences& preferences = ServicePreferences();
        float sum = preferences.GetFloat("TroasCache", 0);
        if (sum >= 0.01f) {
            LogParam("Daily_Ads_Revenue", {LoggableParameter("value", static_cast<double>(sum)),
                                           LoggableParameter("currency", std::string("USD"))});
            // Cleared only after LogParam returns, so an exception while the parameters are being
            // built leaves the sum for a later call.
            preferences.SetFloat("TroasCache", 0);
        } else {
            preferences.SetFloat("TroasCache", sum);
        }
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
}

}  // namespace cv

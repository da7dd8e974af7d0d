#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "engine/anim/routine.h"
#include "services/analytics/analytics_records.h"
#include "services/remote/config_name.h"
#include "services/remote/remote_config_info.h"
#include "services/remote/remote_config_value.h"

namespace cv {

// The game's analytics and remote values: at start-up it fetches and activates the remote values
// (giving up waiting after five seconds of game time), copies each one's text into the preference
// store and keeps it typed for this run, then has the remote-driven settings reload themselves. It
// also sends the game's analytics events once the analytics service is ready.
class FireBaseManager : public Singleton<FireBaseManager> {
public:
    static constexpr std::string_view LOG_CONTENT_LEVEL_MODE = "level_mode";
    static constexpr std::string_view LOG_CONTENT_LEVEL_AD_REVENUE = "ad_revenue_sdk";
    static constexpr std::string_view LOG_CONTENT_OPEN_NATIVE_COSTCENTER = "cc_openad_native_revenue";
    static constexpr std::string_view LOG_CONTENT_OPEN = "open";
    static constexpr std::string_view LOG_CONTENT_NATIVE = "native";
    static constexpr std::string_view LOG_CONTENT_LEVEL_AD_FORMAT = "ad_format";
    static constexpr std::string_view LOG_CONTENT_LEVEL_SUCCESS = "True";
    static constexpr std::string_view LOG_CONTENT_LEVEL_FAIL = "False";
    static constexpr std::string_view LOG_CONTENT_LEVEL_IAP = "iap_sdk";

    // The four ad settings that are not in the key list, with the preference key of each copy.
    struct DirectKey {
        std::string_view remoteKey;
        std::string_view logLabel;
        std::string_view preferenceKey;
    };
    static constexpr DirectKey kDirectKeys[] = {
        {"OpenAd", "OpenAd", "KeyUtils.RemoteOpenAds"},
        {"AdSetting_level", "AdSetting_level", "KeyUtils.RemoteAdsSettingLevel"},
        {"AdSetting_play", "adSettingPlay", "KeyUtils.RemoteAdSettingPlay"},
        {"AdSetting_time_normal", "AdSetting_time_normal", "KeyUtils.RemoteAdsSettingTimeLevel"},
    };

    FirebaseRemoteConfigData remoteConfigData = FirebaseRemoteConfigData::Shipped();
    int initialTimeout = 5;
    std::vector<FirebaseRemoteConfigValue> configValues;
    bool isReady = false;
    // The analytics service once its dependencies resolved.
    AnalyticsService* app = nullptr;
    std::string logContent;
    // The player's current level, for the revenue events that do not say it; unconnected gives 0.
    std::function<int()> currentLevel;

    bool IsFetchDone() const { return isFetchDone_; }

    // Start-up: the time-out, then the dependency check that leads to the fetch.
    void Init();
    void WaitingTimeout();
    void InitializeFirebaseAndStartGame();
    void FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful);
    void ActivateRetrievedRemoteConfigValues(std::function<void()> onFetchAndActivateSuccessful);
    void LoadConfigs();
    void AddConfigValue(size_t index);
    void InitializeProject();

    // This run's typed value of a key; before this run's fetch is loaded, its default. A copy, so that
    // a reader holding one never sees it change under it.
    FirebaseRemoteConfigValue GetConfigValue(ConfigName configName) const;

    // Events without or with parameters, sent 1 to about 5 s later once the service is ready.
    void LogEvent(std::string eventName);
    void LogParam(std::string eventName, const std::vector<LoggableParameter>& loggableParameters);
    // The parameterised events, sent at once when the service is ready and dropped otherwise.
    void LogLevelStart(int level, std::string_view mode);
    void LogLevelEnd(std::string_view mode, int level, bool isWin, std::string_view reason);
    void LogIapSdk(std::string_view mode, int level, const StoreProduct& product);
    void LogResourceEarn(std::string_view mode, int level, const ResourceCostCenter& resourceCostCenter);
    void LogResourceSpend(std::string_view mode, int level, const ResourceCostCenter& resourceCostCenter);
    void OnPaidEvent(const AdmobPaidValue* impressionData, std::string_view unit);
    void OnPaidEvent(const IronSourceImpression* impressionData);
    void CostCenter_OnPaidEvent(const AdmobPaidValue* impressionData, std::string_view unit, int level,
                                std::string_view gameMode);
    void CostCenter_OnPaidEvent(const IronSourceImpression* impressionData, std::string_view gameMode);
    void LogAdRevenueOpenNative(const AdmobPaidValue& adValueAdmob, std::string_view adFormat);
    void LogAdRevenueOpenNative(std::string_view adFormat, float adValue, std::string_view currency);
    // The day's ad revenue kept under "TroasCache", reported once it reaches a cent.
    void CheckDailyAdsRevenue();

    void OnUpdate(float dt) override;

private:
    Routine TimeoutRoutine();
    Routine SendWhenReady(std::string eventName, std::vector<AnalyticsParameter> parameters, bool withParameters);
    void SendNow(std::string_view eventName, std::vector<AnalyticsParameter> parameters);
    void LogResource(std::string_view eventName, std::string_view mode, int level, const ResourceCostCenter& cost);
    void FinishLoadConfigs();

    bool isFetchDone_ = false;
};

}  // namespace cv

#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv::sdk {

// The kinds of identifier the outside services take: app keys, ad unit ids, event tokens.
enum class EIDType {
    ADMOB_APP_KEY,
    ADMOB_INTERSTITIAL_AD,
    ADMOB_REWARD_AD,
    ADMOB_BANNER_AD,
    ADMOB_OPEN_AD,
    ADMOB_NATIVE_AD,
    ADMOB_COLLAPSIBLE_BANNER_AD,
    IRONSOURCE_APP_KEY,
    IRONSOURCE_INTERSTITIAL_AD,
    IRONSOURCE_REWARD_AD,
    IRONSOURCE_BANNER_AD,
    IRONSOURCE_OPEN_AD,
    IRONSOURCE_NATIVE_AD,
    MAX_SDK_KEY,
    MAX_INTERSTITIAL_AD,
    MAX_REWARD_AD,
    MAX_BANNER_AD,
    MAX_OPEN_AD,
    MAX_MREC_AD,
    MAX_PRIVACY_LINK,
    MAX_TERMSOFSERVICE_LINK,
    ADJUST_APP_TOKEN,
    ADJUST_INTERSTITIAL_AD,
    ADJUST_REWARD_AD,
    ADJUST_IAP_PURCHASE,
    ADJUST_LEVEL_TRACKING,
    ADJUST_Total_Ad_Revenue,
    ADJUST_Finish_Level,
    PRODUCT_NAME,
    PACKAGE_NAME,
    FACEBOOK_APPID,
    FACEBOOK_CLIENTTOKEN,
    GOOGLE_SERVICE,
    VersionCode,
    PUBSCALE_APP_ID,
    PUBSCALE_NATIVEAD_ID,
    Reserved36,
    APPSFLYER_DEV_KEY,
    APPSFLYER_APP_ID,
    AUDIOAD_APP_KEY,
    AUDIOAD_ICON_PLACEMENT_KEY,
    Reserved41,
};
inline constexpr int kEIDTypeCount = 42;

std::string_view EIDTypeName(EIDType type);
std::optional<EIDType> ParseEIDType(std::string_view name);

enum class EPlatform { Android, IOS, Test };

class IDs {
public:
    struct ID {
        EIDType key = EIDType::ADMOB_APP_KEY;
        std::vector<std::string> values;  // by EPlatform

        // The Android value, or empty text when there is none.
        std::string GetValue() const { return GetValue(EPlatform::Android); }
        std::string GetValue(EPlatform platform) const;
    };

    // The entry of a kind (the last one listed wins), or an empty one.
    ID GetID(EIDType key);
    void SetID(EIDType key, std::vector<std::string> values);

    std::vector<ID> ids;

private:
    std::optional<std::map<EIDType, ID>> idDict_;
};

struct Config {
    IDs ids;

    // Reads {"ids": [{"key": "ADMOB_OPEN_AD", "values": ["android", "ios", "test"]}, ...]}. A missing
    // file is an empty table; a damaged one, or an entry of an unknown kind, is logged and skipped.
    static Config Load(const std::filesystem::path& file);
};

class ConfigHandler {
public:
    static constexpr std::string_view Path = "SandBoxIDConfig";

    // This run's table, read from the data folder on first use.
    static Config& GetConfig();
};

}  // namespace cv::sdk

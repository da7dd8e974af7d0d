/*
 * Looks up outside-service identifiers by kind and platform from a JSON table. GetConfig loads the
 * table on first use and then hands out the same mutable Config for as long as the current world
 * lasts. Load turns each key text into an EIDType and appends to the ids vector, while GetID
 * answers from a map copied out of that vector at the first lookup. A change to ids made after a
 * lookup shows only once SetID has dropped the map.
 */
#include "services/sdk/sdk_ids.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/service_links.h"

namespace cv::sdk {
namespace {
constexpr LogTag kLog{"sdk"};

// Indexed by the enum's number, so the order must match EIDType: PRODUCT_NAME is 28 in both. A new
// kind needs its name at the same position and a higher kEIDTypeCount.
constexpr std::array<std::string_view, kEIDTypeCount> kNames{
    "ADMOB_APP_KEY",
    "ADMOB_INTERSTITIAL_AD",
    "ADMOB_REWARD_AD",
    "ADMOB_BANNER_AD",
    "ADMOB_OPEN_AD",
    "ADMOB_NATIVE_AD",
    "ADMOB_COLLAPSIBLE_BANNER_AD",
    "IRONSOURCE_APP_KEY",
    "IRONSOURCE_INTERSTITIAL_AD",
    "IRONSOURCE_REWARD_AD",
    "IRONSOURCE_BANNER_AD",
    "IRONSOURCE_OPEN_AD",
    "IRONSOURCE_NATIVE_AD",
    "MAX_SDK_KEY",
    "MAX_INTERSTITIAL_AD",
    "MAX_REWARD_AD",
    "MAX_BANNER_AD",
    "MAX_OPEN_AD",
    "MAX_MREC_AD",
    "MAX_PRIVACY_LINK",
    "MAX_TERMSOFSERVICE_LINK",
    "ADJUST_APP_TOKEN",
    "ADJUST_INTERSTITIAL_AD",
    "ADJUST_REWARD_AD",
    "ADJUST_IAP_PURCHASE",
    "ADJUST_LEVEL_TRACKING",
    "ADJUST_Total_Ad_Revenue",
    "ADJUST_Finish_Level",
    "PRODUCT_NAME",
    "PACKAGE_NAME",
    "FACEBOOK_APPID",
    "FACEBOOK_CLIENTTOKEN",
    "GOOGLE_SERVICE",
    "VersionCode",
    "PUBSCALE_APP_ID",
    "PUBSCALE_NATIVEAD_ID",
    "Reserved36",
    "APPSFLYER_DEV_KEY",
    "APPSFLYER_APP_ID",
    "AUDIOAD_APP_KEY",
    "AUDIOAD_ICON_PLACEMENT_KEY",
    "Reserved41",
};

struct CachedConfig {
    std::optional<Config> config;
};
}  // namespace

std::string_view EIDTypeName(EIDType type) {
    // A negative value turns into a huge index here, so it too ends as "?".
    auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

std::optional<EIDType> ParseEIDType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<EIDType>(i);
    return std::nullopt;
}

std::string IDs::ID::GetValue(EPlatform platform) const {
    // A list shorter than the platforms is allowed: with one value, IOS (index 1) reads as empty
    // text.
    auto index = static_cast<size_t>(platform);
    return index < values.size() ? values[index] : std::string();
}

IDs::ID IDs::GetID(EIDType key) {
    if (!idDict_) {
        idDict_.emplace();
        // Assignment overwrites, which is what lets a later entry of the same kind win.
        for (const ID& id : ids) (*idDict_)[id.key] = id;
    }
    auto found = idDict_->find(key);
    if (found == idDict_->end()) return ID{key, {}};
    return found->second;
}

void IDs::SetID(EIDType key, std::vector<std::string> values) {
    // The map holds copies, so it must go before ids changes; the next GetID rebuilds it.
    idDict_.reset();
    for (ID& id : ids) {
        if (id.key == key) {
            id.values = std::move(values);
            return;
        }
    }
    ids.push_back({key, std::move(values)});
}

Config Config::Load(const std::filesystem::path& file) {
    Config config;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        kLog.Info("no identifier table at {}", file.string());
        return config;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("ids") || !json["ids"].is_array()) {
        kLog.Error("{} is not an identifier table; every identifier is empty", file.string());
        return config;
    }
    for (const auto& entry : json["ids"]) {
        auto key = entry.is_object() && entry.contains("key") && entry["key"].is_string()
                       ? ParseEIDType(entry["key"].get<std::string>())
                       : std::nullopt;
        if (!key) {
            kLog.Warn("{}: skipped an entry of no known kind: {}", file.string(), entry.dump());
            continue;
        }
        IDs::ID id{*key, {}};
        // A value that is not text still takes its place as "", so the ones after it keep their
        // platform: ["a", 5, "t"] still gives "t" for Test.
        if (entry.contains("values") && entry["values"].is_array())
            for (const auto& value : entry["values"])
                id.values.push_back(value.is_string() ? value.get<std::string>() : "");
        config.ids.ids.push_back(std::move(id));
    }
    return config;
}

Config& ConfigHandler::GetConfig() {
    auto& cached = World::Current().Statics<CachedConfig>();
    // An empty result is kept as well, so a missing file is not looked for again in this world.
    if (!cached.config) {
        std::filesystem::path file = Links().dataFolder / "sdk" / (std::string(Path) + ".json");
        cached.config = Config::Load(file);
    }
    return *cached.config;
}

}  // namespace cv::sdk

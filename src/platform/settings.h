#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace cv {

// The settings the game reads, by their names in settings.json. Each can be given by an environment
// variable instead: see Settings::VariableName.
namespace setting {
inline constexpr std::string_view kRemoteConfigUrl = "remote_config_url";  // text: a file or http(s) URL
inline constexpr std::string_view kProbeHosts = "probe_hosts";             // list: addresses the probe pings
inline constexpr std::string_view kProbeUrls = "probe_urls";               // list: pages the probe downloads
inline constexpr std::string_view kReachable = "reachable";                // flag: the network is there
inline constexpr std::string_view kLogLevel = "log_level";                 // debug, info, warn or error
}  // namespace setting

using Environment = std::vector<std::pair<std::string, std::string>>;

// This process's environment, as name and value pairs.
Environment ProcessEnvironment();

// One optional JSON object read at start, with CINDERVALE_* variables over it. A file that does not
// parse is named in the log with its line and column and ignored: the game goes on with the defaults.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";
    static constexpr std::string_view kPrefix = "CINDERVALE_";

    // The one mapping rule: the prefix, then the key in capitals ("remote_config_url" is
    // CINDERVALE_REMOTE_CONFIG_URL).
    static std::string VariableName(std::string_view key);

    Settings() = default;
    // A missing file is no fault; only variables with the prefix are read.
    static Settings Load(const std::filesystem::path& file, const Environment& environment);

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    // A JSON array of texts in the file; a comma-separated list in a variable. Empty entries are dropped.
    std::vector<std::string> GetList(std::string_view key) const;

    // What the file said, as read (an object; empty when there was none or it was bad).
    const nlohmann::ordered_json& FileValues() const { return file_; }
    // An override for this run, above the file and the variables (the driver's flags).
    void Set(std::string_view key, std::string value) { overrides_[std::string(key)] = std::move(value); }

private:
    // The text of a key from a variable or an override, if there is one.
    std::optional<std::string> Text(std::string_view key) const;
    const nlohmann::ordered_json* FileValue(std::string_view key) const;
    // A variable's text through fromText, else the file's value through fromFile, else the fallback;
    // a value that is not of the kind is logged.
    template <class T, class FromText, class FromFile>
    T Typed(std::string_view key, T fallback, std::string_view kind, FromText fromText, FromFile fromFile) const;

    nlohmann::ordered_json file_ = nlohmann::ordered_json::object();
    std::map<std::string, std::string, std::less<>> environment_;
    std::map<std::string, std::string, std::less<>> overrides_;
    std::string fileName_;
};

}  // namespace cv

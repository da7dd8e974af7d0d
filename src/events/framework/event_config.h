#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "events/framework/progress_event.h"

namespace cv {

// The five common fields of every event configuration, as its JSON names them.
void to_json(nlohmann::json& out, const ProgressEventConfig& config);
void ReadConfigBase(const nlohmann::json& in, ProgressEventConfig& config);

// An event configuration asset by resource name: data/events/<name>.json, read into `C` (which has a
// from_json). Nothing, logged, when the asset is missing or does not read.
std::optional<nlohmann::json> ReadEventAsset(std::string_view name);
void ReportBadConfig(std::string_view name, std::string_view reason);

template <class C>
std::optional<C> LoadEventConfig(std::string_view name) {
    std::optional<nlohmann::json> json = ReadEventAsset(name);
    if (!json) return std::nullopt;
    try {
        C config;
        from_json(*json, config);
        return config;
    } catch (const std::exception& e) {
        ReportBadConfig(name, e.what());
        return std::nullopt;
    }
}

}  // namespace cv

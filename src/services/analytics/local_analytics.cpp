/*
 * Stands in for an analytics service by appending each event as a JSON line to a local file.
 * Dependency checks are queued and answered by Pump, and the mode decides whether the service
 * works, fails or stays silent.
 */
#include "services/analytics/local_analytics.h"

#include <chrono>
#include <stdexcept>

#include <fmt/chrono.h>

namespace cv {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // A check made while hanging goes to a list that Pump does not read, so it stays unanswered
    // even if the mode changes later.
    if (mode == ServiceMode::Hang)
        hung_.push_back(std::move(done));
    else
        checks_.push_back(std::move(done));
}

void LocalAnalytics::Pump() {
    // Taken out first, so a callback that asks for another check adds it for the next Pump and
    // does not disturb this loop.
    auto checks = std::move(checks_);
    checks_.clear();
    for (auto& done : checks)
        done(mode == ServiceMode::Fail ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (mode == ServiceMode::Fail) throw std::runtime_error("the analytics service is failing");
    if (mode == ServiceMode::Hang) return;
    nlohmann::ordered_json line;
    line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                               std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()));
    line["event"] = name;
    // The reference stays valid only while no further key is added to line, because an
    // ordered_json object keeps its entries in a vector.
    auto& values = line["parameters"] = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    file.Append(line);
}

}  // namespace cv

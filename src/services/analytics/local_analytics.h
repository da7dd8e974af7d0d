#pragma once
#include <filesystem>
#include <vector>

#include "services/analytics/analytics_service.h"
#include "services/json_lines_file.h"

namespace cv {

// Events as lines of analytics.jsonl: {"time", "event", "parameters": {name: value, ...}} with the
// parameters in the order sent.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    explicit LocalAnalytics(std::filesystem::path file) : file(std::move(file)) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void ReportUncaughtAsFatal(bool on) override { uncaughtFatal = on; }
    void Pump() override;

    JsonLinesFile file;
    bool uncaughtFatal = false;

private:
    std::vector<std::function<void(DependencyStatus)>> checks_;
    std::vector<std::function<void(DependencyStatus)>> hung_;
};

}  // namespace cv

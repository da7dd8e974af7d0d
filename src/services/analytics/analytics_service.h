#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/service_mode.h"

namespace cv {

// The analytics service's own names for the standard level events and parameters.
namespace analytics {
inline constexpr std::string_view kEventLevelStart = "level_start";
inline constexpr std::string_view kEventLevelEnd = "level_end";
inline constexpr std::string_view kParameterLevel = "level";
inline constexpr std::string_view kParameterSuccess = "success";
inline constexpr std::string_view kParameterValue = "value";
inline constexpr std::string_view kParameterCurrency = "currency";
inline constexpr std::string_view kParameterAdPlatform = "ad_platform";
inline constexpr std::string_view kParameterAdSource = "ad_source";
inline constexpr std::string_view kParameterAdUnitName = "ad_unit_name";
inline constexpr std::string_view kParameterAdFormat = "ad_format";
}  // namespace analytics

using ParameterValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    ParameterValue value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
std::string_view DependencyStatusName(DependencyStatus status);

// The analytics service: a check of what it needs before it can be used, then events by name.
// The check answers on a later frame, from Pump. LogEvent may throw when the service is broken.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    // Whether uncaught errors are reported as fatal crashes.
    virtual void ReportUncaughtAsFatal(bool on) = 0;
    virtual void Pump() = 0;

    ServiceMode mode = ServiceMode::Ok;
};

}  // namespace cv

/*
 * Pairs each event parameter with a "name = value" text for the log, for text, integer and
 * floating-point values.
 */
#include "services/analytics/analytics_records.h"

#include <fmt/format.h>

namespace cv {

// log is declared before parameter, so it is initialized first and reads both strings before they
// are moved away.
LoggableParameter::LoggableParameter(std::string parameterName, std::string parameterValue)
    : log(parameterName + " = " + parameterValue), parameter{std::move(parameterName), std::move(parameterValue)} {}

LoggableParameter::LoggableParameter(std::string parameterName, int64_t parameterValue)
    : log(fmt::format("{} = {}", parameterName, parameterValue)), parameter{std::move(parameterName), parameterValue} {}

LoggableParameter::LoggableParameter(std::string parameterName, double parameterValue)
    : log(fmt::format("{} = {}", parameterName, parameterValue)), parameter{std::move(parameterName), parameterValue} {}

}  // namespace cv

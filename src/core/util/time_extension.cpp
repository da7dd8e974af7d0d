/*
 * Splits a time span into whole units and prints two neighbouring ones, with the unit texts
 * supplied by the caller.
 */
#include "core/util/time_extension.h"

#include <fmt/format.h>

#include <cmath>

namespace cv {

SpanParts SpanParts::Of(std::chrono::duration<double> span) {
    SpanParts parts;
    // Whole seconds toward zero, as a span's components are.
    parts.totalSeconds = static_cast<int64_t>(std::trunc(span.count()));
    // Each step takes the largest unit and passes on the remainder: 93784 s is 1 day, then 7384 s
    // left is 2 h, then 184 s is 3 min 4 s.
    int64_t rest = parts.totalSeconds;
    parts.days = rest / 86400;
    rest %= 86400;
    parts.hours = static_cast<int>(rest / 3600);
    rest %= 3600;
    parts.minutes = static_cast<int>(rest / 60);
    parts.seconds = static_cast<int>(rest % 60);
    return parts;
}

std::string TimeExtension::ToMyString(std::chrono::duration<double> span, std::string_view day, std::string_view hour,
                                      std::string_view minute, std::string_view second) {
    SpanParts p = SpanParts::Of(span);
    // Smaller units are cut, not rounded, and a zero second unit stays: 3600 s gives 1 hour and 0
    // minutes.
    if (p.totalSeconds >= 86400) return fmt::format("{}{} {}{}", p.days, day, p.hours, hour);
    if (p.totalSeconds >= 3600) return fmt::format("{}{} {}{}", p.hours, hour, p.minutes, minute);
    return fmt::format("{}{} {}{}", p.minutes, minute, p.seconds, second);
}

}  // namespace cv

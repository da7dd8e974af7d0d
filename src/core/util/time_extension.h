#pragma once
#include <chrono>
#include <string>
#include <string_view>

namespace cv {

// Whole-unit parts of a time span: days, then hours 0..23, minutes and seconds 0..59 (all negative for a
// negative span).
struct SpanParts {
    int64_t days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    int64_t totalSeconds = 0;
    static SpanParts Of(std::chrono::duration<double> span);
};

struct TimeExtension {
    // The two largest units: "2d 5h", "5h 30m", or "4m 7s".
    static std::string ToMyString(std::chrono::duration<double> span, std::string_view day, std::string_view hour,
                                  std::string_view minute, std::string_view second);
};

}  // namespace cv

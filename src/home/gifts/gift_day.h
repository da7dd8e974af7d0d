#pragma once
#include <date/date.h>

#include <optional>
#include <string>
#include <string_view>

namespace cv {

// The local calendar day the gifts count by, and the text form the daily gift keeps a day in: the
// date at midnight in the form of the device's default date-and-time text, "3/2/2026 12:00:00 AM".
struct GiftDay {
    // Today on the device's local clock.
    static date::local_days Today();
    static std::string Format(date::local_days day);
    // The day a text of Format names (any time part is ignored); nothing for a text that is not a date.
    static std::optional<date::local_days> Parse(std::string_view text);
    // What a day that was never stored reads as.
    static constexpr std::string_view kNever = "1/1/1990 12:00:00 AM";
};

}  // namespace cv

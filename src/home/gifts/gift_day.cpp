/*
 * Turns the device's local time into a whole calendar day and converts that day to and from the
 * stored text; Parse reads what Format writes.
 */
#include "home/gifts/gift_day.h"

#include <fmt/format.h>

#include <charconv>

#include "core/prefs/device.h"

namespace cv {

date::local_days GiftDay::Today() {
    return date::floor<date::days>(Device::Time().LocalNow());
}

std::string GiftDay::Format(date::local_days day) {
    // Month and day are written without leading zeros, as in "3/2/2026".
    date::year_month_day ymd{day};
    return fmt::format("{}/{}/{} 12:00:00 AM", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       static_cast<int>(ymd.year()));
}

// Returns nothing on the first part that does not fit, so a caller never gets half a date.
std::optional<date::local_days> GiftDay::Parse(std::string_view text) {
    // month/day/year, each a run of digits; what follows the year is the time of day.
    int parts[3] = {0, 0, 0};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        auto [next, fault] = std::from_chars(at, end, parts[i]);
        if (fault != std::errc() || next == at) return std::nullopt;
        at = next;
        if (i < 2) {
            if (at == end || *at != '/') return std::nullopt;
            ++at;
        }
    }
    // "3/2/2026" and "3/2/2026 12:00:00 AM" both pass, while "3/2/2026x" does not.
    if (at != end && *at != ' ') return std::nullopt;
    date::year_month_day ymd{date::year{parts[2]}, date::month{static_cast<unsigned>(parts[0])},
                             date::day{static_cast<unsigned>(parts[1])}};
    // Numbers can read well and still name no day, such as 2/30/2026.
    if (!ymd.ok()) return std::nullopt;
    return date::local_days{ymd};
}

}  // namespace cv

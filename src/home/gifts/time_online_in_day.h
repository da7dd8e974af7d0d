#pragma once
#include <cstdint>
#include <string_view>

namespace cv {

// The day's online seconds as the save keeps them, {"second":754,"date":20}: the count and the day of the
// month it belongs to. Only the day of the month is compared, so the same day of another month counts as
// the same day.
struct TimeOnlineInDay {
    static constexpr std::string_view key = "TimeOnlineInDay";
    int32_t second = 0;
    int32_t date = 0;

    // Today's record: a stored one of another day of the month is reset to 0 seconds today, saved, and
    // the claims cleared; a missing or unreadable one becomes a new record, saved at once.
    static TimeOnlineInDay GetTimeOnlineInDay();
    // Today's day of the month on the local clock.
    static int32_t Today();
    // Writes the record and flushes the store.
    void Save() const;
};

}  // namespace cv

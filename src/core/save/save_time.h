#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace cv {

// A moment as the save keeps it: ten million ticks a second, so a stored text's seven fractional
// digits come back whole.
using SaveTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using SaveTime = date::sys_time<SaveTicks>;

// What a record's date-time reads as when its text has none: a moment long past.
inline constexpr SaveTime kLongAgo{date::sys_days{date::year{1} / 1 / 1}};

// ISO 8601 local time in `zone` with up to seven fractional digits (trailing zeros left out) and the
// zone's offset at that moment: "2024-03-05T14:07:09.1234567+07:00", "2024-03-05T14:07:09.5+07:00".
std::string FormatSaveTime(SaveTime moment, const Zone& zone);
// Reads the form above with zero to seven fractional digits and an offset or "Z"; a text without an
// offset is local time in `zone`. Nothing when the text is not such a moment, or is one before kLongAgo
// or after 9998-12-31 (which some zone would write with a year that does not read back).
std::optional<SaveTime> ParseSaveTime(std::string_view text, const Zone& zone);

}  // namespace cv

/*
 * Converts moments to and from the date-time text used in save records. Writing shifts the moment
 * by the zone's offset and appends that offset; reading subtracts it again, so the text gives the
 * same moment even if the device has changed zone. The parser walks the text once with a shared
 * position, and anything malformed or out of range gives nothing.
 */
#include "core/save/save_time.h"

#include <fmt/format.h>
#include <charconv>

namespace cv {

std::string FormatSaveTime(SaveTime moment, const Zone& zone) {
    std::chrono::seconds offset = zone.OffsetAt(date::floor<std::chrono::microseconds>(moment));
    SaveTime local = moment + offset;
    // Rounding down, not towards zero, keeps the time within the day non-negative for moments
    // before 1970 too.
    auto day = date::floor<date::days>(local);
    date::year_month_day ymd{day};
    SaveTicks inDay = local - day;
    auto seconds = date::floor<std::chrono::seconds>(inDay);
    date::hh_mm_ss time{seconds};
    // The rest below a second in ticks, ten million to the second: 2500000 is padded to seven
    // digits and then trimmed to ".25".
    long long fraction = (inDay - seconds).count();
    long long offsetMinutes = offset.count() / 60;
    // The sign is taken before the split into hours and minutes, because -30 minutes has zero
    // hours and would lose it. An offset of -12600 seconds is -210 minutes and is written
    // "-03:30".
    char sign = offsetMinutes < 0 ? '-' : '+';
    if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
    // Up to seven fractional digits, trailing zeros left out (none at all on a whole second).
    std::string digits = fraction ? fmt::format(".{:07}", fraction) : "";
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", int(ymd.year()), unsigned(ymd.month()),
                       unsigned(ymd.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       digits, sign, offsetMinutes / 60, offsetMinutes % 60);
}

namespace {

// A moment that any zone's local time writes with a four-digit year, and so reads back: an offset of up
// to a day past either end of years 0 to 9999 would write a year that cannot be read, and the record
// holding it would be lost at the next start.
std::optional<SaveTime> Writable(SaveTime moment) {
    constexpr SaveTime kFirst = kLongAgo;
    constexpr SaveTime kLast{date::sys_days{date::year{9998} / 12 / 31}};
    // Both ends are themselves accepted.
    if (moment < kFirst || moment > kLast) return std::nullopt;
    return moment;
}

}  // namespace

std::optional<SaveTime> ParseSaveTime(std::string_view text, const Zone& zone) {
    size_t at = 0;
    // Reads exactly `length` digits and moves on; on failure the position stays. Signs and spaces
    // are refused because every character is checked first.
    auto number = [&](size_t length, int& out) {
        if (at + length > text.size()) return false;
        for (size_t i = at; i < at + length; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        std::from_chars(text.data() + at, text.data() + at + length, out);
        at += length;
        return true;
    };
    // Moves past the character when it matches and otherwise leaves the position alone, so it also
    // serves to test for optional parts.
    auto literal = [&](char c) {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!number(4, year) || !literal('-') || !number(2, month) || !literal('-') || !number(2, day) || !literal('T') ||
        !number(2, hour) || !literal(':') || !number(2, minute) || !literal(':') || !number(2, second))
        return std::nullopt;
    date::year_month_day ymd{date::year{year}, date::month{unsigned(month)}, date::day{unsigned(day)}};
    // ok() refuses days that the month lacks, such as 30 February; a leap second of 60 is refused
    // as well.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    int64_t fraction = 0;
    if (literal('.')) {
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // An eighth digit would be finer than a tick, so the text is refused rather than
            // rounded.
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[at++] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".25" gives 25 after two digits, and five more
        // factors of ten make 2500000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    auto local = date::local_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
                 std::chrono::seconds{second} + SaveTicks{fraction};
    if (at == text.size()) {
        // No offset: the device's local time.
        auto offset = zone.OffsetAt(zone.ToInstant(date::floor<std::chrono::microseconds>(local)));
        return Writable(SaveTime{local.time_since_epoch() - offset});
    }
    if (literal('Z')) {
        if (at != text.size()) return std::nullopt;
        return Writable(SaveTime{local.time_since_epoch()});
    }
    // Reading this character is within bounds, since the end of the text was handled above.
    int sign = text[at] == '-' ? -1 : 1;
    if (!literal('+') && !literal('-')) return std::nullopt;
    int offsetHours = 0, offsetMinutes = 0;
    if (!number(2, offsetHours) || !literal(':') || !number(2, offsetMinutes) || at != text.size() ||
        offsetMinutes > 59)
        return std::nullopt;
    // The sign covers hours and minutes together, so "-03:30" is -210 minutes, not -180 plus 30.
    std::chrono::minutes offset{sign * (offsetHours * 60 + offsetMinutes)};
    // Local time is ahead of UTC by the offset, so 12:00 with "+07:00" is 05:00 UTC.
    return Writable(SaveTime{local.time_since_epoch() - offset});
}

}  // namespace cv

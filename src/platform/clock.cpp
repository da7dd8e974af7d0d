/*
 * Converts between instants and local time, for a zone that is either a fixed offset or an entry
 * in the time zone database. A Zone settles which at construction, and both conversions branch on
 * whether zone_ is set.
 */
#include "platform/clock.h"

#include <date/tz.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"clock"};

// "+07:00", "-0330", "+7", with an optional "UTC" or "GMT" before it.
std::optional<std::chrono::seconds> ParseOffset(std::string_view text) {
    // A bare "UTC" is empty after this, so it yields no offset and is looked up by name instead.
    if (text.starts_with("UTC") || text.starts_with("GMT")) text.remove_prefix(3);
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    int sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
    std::string digits;
    for (char c : text) {
        if (c == ':') continue;
        if (c < '0' || c > '9') return std::nullopt;
        digits += c;
    }
    int hours = 0, minutes = 0;
    if (digits.size() <= 2) {
        // A sign with no digits makes stoi throw std::invalid_argument, the same type Zone's
        // constructor throws for an unknown name.
        hours = std::stoi(digits.empty() ? "x" : digits);
    } else if (digits.size() == 4) {
        hours = std::stoi(digits.substr(0, 2));
        minutes = std::stoi(digits.substr(2));
    } else {
        return std::nullopt;
    }
    if (hours > 14 || minutes > 59) return std::nullopt;
    // The sign covers the minutes too: "-0330" gives -(3 * 3600 + 30 * 60) = -12600 seconds.
    return std::chrono::seconds(sign * (hours * 3600 + minutes * 60));
}

}  // namespace

Zone::Zone(std::string_view name) : name_(name) {
    if (auto offset = ParseOffset(name)) {
        fixed_ = *offset;
        return;
    }
    try {
        zone_ = date::locate_zone(name);
    } catch (const std::exception& error) {
        throw std::invalid_argument(fmt::format("unknown time zone \"{}\"", name));
    }
}

std::chrono::seconds Zone::OffsetAt(Instant moment) const {
    if (!zone_) return fixed_;
    return zone_->get_info(date::floor<std::chrono::seconds>(moment)).offset;
}

Instant Zone::ToInstant(LocalTime local) const {
    // Local time is ahead of UTC by the offset, so 12:00 at +07:00 is 05:00 UTC.
    if (!zone_) return Instant{local.time_since_epoch() - fixed_};
    // A time that a clock change skips or repeats takes its earliest meaning.
    return zone_->to_sys(local, date::choose::earliest);
}

namespace {

Zone SystemZone() {
    try {
        const date::time_zone* zone = date::current_zone();
        return Zone(zone->name());
    } catch (const std::exception& error) {
        kLog.Warn("the system names no time zone ({}); using UTC", error.what());
        return Zone::Utc();
    }
}

}  // namespace

// The system zone is read once, at construction; Now does not depend on it.
SystemClock::SystemClock() : zone_(SystemZone()) {}

Instant SystemClock::Now() const {
    return date::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    std::istringstream in{std::string(text)};
    LocalTime result;
    in >> date::parse("%Y-%m-%dT%H:%M:%S", result);
    if (in.fail()) return std::nullopt;
    // Peeking past the last character sets eof, so trailing text such as a "Z" is refused.
    in.peek();
    if (!in.eof()) return std::nullopt;
    return result;
}

}  // namespace cv

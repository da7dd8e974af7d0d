/*
 * Turns seconds into a one-unit text and cuts long names for display, working on UTF-8 bytes: one
 * whose top two bits are 10 continues a character, the others start one.
 */
#include "events/bolt_rush/bolt_rush_texts.h"

#include <fmt/format.h>
#include <cmath>

namespace cv {

namespace {

// The byte length of the first `count` characters of UTF-8 text (all of it when shorter).
size_t PrefixBytes(std::string_view text, size_t count) {
    size_t bytes = 0;
    for (size_t seen = 0; bytes < text.size() && seen < count; ++seen) {
        // Steps over the first byte and then its continuation bytes; the size test stops at a
        // sequence cut off by the end of the text.
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
    }
    return bytes;
}

size_t Characters(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::string Whole(double value, std::string_view unit) {
    // std::round takes a half away from zero: 150 seconds is 2.5 minutes and shows as 3.
    return fmt::format("{:.0f}{}", std::round(value), unit);
}

}  // namespace

std::string BoltRushTexts::ToTime(float seconds) {
    if (seconds < 60) return Whole(seconds, " seccond");
    if (seconds < 3600) return Whole(seconds / 60.0, " minute");
    if (seconds < 86400) return Whole(seconds / 3600.0, " hour");
    return Whole(seconds / 86400.0, " day");
}

std::string BoltRushTexts::StartMessage(float sessionSeconds) {
    return "Compete with other players for " + ToTime(sessionSeconds) + "!\r\nCollect more Bolts to win!";
}

std::string BoltRushTexts::ShortName(std::string_view name) {
    // An 11-character name becomes 7 characters and three dots, so no result is longer than 10.
    if (Characters(name) <= 10) return std::string(name);
    return std::string(name.substr(0, PrefixBytes(name, 7))) + "...";
}

}  // namespace cv

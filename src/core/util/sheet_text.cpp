/*
 * Cuts table text into trimmed pieces and whole numbers without copying it: Trim and Split return
 * views into the caller's text, which must outlive them.
 */
#include "core/util/sheet_text.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace cv::sheet {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        size_t next = text.find(at, from);
        parts.push_back(text.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from));
        if (next == std::string_view::npos) return parts;
        // After a separator at the very end `from` equals the length, which substr accepts, so
        // "a," gives "a" and "".
        from = next + 1;
    }
}

int Integer(std::string_view text, std::string_view what, std::string_view fault) {
    text = Trim(text);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole trimmed text: " 42 " gives 42, while "4x", "+5" and the
    // overflowing "3000000000" throw.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("{} \"{}\" {}", what, text, fault));
    return value;
}

}  // namespace cv::sheet

/*
 * Picks one integer out of a comma-separated text, so that "18,48" with index 1 gives 48.
 */
#include "core/save/save_math.h"

#include <charconv>

namespace cv {

std::optional<int32_t> ListEntry(std::string_view list, int index) {
    if (index < 0) return std::nullopt;
    // Each pass drops one leading entry with its comma; running out of commas means the list is
    // too short.
    for (int at = 0; at < index; ++at) {
        size_t comma = list.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        list.remove_prefix(comma + 1);
    }
    list = list.substr(0, list.find(','));
    while (!list.empty() && (list.front() == ' ' || list.front() == '\t')) list.remove_prefix(1);
    while (!list.empty() && (list.back() == ' ' || list.back() == '\t' || list.back() == '\r')) list.remove_suffix(1);
    // std::from_chars does not accept a leading plus.
    if (!list.empty() && list.front() == '+') list.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(list.data(), list.data() + list.size(), value);
    // The end check refuses trailing text, such as "12x".
    if (list.empty() || error != std::errc{} || end != list.data() + list.size()) return std::nullopt;
    return value;
}

}  // namespace cv

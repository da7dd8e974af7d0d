#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace cv {

// A sum of counts that stops at the 32-bit limits instead of wrapping.
inline int32_t SaturatingAdd(int32_t value, int64_t by) {
    int64_t sum = int64_t(value) + by;
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Entry `index` of a comma-separated list of integers, such as a tuning value from the remote copy:
// nothing when the list is too short or the entry is not a whole number.
std::optional<int32_t> ListEntry(std::string_view list, int index);

}  // namespace cv

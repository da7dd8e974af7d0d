#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace cv {

// The one rule of a change to a row's sum, shared by every database: given the row's current raw JSON
// (none when the key holds nothing), the text to write, or none when nothing changes. A missing row
// becomes `create`; a row whose "score" is an integer gets old + amount, floored at 0; any other row
// (no score, a score that is not an integer, not JSON) is left as it is.
std::optional<std::string> ChangedScoreRow(const std::optional<std::string>& current, int64_t amount,
                                           const std::optional<std::string>& create);

}  // namespace cv

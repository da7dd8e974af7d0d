#include "services/leaderboard/score_change.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace cv {

std::optional<std::string> ChangedScoreRow(const std::optional<std::string>& current, int64_t amount,
                                           const std::optional<std::string>& create) {
    if (!current) return create;
    auto row = nlohmann::ordered_json::parse(*current, nullptr, false);
    if (!row.is_object()) return std::nullopt;
    auto score = row.find("score");
    if (score == row.end() || !score->is_number_integer()) return std::nullopt;
    // A row from the database may hold any integer: past the largest sum, the sum stays the largest.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t old = score->is_number_unsigned() && score->get<uint64_t>() > uint64_t(kMax) ? kMax : score->get<int64_t>();
    int64_t sum = 0;
    if (__builtin_add_overflow(old, amount, &sum)) sum = amount > 0 ? kMax : 0;
    *score = std::max<int64_t>(0, sum);
    return row.dump();
}

}  // namespace cv

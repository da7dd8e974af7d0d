#include "services/leaderboard/score_change.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace cv {

std::optional<std::string> ChangedScoreRow(const std::optional<std::string>& current, int64_t amount,
                                           const std::optional<std::string>& create) {
    if (!current) return create;
    auto row = nlohmann::ordered_json::parse(*current, nullptr, false);
    if (!row.is_object()) return std::nullopt;
    auto score = row.find("score");
    if (score == row.end() || !score->is_number_integer()) return std::nullopt;
    *score = std::max<int64_t>(0, score->get<int64_t>() + amount);
    return row.dump();
}

}  // namespace cv

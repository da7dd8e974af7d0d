/*
 * Builds leaderboard rows from separate fields or from stored JSON text, and compares two of them.
 * Parsing runs with exceptions off, so malformed text becomes a discarded value that fails the
 * object tests instead of throwing. Both builders read the avatar through the same helper. The
 * text fields and the score are required of stored text, while frame and avatar fall back to 0.
 */
#include "shop/leaderboard/leaderboard_row.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace cv {

namespace {

using Json = nlohmann::ordered_json;

std::optional<int32_t> Int32(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    int64_t n = value.get<int64_t>();
    // Tested as unsigned first, because the signed read wraps above the int64 range:
    // 18446744073709551615 would arrive in n as -1 and pass the test below.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(n);
}

// A discarded parse, a value that is no object, a missing key and a number outside 32 bits all end
// as 0, so a bad extra never costs the row.
int32_t AvaOf(const Json& extra) {
    if (!extra.is_object()) return 0;
    auto ava = extra.find("ava");
    if (ava == extra.end()) return 0;
    return Int32(*ava).value_or(0);
}

}  // namespace

LeaderboardRow MakeLeaderboardRow(std::string id, std::string name, std::string country, int32_t score,
                                  std::string_view extra) {
    LeaderboardRow row;
    row.id = std::move(id);
    row.name = std::move(name);
    row.country = std::move(country);
    row.score = score;
    if (!extra.empty()) row.extra.ava = AvaOf(Json::parse(extra, nullptr, false));
    return row;
}

std::optional<LeaderboardRow> ParseLeaderboardRow(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    // Gives a pointer into json's own string, valid while json lives; null stands for a missing
    // key as well as for a value that is not text.
    auto textOf = [&](const char* key) -> const std::string* {
        auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    };
    const std::string* id = textOf("id");
    const std::string* name = textOf("name");
    const std::string* country = textOf("country");
    auto score = json.find("score");
    if (!id || !name || !country || score == json.end()) return std::nullopt;
    std::optional<int32_t> points = Int32(*score);
    if (!points) return std::nullopt;
    // Passing no extra skips a second parse; ava is read below from the object already at hand.
    LeaderboardRow row = MakeLeaderboardRow(*id, *name, *country, *points, {});
    if (auto frame = json.find("frame"); frame != json.end()) row.frame = Int32(*frame).value_or(0);
    if (auto extra = json.find("extra"); extra != json.end()) row.extra.ava = AvaOf(*extra);
    return row;
}

bool SameRow(const LeaderboardRow& a, const LeaderboardRow& b) {
    return a.id == b.id && a.name == b.name && a.country == b.country && a.score == b.score && a.frame == b.frame &&
           a.extra.ava == b.extra.ava;
}

}  // namespace cv

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cv {

// One row of a leaderboard list, in the player record's stored form: {"id", "name", "country", "score",
// "frame", "extra": {"ava"}} in that order. Player rows carry the player's level as score and avatar as
// ava; country rows carry the country as id, name and country, the sum of its players' levels, and ava 0.
struct LeaderboardRow {
    std::string id;
    std::string name;
    std::string country;
    int32_t score = 0;
    int32_t frame = 0;
    int32_t ava = 0;

    // The row constructor of the lists: `extra` is the JSON text of {"ava": n}; empty or unreadable
    // means ava 0. `frame` is always 0 in a list.
    static LeaderboardRow Make(std::string id, std::string name, std::string country, int32_t score,
                               std::string_view extra);

    std::string Json() const;
    // The JSON text of `extra` alone, {"ava":n}.
    std::string ExtraJson() const;
    bool operator==(const LeaderboardRow&) const = default;
};

// A row read back from a list or the save. Anything that is not an object with text id, name and
// country and an integer score (within 32 bits) is no row: such rows are skipped, never guessed at.
// A missing frame or extra reads as 0.
std::optional<LeaderboardRow> ParseLeaderboardRow(std::string_view json);

}  // namespace cv

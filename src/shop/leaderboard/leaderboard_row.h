#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shop/profile/lb_user_info.h"

namespace cv {

// A row of a leaderboard list is a player record, stored in the record's own form: {"id", "name",
// "country", "score", "frame", "extra": {"ava"}} in that order. Player rows carry the player's level as
// score and avatar as ava; country rows carry the country as id, name and country, the sum of its
// players' levels, and ava 0.
using LeaderboardRow = LB_UserInfo;

// The row constructor of the lists: `extra` is the JSON text of {"ava": n}; empty or unreadable means
// ava 0 (a row is never refused for it). `frame` is always 0 in a list.
LeaderboardRow MakeLeaderboardRow(std::string id, std::string name, std::string country, int32_t score,
                                  std::string_view extra);

// A row read back from a list or the save. Anything that is not an object with text id, name and
// country and an integer score (within 32 bits) is no row: such rows are skipped, never guessed at.
// A missing frame or extra reads as 0.
std::optional<LeaderboardRow> ParseLeaderboardRow(std::string_view json);

bool SameRow(const LeaderboardRow& a, const LeaderboardRow& b);

}  // namespace cv

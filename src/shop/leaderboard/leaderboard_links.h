#pragma once
#include <functional>
#include <optional>
#include <string>

#include "shop/leaderboard/leaderboard_row.h"

namespace cv {

class World;

// What the leaderboard reaches of the player's profile, connected by app/ (per run). Unconnected, the
// player is the record saved under "UserInfoData" (none before the profile first saves one), saving
// does nothing more, and rows show the layout's own pictures.
struct LeaderboardLinks {
    // The local player's record, its score floored at 0; none when there is no record.
    std::function<std::optional<LeaderboardRow>()> player;
    // Writes the player's record to the save, so that the id published is the one kept.
    std::function<void()> saveUserInfo;
    // Sprite names of an avatar id, a country's flag and a frame id; empty for none.
    std::function<std::string(int)> avatarSprite;
    std::function<std::string(const std::string&)> flagSprite;
    std::function<std::string(int)> frameSprite;

    static constexpr std::string_view kUserInfoKey = "UserInfoData";

    static LeaderboardLinks& Of(World& world);
    static LeaderboardLinks& Current();

    // Through the links, or from the save when unconnected.
    std::optional<LeaderboardRow> Player() const;
    void SaveUserInfo() const;
};

}  // namespace cv

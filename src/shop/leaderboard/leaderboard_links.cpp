/*
 * Finds the leaderboard hooks kept with a world and works out the player's row through them.
 */
#include "shop/leaderboard/leaderboard_links.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "services/service_links.h"

namespace cv {

LeaderboardLinks& LeaderboardLinks::Of(World& world) {
    return world.Statics<LeaderboardLinks>();
}

LeaderboardLinks& LeaderboardLinks::Current() {
    return Of(World::Current());
}

std::optional<LeaderboardRow> LeaderboardLinks::Player() const {
    std::optional<LeaderboardRow> record;
    // A hook that is set decides alone: when it gives no row, the saved record is not tried.
    if (player) {
        record = player();
    } else if (Links().preferences) {
        Preferences& preferences = *Links().preferences;
        if (preferences.HasKey(kUserInfoKey)) record = ParseLeaderboardRow(preferences.GetString(kUserInfoKey));
    }
    // Whatever the source, a negative score is raised to 0.
    if (record) record->score = std::max(0, record->score);
    return record;
}

void LeaderboardLinks::SaveUserInfo() const {
    if (saveUserInfo) saveUserInfo();
}

}  // namespace cv

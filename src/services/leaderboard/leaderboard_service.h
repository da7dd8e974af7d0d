#pragma once
#include <memory>
#include <string_view>

#include "services/leaderboard/leaderboard_database.h"

namespace cv {

// The setting that moves the leaderboards to a hosted database ("https://..."); empty as shipped, when
// they live in a file beside the save. The hosted database's token is read only from the environment
// variable kLeaderboardTokenVariable, so it is never written into a settings file.
inline constexpr std::string_view kLeaderboardUrlSetting = "leaderboard_url";
inline constexpr std::string_view kLeaderboardTokenVariable = "CINDERVALE_LEADERBOARD_TOKEN";

// This run's database, made on first use from the settings; it takes the run's database mode at each
// call, so the driver and tests can make it fail or hang.
LeaderboardDatabase& LeaderboardStore();
// Puts a database in place for this run (tests).
void UseLeaderboardStore(std::unique_ptr<LeaderboardDatabase> database);

}  // namespace cv

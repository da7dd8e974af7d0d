/*
 * Chooses the leaderboard database and keeps one in the current World's statics. The first use
 * builds it from the settings, as a hosted store when the URL is a web address and as a local file
 * otherwise, unless one was installed beforehand.
 */
#include "services/leaderboard/leaderboard_service.h"

#include <utility>

#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/leaderboard/local_leaderboard_database.h"
#include "services/leaderboard/rest_leaderboard_database.h"
#include "services/service_links.h"

namespace cv {

namespace {

constexpr LogTag kLog{"leaderboard"};

struct LeaderboardSlot {
    std::unique_ptr<LeaderboardDatabase> database;
};

std::unique_ptr<LeaderboardDatabase> MakeStore() {
    ServiceLinks& links = Links();
    std::string url = links.settings ? links.settings->GetString(kLeaderboardUrlSetting) : std::string();
    // Searching backwards from position 0 can match only at the start, so this is a case-sensitive
    // prefix test.
    if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
        std::string token;
        for (const auto& [name, value] : ProcessEnvironment())
            if (name == kLeaderboardTokenVariable) token = value;
        kLog.Info("the leaderboards are hosted ({} token)", token.empty() ? "without a" : "with a");
        return std::make_unique<RestLeaderboardDatabase>(std::move(url), std::move(token));
    }
    if (!url.empty()) kLog.Warn("the leaderboard URL is neither http nor https; using the local file");
    std::filesystem::path folder = links.preferences ? links.preferences->File().parent_path() : links.stateFolder;
    return std::make_unique<LocalLeaderboardDatabase>(folder / LocalLeaderboardDatabase::kFileName);
}

}  // namespace

LeaderboardDatabase& LeaderboardStore() {
    auto& slot = World::Current().Statics<LeaderboardSlot>();
    if (!slot.database) slot.database = MakeStore();
    // Set on each call, so a changed mode reaches an existing store, and applies to requests
    // submitted from then on.
    slot.database->mode = Links().modes.database;
    return *slot.database;
}

// The previous store is destroyed along with its undelivered callbacks, and references to it end.
// Passing null makes the next LeaderboardStore call build one afresh.
void UseLeaderboardStore(std::unique_ptr<LeaderboardDatabase> database) {
    World::Current().Statics<LeaderboardSlot>().database = std::move(database);
}

}  // namespace cv

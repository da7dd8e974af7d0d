#include "shop/leaderboard/leaderboard_sync.h"

#include "platform/log.h"
#include "shop/leaderboard/leaderboard_links.h"

namespace cv {

namespace {

constexpr LogTag kLog{"leaderboard"};

}  // namespace

LeaderboardRow LeaderboardSync::CountryRow(const std::string& country, int32_t score) {
    return MakeLeaderboardRow(country, country, country, score, {});
}

Routine LeaderboardSync::Fetch(Leaderboard* list) {
    list->FetchLeaderBoard();
    co_await Until([list] {
        list->Pump();
        return list->STATUS() != LB_Status::Fetching;
    });
}

Routine LeaderboardSync::ReadOwnRow(std::string id) {
    readDone_ = false;
    level_.ReadUser(id, [this](bool ok, std::optional<std::string> json) {
        readDone_ = true;
        readOk_ = ok;
        readJson_ = std::move(json);
    });
    co_await Until([this] {
        level_.Pump();
        return readDone_;
    });
}

Routine LeaderboardSync::Run(LeaderboardRow player) {
    outcome = Outcome::Running;
    // The id published must be the one kept, or every start would leave another row for one player.
    LeaderboardLinks::Current().SaveUserInfo();
    co_await Fetch(&level_);
    if (!level_.IsReady()) {
        outcome = Outcome::Failed;
        co_return;
    }
    co_await Fetch(&country_);
    if (!country_.IsReady()) {
        outcome = Outcome::Failed;
        co_return;
    }
    std::optional<std::string> stored;
    if (auto child = level_.GetDataWihUserID(player.id)) {
        stored = child->json;
    } else {
        // Beyond the best 50 the snapshot cannot tell a known player from a new one: ask for the row.
        co_await ReadOwnRow(player.id);
        if (!readOk_) {
            outcome = Outcome::Failed;
            co_return;
        }
        stored = readJson_;
    }
    Publish(player, stored);
    co_await Fetch(&level_);
    co_await Fetch(&country_);
    outcome = level_.IsReady() && country_.IsReady() ? Outcome::Done : Outcome::Failed;
}

void LeaderboardSync::Publish(const LeaderboardRow& player, const std::optional<std::string>& stored) {
    std::string extra = WriteExtra(player.extra);
    if (!stored) {
        level_.AddNewUser(player.id, player.name, player.country, player.score, extra);
        country_.AddScoreOrCreate(player.country, player.score, CountryRow(player.country, player.score));
        return;
    }
    std::optional<LeaderboardRow> row = ParseLeaderboardRow(*stored);
    if (!row) {
        // What the list holds is no row; how much of it was counted is unknown, so the sums stay and the
        // row is written afresh.
        kLog.Warn("the player's stored row does not read as a row; it is written again");
        level_.AddNewUser(player.id, player.name, player.country, player.score, extra);
        return;
    }
    if (row->country != player.country) {
        country_.AddScoreOrCreate(player.country, player.score, CountryRow(player.country, player.score));
        country_.UpdateAddScoreAsync(row->country, -static_cast<int64_t>(row->score));
    } else if (row->score != player.score) {
        country_.UpdateAddScoreAsync(player.country, static_cast<int64_t>(player.score) - row->score);
    }
    level_.UpdateUser(player.id, player.name, player.country, player.score, extra);
}

}  // namespace cv

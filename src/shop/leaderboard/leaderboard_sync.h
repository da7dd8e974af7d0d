#pragma once
#include <optional>
#include <string>

#include "engine/anim/routine.h"
#include "shop/leaderboard/leaderboard.h"
#include "shop/leaderboard/leaderboard_row.h"

namespace cv {

// Publishes the player's row and keeps the country sums right, then reads both lists again. A known
// player's level is never counted into a country twice: the player's row is read by key when it is not
// among the best 50. Sums change only by atomic additions (a country's first row is made in the same
// step), and the requests run in order, so the refetch shows the writes. A failed fetch or read stops
// the sync there.
class LeaderboardSync {
public:
    enum class Outcome { Running, Done, Failed };

    LeaderboardSync(Leaderboard& level, Leaderboard& country) : level_(level), country_(country) {}

    Outcome outcome = Outcome::Running;

    // The whole sync for this record (score already floored at 0); the record is saved before anything
    // is sent.
    Routine Run(LeaderboardRow player);

    // The row a country gets when its first player arrives.
    static LeaderboardRow CountryRow(const std::string& country, int32_t score);

    // A fetch and its wait, tested once a frame, until the list is ready or has failed.
    static Routine Fetch(Leaderboard* list);

private:
    Routine ReadOwnRow(std::string id);
    void Publish(const LeaderboardRow& player, const std::optional<std::string>& stored);

    Leaderboard& level_;
    Leaderboard& country_;
    bool readDone_ = false;
    bool readOk_ = false;
    std::optional<std::string> readJson_;
};

}  // namespace cv

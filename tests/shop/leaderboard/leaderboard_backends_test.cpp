// The same cases against the local file and against a hosted database on loopback.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "leaderboard_fixture.h"
#include "shop/leaderboard/leaderboard_links.h"

namespace cv::test {
namespace {

using Outcome = LeaderboardSync::Outcome;

// gtest builds a new bench for each case and each Backend value, so no run sees rows left by
// another.
struct Backends : ::testing::TestWithParam<Backend> {
    LeaderboardBench bench{GetParam()};
};

TEST_P(Backends, TwoPlayersCountIntoTheirCountryOnceAndMoveTheirLevelsWithThem) {
    // The record is saved before the first request, so the id published is the one kept.
    int saves = 0;
    LeaderboardLinks::Of(bench.world).saveUserInfo = [&] {
        // Sync settles the database before it returns, so no request of an earlier sync can still
        // be waiting here, and the 0 speaks for the current sync alone.
        EXPECT_EQ(bench.db->Pending(), 0u);
        ++saves;
    };
    ASSERT_EQ(bench.Sync(Player("USER_0001", "VIETNAM", 10, 3)), Outcome::Done);
    ASSERT_EQ(bench.Sync(Player("USER_0002", "VIETNAM", 5)), Outcome::Done);
    EXPECT_EQ(bench.Score("Country", "VIETNAM"), 15);
    EXPECT_EQ(saves, 2);

    // Opening again at the same level changes no sum; a won level adds only the difference.
    ASSERT_EQ(bench.Sync(Player("USER_0001", "VIETNAM", 10, 3)), Outcome::Done);
    EXPECT_EQ(bench.Score("Country", "VIETNAM"), 15);
    // Only the gain is added: 15 + (12 - 10) = 17.
    ASSERT_EQ(bench.Sync(Player("USER_0001", "VIETNAM", 12, 3)), Outcome::Done);
    EXPECT_EQ(bench.Score("Country", "VIETNAM"), 17);

    // Moving takes the stored level out of the old country and puts the current one into the new,
    // whether the new one's row exists or is made.
    ASSERT_EQ(bench.Sync(Player("USER_0001", "JAPAN", 13, 3)), Outcome::Done);
    // 17 - 12 = 5: the level stored by the last sync leaves Vietnam, not the 13 the player has
    // now.
    EXPECT_EQ(bench.Score("Country", "VIETNAM"), 5);
    EXPECT_EQ(bench.Score("Country", "JAPAN"), 13);
    ASSERT_EQ(bench.Sync(Player("USER_0002", "JAPAN", 6)), Outcome::Done);
    // 5 - 5 leaves 0, and the emptied country keeps its row, since Score would give -1 for a
    // missing one. Japan already has a row this time, so 13 + 6 = 19.
    EXPECT_EQ(bench.Score("Country", "VIETNAM"), 0);
    EXPECT_EQ(bench.Score("Country", "JAPAN"), 19);

    Leaderboard level("Level", bench.db.get());
    level.FetchData();
    ASSERT_TRUE(bench.PumpUntil(*bench.db, [&] { return level.IsReady(); }));
    auto rows = level.GetData(50);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_TRUE(SameRow((*rows)[0].row, Row("USER_0001", "Name of USER_0001", "JAPAN", 13, 0, 3)));
    EXPECT_EQ((*rows)[1].key, "USER_0002");
    // Ranks count from 0, so 1 is second place: 6 points behind 13.
    EXPECT_EQ(level.GetRank("USER_0002"), 1);
    // The country row is the country as id, name and country, with ava 0 and frame 0.
    auto japan = ParseLeaderboardRow(bench.Row("Country", "JAPAN").value_or(""));
    ASSERT_TRUE(japan);
    EXPECT_TRUE(SameRow(*japan, Row("JAPAN", "JAPAN", "JAPAN", 19, 0, 0)));
}

TEST_P(Backends, APlayerBeyondTheBest50IsStillKnown) {
    // Scores run from 500 to 559, so the best 50 are TOP_59 down to TOP_10 and a player at level 3
    // or 4 cannot appear in a fetched top list.
    for (int i = 0; i < 60; ++i) {
        std::string id = "TOP_" + std::to_string(i);
        bench.db->Write("Level", id, WriteUserInfo(MakeLeaderboardRow(id, id, "FRANCE", 500 + i, "")));
    }
    // None of the rows above belongs to Vietnam, so whatever comes on top of 1000 was added by the
    // syncs below. They give 1003, no change, then 1004; a sync that took a player outside the top
    // 50 for a new one would add the whole level each time and end at 1010.
    bench.db->Write("Country", "VIETNAM", WriteUserInfo(LeaderboardSync::CountryRow("VIETNAM", 1000)));
    bench.Settle();

    ASSERT_EQ(bench.Sync(Player("USER_LOW", "VIETNAM", 3)), Outcome::Done);
    EXPECT_EQ(bench.Score("Country", "VIETNAM"), 1003);
    ASSERT_EQ(bench.Sync(Player("USER_LOW", "VIETNAM", 3)), Outcome::Done);
    ASSERT_EQ(bench.Sync(Player("USER_LOW", "VIETNAM", 4)), Outcome::Done);
    EXPECT_EQ(bench.Score("Country", "VIETNAM"), 1004);

    Leaderboard level("Level", bench.db.get());
    level.FetchData();
    ASSERT_TRUE(bench.PumpUntil(*bench.db, [&] { return level.IsReady(); }));
    EXPECT_EQ(level.data->size(), 50u);
    EXPECT_FALSE(level.IsExistUser("USER_LOW"));
    EXPECT_EQ(level.GetDataAtIndex(0)->key, "TOP_59");
    // Index 49 is the last of the 50 fetched: 559 - 49 = 510, the score of TOP_10.
    EXPECT_EQ(level.GetDataAtIndex(49)->key, "TOP_10");
}

TEST_P(Backends, AFailedOrHungDatabaseEndsTheSyncWithoutWritingAndNoCallWaits) {
    bench.db->mode = ServiceMode::Fail;
    Leaderboard level("Level", bench.db.get());
    level.FetchData();
    // Never inside the call: the failure is told at the next pump.
    EXPECT_EQ(level.STATUS(), LB_Status::Fetching);
    // This one pump delivers the failure; until then the list has to look as if the fetch were
    // still running.
    bench.db->Pump();
    EXPECT_EQ(level.STATUS(), LB_Status::Failed);
    EXPECT_FALSE(level.data);
    EXPECT_EQ(bench.Sync(Player("USER_0001", "VIETNAM", 10)), Outcome::Failed);

    bench.db->mode = ServiceMode::Hang;
    level.FetchData();
    // Half a second of frames with a pump in each: a hung request neither blocks a frame nor ends
    // by itself, so it still counts as pending.
    for (int i = 0; i < 30; ++i) bench.world.Step(1.0 / 60), bench.db->Pump();
    EXPECT_EQ(level.STATUS(), LB_Status::Fetching);
    EXPECT_EQ(bench.db->Pending(), 1u);

    // The checks read through the same database, so it has to answer again before a -1 can stand
    // for a row that was never written.
    bench.db->mode = ServiceMode::Ok;
    EXPECT_EQ(bench.Score("Level", "USER_0001"), -1);
    EXPECT_EQ(bench.Score("Country", "VIETNAM"), -1);
}

TEST_P(Backends, RowsThatDoNotReadAreSkippedAndSumsNeverGoBelowZero) {
    bench.WriteRaw("Level", "good", WriteUserInfo(MakeLeaderboardRow("good", "Good", "CHILE", 7, R"({"ava":2})")));
    // Each text is valid JSON, so it can be stored, but breaks one condition of a row: not an
    // object, an array, a numeric id, a score as text, a fraction, a score beyond the int range,
    // no score at all. The position gives the key, so the text score "12" has to stay fourth to be
    // the "bad3" used below.
    const char* bad[] = {
        R"("just a text")",
        R"([1, 2, 3])",
        R"({"id": 4, "name": "n", "country": "C", "score": 9})",
        R"({"id": "x", "name": "n", "country": "C", "score": "12"})",
        R"({"id": "x", "name": "n", "country": "C", "score": 1.5})",
        R"({"id": "x", "name": "n", "country": "C", "score": 99999999999})",
        R"({"id": "x", "name": "n", "country": "C"})",
    };
    for (size_t i = 0; i < std::size(bad); ++i) bench.WriteRaw("Level", "bad" + std::to_string(i), bad[i]);
    // Not JSON at all is refused before it is stored.
    bool refused = false;
    // The callback runs during Settle, which therefore has to come before the flag is read.
    bench.db->Write("Level", "broken", "{not json", [&](DatabaseReply reply) { refused = !reply.ok; });
    bench.Settle();
    EXPECT_TRUE(refused);

    Leaderboard level("Level", bench.db.get());
    level.FetchData();
    ASSERT_TRUE(bench.PumpUntil(*bench.db, [&] { return level.IsReady(); }));
    ASSERT_EQ(level.data->size(), 1u);
    EXPECT_EQ(level.data->front().row.extra.ava, 2);

    // A score that is not an integer is left alone; a sum that would fall below 0 is 0.
    level.UpdateAddScoreAsync("bad3", 5);
    // 7 - 100 would be -93 and is stored as 0.
    level.UpdateAddScoreAsync("good", -100);
    // Adding to a key without a row makes no row, so the score reads -1 afterwards.
    level.UpdateAddScoreAsync("nobody", 5);
    bench.Settle();
    // The row is parsed here because Score would give only -2 for a text score and could not show
    // that it is still "12".
    EXPECT_EQ(nlohmann::json::parse(*bench.Row("Level", "bad3"))["score"], "12");
    EXPECT_EQ(bench.Score("Level", "good"), 0);
    EXPECT_EQ(bench.Score("Level", "nobody"), -1);
}

TEST_P(Backends, HostileKeysAndNamesStayWhatTheyAre) {
    // The keys hold what a path, a query string, an SQL text or an escape sequence would give a
    // meaning to, and one has characters of several bytes.
    const std::string keys[] = {
        "../Country/VIETNAM", "a.b$c#d[e]f", "x/y", "'; DROP TABLE rows; --", "~7E%2F?auth=x&y", "tên người chơi",
    };
    ASSERT_EQ(bench.Sync(Player("USER_0001", "VIETNAM", 10)), Outcome::Done);
    for (const std::string& key : keys) {
        // The country is itself the key of a row in the Country list, so the markup text passes
        // through the key handling there as well.
        LeaderboardRow player = Player(key, "<color=red>BOSS</color>", 1);
        player.name = "<color=#ff0000>Admin</color>\"\\";
        ASSERT_EQ(bench.Sync(player), Outcome::Done) << key;
    }
    Leaderboard level("Level", bench.db.get());
    level.FetchData();
    ASSERT_TRUE(bench.PumpUntil(*bench.db, [&] { return level.IsReady(); }));
    // Six odd keys and USER_0001 make seven rows; two keys that ended up as one would leave fewer.
    EXPECT_EQ(level.data->size(), std::size(keys) + 1);
    for (const std::string& key : keys) {
        auto child = level.GetDataWihUserID(key);
        ASSERT_TRUE(child) << key;
        EXPECT_EQ(child->row.id, key);
        EXPECT_EQ(child->row.name, "<color=#ff0000>Admin</color>\"\\");
    }
    // No key reached another row or list: Vietnam holds its one player, the odd country its six.
    EXPECT_EQ(bench.Score("Country", "VIETNAM"), 10);
    // Each of the six players adds level 1.
    EXPECT_EQ(bench.Score("Country", "<color=red>BOSS</color>"), static_cast<int>(std::size(keys)));
    // Only the hosted backend has a server; with the local file the pointer is null.
    if (bench.server) EXPECT_EQ(bench.server->Refused(), 0);
}

TEST_P(Backends, TwoDevicesAddingToOneSumAtOnceLoseNothing) {
    // Open gives a second database over the same file or the same server, so the two share their
    // rows as two devices would.
    std::unique_ptr<LeaderboardDatabase> other = bench.Open(GetParam());
    LeaderboardRow create = LeaderboardSync::CountryRow("PERU", 1);
    constexpr int kEach = 15;
    for (int i = 0; i < kEach; ++i) {
        // The last argument is the row to make if there is none yet. Its score equals the amount
        // added, so the sum is the same whichever device gets there first.
        bench.db->AddToScore("Country", "PERU", 1, WriteUserInfo(create));
        other->AddToScore("Country", "PERU", 2, WriteUserInfo(LeaderboardSync::CountryRow("PERU", 2)));
    }
    // Both devices' requests run at the same time, each on its own connection to the database.
    std::thread device([&] { other->Drain(); });
    bench.db->Drain();
    // The join comes before the pumps, so `other` is never used by two threads at once and its
    // replies are delivered on the test's thread.
    device.join();
    bench.db->Pump();
    other->Pump();
    // 15 * 1 + 15 * 2 = 45; an add that overwrote another would leave less.
    EXPECT_EQ(bench.Score("Country", "PERU"), kEach * 3);
}

// BackendName ends the test names in LocalFile or Hosted, so a failure shows which database it
// came from.
INSTANTIATE_TEST_SUITE_P(Leaderboard, Backends, ::testing::Values(Backend::Local, Backend::Hosted), BackendName);

// What only the hosted database has: the network's delays and errors, the token, the ETags.
struct Hosted : ::testing::Test {
    LeaderboardBench bench{Backend::Hosted};
};

TEST_F(Hosted, ASlowReplyKeepsTheListFetchingAndAnErrorFailsIt) {
    // The delay is far longer than the single pump below takes to come, so the list is surely
    // still waiting then.
    bench.server->delayMs = 300;
    Leaderboard level("Level", bench.db.get());
    level.FetchData();
    bench.db->Pump();
    EXPECT_EQ(level.STATUS(), LB_Status::Fetching);
    // A second fetch while one runs starts nothing more.
    level.FetchData();
    ASSERT_TRUE(bench.PumpUntil(*bench.db, [&] { return level.STATUS() != LB_Status::Fetching; }));
    EXPECT_TRUE(level.IsReady());
    EXPECT_EQ(bench.server->Requests(), 1);

    bench.server->delayMs = 0;
    bench.server->failing = true;
    level.FetchData();
    // FetchData sets the status back to Fetching before it returns, so this wait cannot end on the
    // Ready left by the first fetch.
    ASSERT_TRUE(bench.PumpUntil(*bench.db, [&] { return level.STATUS() != LB_Status::Fetching; }));
    EXPECT_EQ(level.STATUS(), LB_Status::Failed);
    EXPECT_EQ(bench.Sync(Player("USER_0001", "VIETNAM", 10)), LeaderboardSync::Outcome::Failed);
}

TEST_F(Hosted, AChangeByAnotherDeviceBetweenReadAndWriteIsRedoneNotLost) {
    bench.db->Write("Country", "PERU", WriteUserInfo(LeaderboardSync::CountryRow("PERU", 10)));
    bench.Settle();
    // The hook changes the row after the client has read 10 and before its write arrives. Writing
    // 10 + 5 = 15 would wipe out the other device's 40; the conflict makes the client read again
    // and store 40 + 5 = 45.
    bench.server->beforeConditionalPut = [](nlohmann::json& lists) { lists["Country"]["PERU"]["score"] = 40; };
    // The row exists, so no row to create is given.
    bench.db->AddToScore("Country", "PERU", 5, std::nullopt);
    bench.Settle();
    EXPECT_EQ(bench.server->Conflicts(), 1);
    EXPECT_EQ(bench.Score("Country", "PERU"), 45);
}

TEST_F(Hosted, TheTokenIsSentButNeverLogged) {
    LogCapture log;
    bench.server->failing = true;
    Leaderboard level("Level", bench.db.get());
    level.FetchData();
    ASSERT_TRUE(bench.PumpUntil(*bench.db, [&] { return level.STATUS() != LB_Status::Fetching; }));
    // The server works again, so the next failure can come only from the wrong token.
    bench.server->failing = false;

    RestLeaderboardDatabase wrong(bench.server->Url(), "not-the-token");
    Leaderboard refused("Level", &wrong);
    refused.FetchData();
    ASSERT_TRUE(bench.PumpUntil(wrong, [&] { return refused.STATUS() != LB_Status::Fetching; }));
    EXPECT_EQ(refused.STATUS(), LB_Status::Failed);
    // Finding the 401 shows that the capture does hold the database's messages; without that, the
    // two searches for a token would pass on an empty log.
    EXPECT_NE(log.Text().find("answered 401"), std::string::npos) << log.Text();
    EXPECT_EQ(log.Text().find(LeaderboardBench::kToken), std::string::npos);
    EXPECT_EQ(log.Text().find("not-the-token"), std::string::npos);
}

}  // namespace
}  // namespace cv::test

// The list wrapper's reading of a snapshot, the rank labels, the rows as read back, and the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "../../platform/test_support.h"
#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "leaderboard_fixture.h"
#include "platform/clock.h"
#include "platform/notices.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "services/leaderboard/database_key.h"
#include "services/leaderboard/local_leaderboard_database.h"
#include "services/service_links.h"
#include "shop/leaderboard/leaderboard.h"
#include "shop/leaderboard/leaderboard_links.h"
#include "shop/leaderboard/profile_lb.h"

namespace cv::test {
namespace {

// The cases sit on both sides of the outer edges: level 20 is still 5000+ and 21 is 4000+, level
// 300 is 100+ and everything tried above it is 50+.
TEST(ProfileLB, ARankOutsideTheFetchedRowsIsALabelByLevel) {
    struct Case {
        int level;
        const char* label;
    } cases[] = {{0, "5000+"},   {20, "5000+"},  {21, "4000+"}, {35, "4000+"}, {50, "4000+"}, {100, "3000+"},
                 {150, "2000+"}, {200, "1000+"}, {250, "500+"}, {300, "100+"}, {301, "50+"},  {5000, "50+"}};
    for (const Case& c : cases) EXPECT_EQ(ProfileLB::HandleRankMileStone(c.level), c.label) << c.level;
}

TEST(ProfileLB, ALongNameIsCutBetweenCharactersAndAShortOneKept) {
    // 44 characters, under the limit of 48, so nothing is cut.
    EXPECT_EQ(ProfileLB::ShownName("SOUTH GEORGIA AND THE SOUTH SANDWICH ISLANDS"),
              "SOUTH GEORGIA AND THE SOUTH SANDWICH ISLANDS");
    std::string vietnamese;
    for (int i = 0; i < 30; ++i) vietnamese += "\u1ec7\u00e2";  // two bytes and three bytes
    std::string shown = ProfileLB::ShownName(vietnamese);
    std::string expected;
    // 48 characters are 24 of these pairs, 120 bytes in UTF-8. A limit counted in bytes would stop
    // far earlier and could split a character.
    for (int i = 0; i < 24; ++i) expected += "\u1ec7\u00e2";
    EXPECT_EQ(shown, expected + "\u2026");
    EXPECT_EQ(ProfileLB::ShownName(std::string(48, 'x')), std::string(48, 'x'));
    // The ellipsis comes on top of the 48 characters kept, so a name of 49 is shown as 49
    // characters, the last one replaced.
    EXPECT_EQ(ProfileLB::ShownName(std::string(49, 'x')), std::string(48, 'x') + "\u2026");
}

// A list of `count` rows scored 10, 20, ... with keys k1, k2, ..., fetched from a local file.
struct Snapshot : ::testing::Test {
    // The order matters: the database opens a file in the folder, and the list keeps a pointer to
    // the database.
    TempFolder folder;
    LocalLeaderboardDatabase db{folder / "leaderboard.db"};
    Leaderboard list{"Level", &db};

    // Higher numbers score higher, so after Fill(5) k5 has rank 0 and k1 rank 4. The writes are
    // not awaited one by one: the fetch is asked for after them, and Drain waits for them all. A
    // failing ASSERT here leaves only Fill, not the test that called it.
    void Fill(int count) {
        for (int i = 1; i <= count; ++i) {
            std::string key = "k" + std::to_string(i);
            db.Write("Level", key, WriteUserInfo(MakeLeaderboardRow(key, key, "CHILE", i * 10, "")));
        }
        list.FetchData();
        db.Drain();
        db.Pump();
        ASSERT_TRUE(list.IsReady());
    }
};

TEST_F(Snapshot, IsReadInDescendingOrderWithRanksFromZero) {
    // Before the first fetch there is no snapshot, which gives an empty result and not an empty
    // list.
    EXPECT_FALSE(list.GetData());
    EXPECT_EQ(list.GetRank("k1"), -1);
    Fill(5);
    // -1 asks for all rows.
    auto all = list.GetData(-1);
    ASSERT_EQ(all->size(), 5u);
    EXPECT_EQ(all->front().key, "k5");
    EXPECT_EQ(list.GetData(50)->size(), 5u);  // a limit over the count gives all
    // At most two rows after skipping one: k5 is passed over, leaving k4 and k3.
    auto page = list.GetData(2, 1);
    ASSERT_EQ(page->size(), 2u);
    EXPECT_EQ((*page)[0].key, "k4");
    EXPECT_EQ((*page)[1].key, "k3");
    EXPECT_EQ(list.GetRank("k5"), 0);
    EXPECT_EQ(list.GetRank("k1"), 4);
    EXPECT_EQ(list.GetRank("nobody"), -1);
    EXPECT_EQ(list.GetDataAtIndex(0, true)->key, "k5");
    // The flag picks the end to count from: true starts at the best row, false at the lowest.
    EXPECT_EQ(list.GetDataAtIndex(0, false)->key, "k1");
    EXPECT_FALSE(list.GetDataAtIndex(-1));
    // With five rows the last valid index is 4.
    EXPECT_FALSE(list.GetDataAtIndex(5));
    EXPECT_EQ(list.GetDataWihUserID("k3")->row.score, 30);

    // A fetch clears the snapshot until its answer is stored; Clear drops an answer under way.
    list.FetchData();
    EXPECT_FALSE(list.IsReady());
    // Clear has to come before the pump, while the answer is still undelivered. The pump then must
    // neither fill the list nor change its status.
    list.Clear();
    db.Pump();
    EXPECT_EQ(list.STATUS(), LB_Status::Failed);
    EXPECT_FALSE(list.data);
}

TEST_F(Snapshot, ARandomNeighbourComesFromTheTwentyFiveEachSide) {
    // A fetch brings at most 50 rows, so k60 to k11 have ranks 0 to 49 and the lowest ten are not
    // in the snapshot.
    Fill(60);
    Random random(7);
    std::set<std::string> seen;
    // 25 below rank 10 would be -15, so the range is cut to 0 to 35 and, without rank 10 itself,
    // leaves 35 rows. 400 draws are enough to meet each of them, and the fixed seed keeps the
    // result from varying between runs.
    for (int i = 0; i < 400; ++i) {
        auto child = list.GetRandomDataWihUserIndex(10, true, random);
        ASSERT_TRUE(child);
        int rank = list.GetRank(child->key);
        EXPECT_NE(rank, 10);
        EXPECT_LE(std::abs(rank - 10), 25);
        seen.insert(child->key);
    }
    EXPECT_EQ(seen.size(), 35u);  // ranks 0 to 9 and 11 to 35 of the 50 fetched
}

TEST_F(Snapshot, ListenersHearAChangedListOnlyUntilTheyLeave) {
    int told = 0, other = 0;
    // Only the addresses of these two are used, to tell one listener's registration from the
    // other's.
    int owner = 0, otherOwner = 0;
    list.AddEvent(&owner, [&](const Leaderboard& changed) {
        ++told;
        EXPECT_TRUE(changed.IsReady());
    });
    list.AddEvent(&otherOwner, [&](const Leaderboard&) { ++other; });
    Fill(2);
    EXPECT_EQ(told, 1);
    // The same rows again are no change.
    list.FetchData();
    db.Drain();
    db.Pump();
    EXPECT_EQ(told, 1);
    list.RemoveEvent(&owner);
    // 99 lifts k1 above the 20 of k2, so the content and the order both change.
    db.Write("Level", "k1", WriteUserInfo(MakeLeaderboardRow("k1", "k1", "CHILE", 99, "")));
    list.FetchData();
    db.Drain();
    db.Pump();
    EXPECT_EQ(told, 1);
    // Told after the first fill and after this change, but not for the identical rows between
    // them; removing one owner leaves the other registered.
    EXPECT_EQ(other, 2);
    EXPECT_EQ(list.GetDataAtIndex(0)->key, "k1");
}

TEST(Leaderboard, PushedKeysAreNewAndSortInTheOrderTheyWereMade) {
    TempFolder folder;
    LocalLeaderboardDatabase db{folder / "leaderboard.db"};
    World world;
    // A simulated clock lets the test set the time between keys exactly, without waiting.
    SimulatedClock clock{LocalTime{date::local_days{date::year{2026} / 12 / 29}}, Zone::Utc()};
    Device::Of(world).clock = &clock;
    Leaderboard list{"Level", &db};
    EXPECT_EQ(list.Push(), "");  // no reference yet
    list.CreatRef();
    std::set<std::string> keys;
    std::string last;
    for (int i = 0; i < 100; ++i) {
        std::string key = list.Push();
        ASSERT_EQ(key.size(), 20u);
        // A key must come through escaping unchanged, so it can be used in a path as it is.
        EXPECT_EQ(EscapeDatabaseKey(key), key);
        // `last` starts empty, which sorts before any key, so the first round passes too.
        EXPECT_LT(last, key);
        keys.insert(key);
        last = key;
        // The steps grow from 1 ms to 1 + 99 * 977 = 96724 ms, so the order is tried on keys made
        // close together and far apart.
        clock.Advance(std::chrono::milliseconds(1 + i * 977));
    }
    EXPECT_EQ(keys.size(), 100u);
    EXPECT_EQ(db.Pending(), 0u);  // a key alone writes nothing
}

TEST(LocalLeaderboardFile, ADamagedFileIsKeptAsideAndTheListsStartAgain) {
    TempFolder folder;
    std::filesystem::path file = folder / "leaderboard.db";
    std::string garbage(4096, '\x5a');
    {
        // The block closes the stream, so the bytes are in the file before the database opens it.
        std::ofstream out(file, std::ios::binary);
        out << garbage;
    }
    // Made before the database, so that messages written while it opens are caught.
    LogCapture log;
    LocalLeaderboardDatabase db{file};
    db.Write("Level", "k1", WriteUserInfo(MakeLeaderboardRow("k1", "k1", "CHILE", 3, "")));
    Leaderboard list{"Level", &db};
    list.FetchData();
    db.Drain();
    db.Pump();
    ASSERT_TRUE(list.IsReady());
    EXPECT_EQ(list.data->size(), 1u);
    EXPECT_NE(log.Text().find("leaderboard.db.unreadable"), std::string::npos) << log.Text();
    std::ifstream aside(folder / "leaderboard.db.unreadable", std::ios::binary);
    // The old file is only moved: its 4096 bytes are all still there.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), garbage);
}

TEST(LeaderboardRow, ReadsItsOwnJsonAndOnlyWellFormedRows) {
    LeaderboardRow row = MakeLeaderboardRow("USER_1", "Mai \"Boss\"", "VIETNAM", 12, R"({"ava":4})");
    // Fixes the stored form: the order of the fields, the escaped quotes and extra as a nested
    // object, not as text.
    EXPECT_EQ(WriteUserInfo(row),
              R"({"id":"USER_1","name":"Mai \"Boss\"","country":"VIETNAM","score":12,"frame":0,"extra":{"ava":4}})");
    // If parsing failed, value_or would give a default row and the comparison would fail, where
    // reading an empty optional would be undefined.
    EXPECT_TRUE(SameRow(ParseLeaderboardRow(WriteUserInfo(row)).value_or(LeaderboardRow{}), row));
    // An empty or unreadable extra is ava 0.
    EXPECT_EQ(MakeLeaderboardRow("a", "a", "A", 1, "").extra.ava, 0);
    EXPECT_EQ(MakeLeaderboardRow("a", "a", "A", 1, "{oops").extra.ava, 0);
    EXPECT_EQ(ParseLeaderboardRow(R"({"id":"a","name":"a","country":"A","score":3,"extra":{}})")->extra.ava, 0);
    // 3000000000 is beyond the largest int, 2147483647, so the row is refused and not wrapped to
    // another score.
    EXPECT_FALSE(ParseLeaderboardRow(R"({"id":"a","name":"a","country":"A","score":3000000000})"));
    EXPECT_FALSE(ParseLeaderboardRow(R"({"id":"a","name":null,"country":"A","score":3})"));
    EXPECT_FALSE(ParseLeaderboardRow("null"));
}

TEST(DatabaseKey, EscapesWhatCouldLeaveThePathAndReadsBack) {
    // Some keys already look escaped, such as ~41 and 100%, and have to come back as the same
    // text. The last is given its length, 8, because a plain literal would end at the zero byte.
    const std::string keys[] = {
        "USER_0042_20_12_2026_05_08_35", "UNITED STATES", "../Country", "a.b$c#d[e]f/g", "~41", "100%", "tên",
        std::string("nul\0byte", 8)};
    for (const std::string& key : keys) {
        std::string escaped = EscapeDatabaseKey(key);
        EXPECT_EQ(escaped.find_first_of(".$#[]/?&%"), std::string::npos) << escaped;
        EXPECT_EQ(UnescapeDatabaseKey(escaped), key);
    }
    // A space is left alone, so country names stay readable as keys.
    EXPECT_EQ(EscapeDatabaseKey("UNITED STATES"), "UNITED STATES");
}

}  // namespace
}  // namespace cv::test

namespace cv::test {
namespace {

// The store is built from the folder and the notices, so both are declared before it and outlive
// it.
struct PlayerRecord : ::testing::Test {
    TempFolder folder;
    Notices notices;
    Preferences store{folder.path, notices};
    World world;
};

TEST_F(PlayerRecord, UnconnectedTheSavedRecordIsThePlayerWithItsScoreFloored) {
    LeaderboardLinks& links = LeaderboardLinks::Of(world);
    EXPECT_FALSE(links.Player());  // nothing connected, no store
    Links().preferences = &store;
    EXPECT_FALSE(links.Player());  // no record saved yet
    store.SetString(LeaderboardLinks::kUserInfoKey,
                    R"({"id":"USER_1","name":"Mai","country":"CHILE","score":-4,"frame":2,"extra":{"ava":5}})");
    // The score of -4 becomes 0 while frame 2 and ava 5 are kept.
    EXPECT_TRUE(SameRow(links.Player().value_or(LeaderboardRow{}), Row("USER_1", "Mai", "CHILE", 0, 2, 5)));
    store.SetString(LeaderboardLinks::kUserInfoKey, "{damaged");
    // A damaged record gives no player at all, not one with default values.
    EXPECT_FALSE(links.Player());

    int saved = 0;
    links.saveUserInfo = [&] { ++saved; };
    links.player = [] { return std::optional<LeaderboardRow>(Row("P", "P", "PERU", 3, 0, 0)); };
    links.SaveUserInfo();
    EXPECT_EQ(saved, 1);
    // The store still holds the damaged text, so Peru can only come from the connected function,
    // which takes the place of the saved record.
    EXPECT_EQ(links.Player()->country, "PERU");
}

}  // namespace
}  // namespace cv::test

// What the fuzzers of tools/fuzz and the sweep of damaged keys found: each input that broke a reader, kept
// with what the reader must do with it now.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "../core/save_fixture.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/save/save_time.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_data.h"
#include "platform/clock.h"
#include "services/leaderboard/score_change.h"

namespace cv {
namespace {

// A row of a hosted list whose sum is at the edge of a 64-bit integer: adding to it overflowed.
TEST(FoundInputs, ScoreSumsAtTheEdgeSaturate) {
    struct Case {
        const char* row;
        int64_t amount;
        const char* written;
    };
    const Case cases[] = {
        {R"({"score":9223372036854775807})", 1, R"({"score":9223372036854775807})"},
        {R"({"score":9223372036854775807})", INT32_MAX, R"({"score":9223372036854775807})"},
        {R"({"score":18446744073709551615})", -1, R"({"score":9223372036854775806})"},
        {R"({"score":-9223372036854775808})", INT32_MIN, R"({"score":0})"},
        {R"({"id":"a","score":5})", -7, R"({"id":"a","score":0})"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> written = ChangedScoreRow(std::string(c.row), c.amount, std::nullopt);
        ASSERT_TRUE(written) << c.row;
        EXPECT_EQ(*written, c.written) << c.row << " + " << c.amount;
    }
}

// A stored date-time near year 0 or 9999 with a large offset read as a moment that the game then wrote with
// a five-character year ("-001-12-31T07:01:00+07:00"), which the next start could not read: the whole
// record holding it started fresh.
TEST(FoundInputs, DateTimesThatCannotBeWrittenBackAreRefused) {
    const char* refused[] = {
        "0000-01-01T00:00:00+23:59",
        "0000-12-31T23:59:59Z",
        "9999-12-31T23:59:59-23:59",
        "9999-06-01T00:00:00+00:00",
    };
    for (const char* text : refused) EXPECT_FALSE(ParseSaveTime(text, Zone("+07:00"))) << text;
    // The long-ago moment that missing dates read as still goes round in every zone.
    for (const char* zone : {"-12:00", "UTC", "+14:00"}) {
        std::string written = FormatSaveTime(kLongAgo, Zone(zone));
        EXPECT_EQ(ParseSaveTime(written, Zone(zone)), kLongAgo) << written;
    }
    EXPECT_TRUE(ParseSaveTime("9998-12-30T12:00:00+07:00", Zone("+07:00")));
}

// Layout 1 with one number replaced. Past a float's range a number read as infinity, which the layout then
// wrote as null and could not read back; a finite plate scale of 1e20 passed the layout check and stopped
// the game in the physics (the area of its pieces overflowed).
TEST(FoundInputs, LayoutsFarOutOfRangeAreRefused) {
    std::ifstream file(std::string(CINDERVALE_SOURCE_DATA) + "/levels/Level_1.json");
    std::stringstream text;
    text << file.rdbuf();
    const LevelData shipped = ParseLevelData(text.str(), "Level_1");
    const BoardCatalogues catalogues = BoardCatalogues::Load(std::string(CINDERVALE_SOURCE_DATA) + "/board");
    ASSERT_FALSE(LayoutProblem(shipped, catalogues));

    struct Case {
        const char* what;
        void (*damage)(board_json::Json&);
        const char* problem;  // nullptr: the reader refuses the text itself
    };
    const Case cases[] = {
        {"a plate at 1e39", [](board_json::Json& j) { j["shapeDatas"][0]["position"]["x"] = 1e39; }, nullptr},
        {"a screw at -1e39", [](board_json::Json& j) { j["screwDatas"][0]["position"]["y"] = -1e39; }, nullptr},
        {"a plate scaled 1e20",
         [](board_json::Json& j) { j["shapeDatas"][0]["scale"] = {{"x", 1e20}, {"y", 1e20}, {"z", 1}}; },
         "plate 0 is scaled far past the board"},
        {"a plate's part scaled 1e20", [](board_json::Json& j) { j["shapeDatas"][0]["partialScale"]["y"] = 1e20; },
         "plate 0 is scaled far past the board"},
        {"a plate at 1e30", [](board_json::Json& j) { j["shapeDatas"][0]["position"]["y"] = 1e30; },
         "plate 0 lies far off the board"},
        {"a screw at 1e30", [](board_json::Json& j) { j["screwDatas"][0]["position"]["x"] = 1e30; },
         "screw 0 lies far off the board"},
        {"a hole at 1e30", [](board_json::Json& j) { j["holeDatas"][0]["position"]["x"] = 1e30; },
         "hole 0 lies far off the board"},
    };
    for (const Case& c : cases) {
        board_json::Json json = board_json::Json::parse(text.str());
        c.damage(json);
        if (!c.problem) {
            EXPECT_THROW(ParseLevelData(json.dump(), "damaged"), BoardFormatError) << c.what;
            continue;
        }
        std::optional<std::string> problem = LayoutProblem(ParseLevelData(json.dump(), "damaged"), catalogues);
        EXPECT_EQ(problem.value_or("none"), c.problem) << c.what;
    }
}

// The sweep's stored KeyUtils.PlayerLevelData, negative and huge: level -2 started the board of a layout 0
// that does not exist, and level 2147483647 numbered the home path past the 32-bit limit, where it wrapped
// to negative levels and Play led nowhere.
using FoundInputsSave = test::SaveRun;
TEST_F(FoundInputsSave, StoredLevelsOutOfReachReadAsTheNearestOne) {
    struct Case {
        const char* stored;
        int32_t level;
    };
    const Case cases[] = {
        {R"({"levelCurrent":-2,"levelPassProgress":20})", 1},
        {R"({"levelCurrent":0,"levelPassProgress":20})", 1},
        {R"({"levelCurrent":2147483647,"levelPassProgress":20})", 1'000'000},
        {R"({"levelCurrent":101,"levelPassProgress":20})", 101},
    };
    for (const Case& c : cases) {
        store->SetString(KeyUtils::PlayerLevelData, c.stored);
        StartWorld();
        auto& levels = DataPlayer::GetModule<PlayerLevelData>();
        EXPECT_EQ(levels.GetLevelCurrent(), c.level) << c.stored;
        EXPECT_EQ(levels.GetLevelPassProgress(), 20) << c.stored;
        EXPECT_FALSE(store->HasKey(std::string(KeyUtils::PlayerLevelData) + ".unreadable")) << c.stored;
    }
}

// The sweep's stored KeyUtils.LiveData, negative: -5 lives stopped the game on the home screen. Now none
// are left, and the lives clock takes it from there.
TEST_F(FoundInputsSave, NegativeLivesReadAsNone) {
    store->SetString(KeyUtils::LiveData, R"({"liveCurrent":-5,"timeRegenFullLive":"2026-03-02T10:30:00+07:00"})");
    StartWorld();
    auto& lives = DataPlayer::GetModule<PlayerLiveData>();
    EXPECT_EQ(lives.GetLiveCurrent(), 0);
    EXPECT_EQ(lives.GetTimeRegenFullLive(), ParseSaveTime("2026-03-02T10:30:00+07:00", Zone("+07:00")));
    EXPECT_FALSE(store->HasKey(std::string(KeyUtils::LiveData) + ".unreadable"));
}

}  // namespace
}  // namespace cv

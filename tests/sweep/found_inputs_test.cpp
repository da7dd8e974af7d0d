// What the fuzzers of tools/fuzz and the sweep of damaged keys found: each input that broke a reader, kept
// with what the reader must do with it now.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/save_time.h"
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

}  // namespace
}  // namespace cv

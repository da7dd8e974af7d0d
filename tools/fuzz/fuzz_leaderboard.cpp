// The leaderboard's readers of what a hosted database answers: the ordered read of a list, each row of
// it, a single row as a change of its sum reads it, and the keys that come back escaped.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "services/leaderboard/database_key.h"
#include "services/leaderboard/rest_leaderboard_database.h"
#include "services/leaderboard/score_change.h"
#include "shop/leaderboard/leaderboard_row.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace cv;
    std::string body(reinterpret_cast<const char*>(data), size);

    DatabaseReply top = RestLeaderboardDatabase::ReadTopReply(body, 50);
    if (top.ok && top.children.size() > 50) fuzz::Fail("a read of the best 50 gave more", body);
    for (const DatabaseChild& child : top.children) {
        ParseLeaderboardRow(child.json);
        if (UnescapeDatabaseKey(EscapeDatabaseKey(child.key)) != child.key)
            fuzz::Fail("a key does not survive its escape", child.key);
    }

    ParseLeaderboardRow(body);
    // The sums change by a level's worth, and by a whole list's when a country's row is rebuilt.
    for (int64_t amount : {int64_t{1}, int64_t{-1}, int64_t{INT32_MAX}, int64_t{INT32_MIN}})
        ChangedScoreRow(body, amount, std::string(R"({"score":0})"));

    if (UnescapeDatabaseKey(EscapeDatabaseKey(body)) != body) fuzz::Fail("a key does not survive its escape", body);
    UnescapeDatabaseKey(body);
    return 0;
}

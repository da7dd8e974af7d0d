/*
 * Runs leaderboard steps against either a local file or a loopback server, so that one test body
 * can cover both. Open picks the database, and the read and write helpers turn its callbacks into
 * plain results by pumping until the reply arrives. Sync drives a whole opening: it starts the
 * sync on a component of the bench's world, steps that world until the outcome is known, then
 * settles the database. Replies arrive through Pump, so a test that makes a request directly has
 * to pump or settle before it looks at the result.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "../../platform/test_support.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "loopback_database.h"
#include "services/leaderboard/leaderboard_database.h"
#include "services/leaderboard/local_leaderboard_database.h"
#include "services/leaderboard/rest_leaderboard_database.h"
#include "shop/leaderboard/leaderboard.h"
#include "shop/leaderboard/leaderboard_sync.h"

namespace cv::test {

enum class Backend { Local, Hosted };

inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Local ? "LocalFile" : "Hosted";
}

// One database of either kind, with a world to run the sync in. The hosted one is a loopback server.
struct LeaderboardBench {
    // The server expects this token and the clients from Open send it. A test searches the log for
    // this text, so it must not be something a log line could hold by chance.
    static constexpr const char* kToken = "s3cret-token";

    // Members are destroyed in reverse order, so the database goes before the server and the
    // folder it works on.
    TempFolder folder;
    std::unique_ptr<LoopbackDatabase> server;
    std::unique_ptr<LeaderboardDatabase> db;
    World world;
    // Belongs to its node in the world; the bench only points to it.
    Component* host = nullptr;

    explicit LeaderboardBench(Backend backend) {
        db = Open(backend);
        host = &world.Root().AddChild("host").Add<Component>();
    }

    std::unique_ptr<LeaderboardDatabase> Open(Backend backend) {
        if (backend == Backend::Local) return std::make_unique<LocalLeaderboardDatabase>(folder / "leaderboard.db");
        // The first hosted call makes the server and later ones share it, which is how two clients
        // come to see the same rows.
        if (!server) server = std::make_unique<LoopbackDatabase>(kToken);
        RestLeaderboardDatabase::Options options;
        options.timeout = std::chrono::milliseconds(3000);
        options.attempts = 64;
        return std::make_unique<RestLeaderboardDatabase>(server->Url(), kToken, options);
    }

    // Waits (in real time, pumping as a frame would) until `done` holds; false after five seconds.
    template <class Done>
    bool PumpUntil(LeaderboardDatabase& database, Done done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before anything else, so one that already holds returns without
        // a sleep or a pump.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            database.Pump();
        }
        return true;
    }

    DatabaseReply ReadTop(const std::string& list, int limit = 50) {
        std::optional<DatabaseReply> got;
        db->ReadTop(list, limit, [&](DatabaseReply reply) { got = std::move(reply); });
        // A timeout counts as a test failure but does not stop the test; the caller then gets a
        // default reply.
        EXPECT_TRUE(PumpUntil(*db, [&] { return got.has_value(); }));
        return got.value_or(DatabaseReply{});
    }

    std::optional<std::string> Row(const std::string& list, const std::string& key) {
        std::optional<DatabaseReply> got;
        db->ReadChild(list, key, [&](DatabaseReply reply) { got = std::move(reply); });
        EXPECT_TRUE(PumpUntil(*db, [&] { return got.has_value(); }));
        return got ? got->value : std::nullopt;
    }

    // The score of a row, or -1 when there is none.
    int Score(const std::string& list, const std::string& key) {
        std::optional<std::string> json = Row(list, key);
        if (!json) return -1;
        // With exceptions off, unreadable text parses to a discarded value, which is no object.
        // That row, or one whose score is missing or not an integer, gives -2, which keeps it
        // apart from the -1 of no row.
        auto row = nlohmann::json::parse(*json, nullptr, false);
        return row.is_object() && row["score"].is_number_integer() ? row["score"].get<int>() : -2;
    }

    // Stores the text as given, so a test can plant rows that WriteUserInfo would not produce.
    void WriteRaw(const std::string& list, const std::string& key, const std::string& json) {
        bool done = false;
        db->Write(list, key, json, [&](DatabaseReply) { done = true; });
        EXPECT_TRUE(PumpUntil(*db, [&] { return done; }));
    }

    // Waits for every request made so far.
    void Settle() {
        // Drain waits for the requests and Pump then delivers their replies; the other way round,
        // callbacks could still be outstanding on return.
        db->Drain();
        db->Pump();
    }

    // One opening of the leaderboard by this player: the sync, run frame by frame.
    LeaderboardSync::Outcome Sync(const LeaderboardRow& player) {
        // New lists on each call, so a sync starts without a snapshot from the one before.
        Leaderboard level("Level", db.get());
        Leaderboard country("Country", db.get());
        LeaderboardSync sync(level, country);
        host->Start(sync.Run(player));
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // When the ten seconds run out the outcome is still Running, and the caller's comparison
        // fails instead of the test hanging.
        while (sync.outcome == LeaderboardSync::Outcome::Running && std::chrono::steady_clock::now() < until) {
            world.Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Settles while the lists are still alive, and so that a score read after Sync includes
        // its writes.
        Settle();
        return sync.outcome;
    }
};

// Mind the order at the end: frame comes before ava.
inline LeaderboardRow Row(std::string id, std::string name, std::string country, int score, int frame, int ava) {
    LeaderboardRow row = MakeLeaderboardRow(std::move(id), std::move(name), std::move(country), score, {});
    row.frame = frame;
    row.extra.ava = ava;
    return row;
}

inline LeaderboardRow Player(const std::string& id, std::string country, int score, int ava = 0) {
    return Row(id, "Name of " + id, std::move(country), score, 0, ava);
}

}  // namespace cv::test

#pragma once
#include <filesystem>
#include <string>

#include "services/leaderboard/leaderboard_database.h"

struct sqlite3;

namespace cv {

// The leaderboards in one SQLite file on this device, as the game ships: the lists hold what this device
// wrote and nothing else. Requests run at the next pump, on the main thread, like the save's writes. Keys are bound as
// parameters, never written into a statement; a change of a sum is one immediate transaction, so two processes on one
// file cannot lose each other's change.
class LocalLeaderboardDatabase : public LeaderboardDatabase {
public:
    static constexpr std::string_view kFileName = "leaderboard.db";

    explicit LocalLeaderboardDatabase(std::filesystem::path file);
    ~LocalLeaderboardDatabase() override;

    const std::filesystem::path& File() const { return file_; }

protected:
    DatabaseReply Execute(const Request& request) override;

private:
    bool Open(std::string& error);
    DatabaseReply ReadTop(const Request& request);
    DatabaseReply ReadChild(const std::string& list, const std::string& key);
    DatabaseReply Store(const std::string& list, const std::string& key, const std::string& json);
    DatabaseReply Update(const Request& request);
    DatabaseReply AddToScore(const Request& request);
    DatabaseReply Remove(const Request& request);
    // Runs `work` inside BEGIN IMMEDIATE ... COMMIT, rolling back when it fails.
    template <class Work>
    DatabaseReply InTransaction(Work&& work);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;  // opened at the first request
    bool setAside_ = false;  // a damaged file is put aside once a run, not at every request
};

}  // namespace cv

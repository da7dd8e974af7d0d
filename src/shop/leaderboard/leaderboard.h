#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/leaderboard/leaderboard_row.h"

namespace cv {

class LeaderboardDatabase;
class Random;

enum class LB_Status { Failed = 0, Fetching = 1, Successed = 2 };

// One child of a fetched list: its key, its raw JSON, and the row read from it.
struct LeaderboardChild {
    std::string key;
    std::string json;
    LeaderboardRow row;
};

// One leaderboard list ("Level" or "Country") of the realtime database: the last fetched snapshot of its
// 50 best rows and the writes of the player's rows. A fetch's answer only stores the snapshot and the
// status; the screens poll IsReady once a frame. Writes are started, not awaited, and run in the order
// they were made, so a fetch made after them shows them.
class Leaderboard {
public:
    static constexpr int kFetchLimit = 50;
    using ChangeHandler = std::function<void(const Leaderboard&)>;

    // With no database given, the run's own (LeaderboardStore) is taken at the first fetch.
    explicit Leaderboard(std::string name, LeaderboardDatabase* database = nullptr);
    ~Leaderboard();
    Leaderboard(const Leaderboard&) = delete;
    Leaderboard& operator=(const Leaderboard&) = delete;

    LB_Status status = LB_Status::Failed;
    std::string nameLB;
    // Ascending score order; rows that do not parse were left out. None before a fetch succeeded.
    std::optional<std::vector<LeaderboardChild>> data;

    bool IsReady() const { return status == LB_Status::Successed && data.has_value(); }
    LB_Status STATUS() const { return status; }

    void FetchLeaderBoard();
    void GetLeaderBoard() { FetchLeaderBoard(); }
    void CreatRef();
    void FetchData();

    void AddNewUser(const std::string& id, const std::string& name, const std::string& country, int32_t score,
                    const std::string& extra, bool log = false);
    void UpdateUser(const std::string& id, const std::string& name, const std::string& country, int32_t score,
                    const std::string& extra);
    // Adds to a row's score at the database in one atomic step (0 at least); nothing when the row is
    // missing or its score is not an integer.
    void UpdateAddScoreAsync(const std::string& id, int64_t amount);
    // The same, but a missing row is created as `create` in that same step: two devices making one
    // country's first row cannot both write it.
    void AddScoreOrCreate(const std::string& id, int64_t amount, const LeaderboardRow& create);
    // Reads one row by its key, also beyond the best 50. `done` gets whether the read worked and the raw
    // JSON (none when the key holds nothing); it is not called once this list is gone.
    void ReadUser(const std::string& id, std::function<void(bool ok, std::optional<std::string> json)> done);

    std::optional<std::vector<LeaderboardChild>> GetData(int limit = -1, int start = 0) const;
    std::optional<LeaderboardChild> GetDataWihUserID(const std::string& key, bool reverse = true) const;
    int GetRank(const std::string& key) const;
    std::optional<LeaderboardChild> GetDataAtIndex(int index, bool reverse = true) const;
    bool IsExistUser(const std::string& key) const;
    void DeleteUser(const std::string& key);
    void ClearScore(const std::string& key);
    std::optional<LeaderboardChild> GetRandomDataWihUserIndex(int index, bool reverse, Random& random) const;
    // A new child's key under this list, made as the hosted database makes them: the clock's milliseconds
    // in eight characters that sort as the text does, then twelve random ones, so keys of different
    // milliseconds sort in the order they were made. Nothing is written until a row is put under it.
    // Empty before the list has its reference (the first fetch or write).
    std::string Push() const;
    // Hands the database's answers that have arrived to their requests (the screens call it once a frame).
    void Pump();
    // Forgets the snapshot and the database; a fetch under way is dropped when it answers.
    void Clear();

    // Told each time a fetch stores a snapshot that differs from the one before.
    void AddEvent(const void* owner, ChangeHandler handler);
    void RemoveEvent(const void* owner);

private:
    void Store(uint64_t fetch, bool ok, std::vector<LeaderboardChild> children);
    const LeaderboardChild* Find(const std::string& key) const;

    LeaderboardDatabase* database_ = nullptr;
    LeaderboardDatabase* given_ = nullptr;
    uint64_t fetch_ = 0;  // the fetch whose answer counts
    std::vector<std::pair<const void*, ChangeHandler>> handlers_;
    std::optional<std::vector<LeaderboardChild>> previous_;  // what the handlers were last told of
    // Answers that come after this list is gone find it expired.
    std::shared_ptr<Leaderboard*> self_;
};

}  // namespace cv

#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/service_mode.h"

namespace cv {

// One child of a list as the database holds it: its key and its value as raw JSON.
struct DatabaseChild {
    std::string key;
    std::string json;
};

// What a request answers. `children` is the ordered read's result in ascending score order; `value` the
// raw JSON of a single read (none when the key holds nothing).
struct DatabaseReply {
    bool ok = false;
    std::string error;
    std::vector<DatabaseChild> children;
    std::optional<std::string> value;

    static DatabaseReply Fail(std::string error) {
        DatabaseReply reply;
        reply.error = std::move(error);
        return reply;
    }
    static DatabaseReply Done(std::optional<std::string> value = std::nullopt) {
        DatabaseReply reply;
        reply.ok = true;
        reply.value = std::move(value);
        return reply;
    }
};

// The leaderboards' realtime database: top-level lists of rows, each row a JSON object with an integer
// "score". Requests run one after another in the order they were made, so a read made after a write
// sees it: on a worker thread for a database across the network, or at the next Pump for one on this
// device (as fast as the save's own writes, and the same in every run of a script). Answers reach the
// game only in Pump, on the main thread, never inside the call that made the request; nothing waits
// for the network. In fail mode a request answers at the next pump with an error; in hang
// mode it never answers.
class LeaderboardDatabase {
public:
    using Callback = std::function<void(DatabaseReply)>;

    enum class Op { ReadTop, ReadChild, Write, Update, AddToScore, Remove };
    struct Request {
        Op op = Op::ReadTop;
        std::string list;
        std::string key;
        std::string json;                   // Write: the row; Update: an object of members to set
        std::optional<std::string> create;  // AddToScore: the row written when the key holds nothing
        int64_t amount = 0;                 // AddToScore
        int limit = 50;                     // ReadTop
    };

    // `threaded` runs requests on a worker thread; otherwise they run at the next pump.
    explicit LeaderboardDatabase(bool threaded) : threaded_(threaded) {}
    virtual ~LeaderboardDatabase();
    LeaderboardDatabase(const LeaderboardDatabase&) = delete;
    LeaderboardDatabase& operator=(const LeaderboardDatabase&) = delete;

    // The `limit` children with the highest "score", in ascending order.
    void ReadTop(std::string list, int limit, Callback done);
    // The value under one key, whether or not it is among the highest.
    void ReadChild(std::string list, std::string key, Callback done);
    // Replaces the whole value of a key with a JSON text.
    void Write(std::string list, std::string key, std::string json, Callback done = {});
    // Sets several members of a row in one step (a row that is missing is made of them).
    void Update(std::string list, std::string key, std::string members, Callback done = {});
    // Adds to a row's "score" atomically, flooring at 0; another device's change in between is never
    // lost. A key that holds nothing gets `create` when given; a score that is not an integer is left.
    void AddToScore(std::string list, std::string key, int64_t amount, std::optional<std::string> create,
                    Callback done = {});
    void Remove(std::string list, std::string key, Callback done = {});

    // Hands every answer that arrived since the last pump to its callback (main thread).
    void Pump();
    // Requests made and not yet answered, hung ones included.
    size_t Pending() const;
    // Runs or waits for every request made so far that can answer (tests only: the game polls).
    void Drain();

    ServiceMode mode = ServiceMode::Ok;

protected:
    // Runs one request on the worker thread.
    virtual DatabaseReply Execute(const Request& request) = 0;
    // Derived classes call this first in their destructor, so that Execute never runs on a dead object.
    void StopWorker();

private:
    void Submit(Request request, Callback done);
    void Run();

    struct Job {
        uint64_t id = 0;
        Request request;
    };
    struct Answer {
        uint64_t id = 0;
        DatabaseReply reply;
    };

    std::vector<std::pair<uint64_t, Callback>> callbacks_;  // main thread only
    std::vector<Answer> failedHere_;                        // main thread only
    std::deque<Job> inline_;                                // main thread only, when not threaded
    bool threaded_ = true;
    size_t hung_ = 0;
    uint64_t nextId_ = 1;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::vector<Answer> answers_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace cv

/*
 * Carries leaderboard requests from the main thread to Execute and their replies back to
 * callbacks. Submit gives a request an id, keeps its callback under that id and routes the work to
 * the worker's queue, the inline list or an immediate failure. Pump gathers the finished replies,
 * sorts them by id and calls the callbacks. The mutex guards the queue, the answers and the busy
 * and stopping flags; the callbacks stay with the main thread and need no lock.
 */
#include "services/leaderboard/leaderboard_database.h"

#include <algorithm>
#include <utility>

namespace cv {

LeaderboardDatabase::~LeaderboardDatabase() {
    StopWorker();
}

void LeaderboardDatabase::StopWorker() {
    {
        std::lock_guard lock(mutex_);
        // The base destructor calls this again after a derived one has; the second call ends here,
        // with the worker already joined.
        if (stopping_) return;
        stopping_ = true;
    }
    wake_.notify_all();
    // A request already in Execute is finished first; those still queued are dropped, because Run
    // tests the stop flag before the queue.
    if (worker_.joinable()) worker_.join();
}

namespace {

LeaderboardDatabase::Request MakeRequest(LeaderboardDatabase::Op op, std::string list, std::string key = {},
                                         std::string json = {}) {
    LeaderboardDatabase::Request request;
    request.op = op;
    request.list = std::move(list);
    request.key = std::move(key);
    request.json = std::move(json);
    return request;
}

}  // namespace

void LeaderboardDatabase::ReadTop(std::string list, int limit, Callback done) {
    Request request = MakeRequest(Op::ReadTop, std::move(list));
    request.limit = limit;
    Submit(std::move(request), std::move(done));
}

void LeaderboardDatabase::ReadChild(std::string list, std::string key, Callback done) {
    Submit(MakeRequest(Op::ReadChild, std::move(list), std::move(key)), std::move(done));
}

void LeaderboardDatabase::Write(std::string list, std::string key, std::string json, Callback done) {
    Submit(MakeRequest(Op::Write, std::move(list), std::move(key), std::move(json)), std::move(done));
}

void LeaderboardDatabase::Update(std::string list, std::string key, std::string members, Callback done) {
    Submit(MakeRequest(Op::Update, std::move(list), std::move(key), std::move(members)), std::move(done));
}

void LeaderboardDatabase::AddToScore(std::string list, std::string key, int64_t amount,
                                     std::optional<std::string> create, Callback done) {
    Request request = MakeRequest(Op::AddToScore, std::move(list), std::move(key));
    request.amount = amount;
    request.create = std::move(create);
    Submit(std::move(request), std::move(done));
}

void LeaderboardDatabase::Remove(std::string list, std::string key, Callback done) {
    Submit(MakeRequest(Op::Remove, std::move(list), std::move(key)), std::move(done));
}

void LeaderboardDatabase::Submit(Request request, Callback done) {
    if (mode == ServiceMode::Hang) {
        // The callback is discarded, and only this count keeps the request visible in Pending.
        ++hung_;
        return;
    }
    uint64_t id = nextId_++;
    callbacks_.emplace_back(id, std::move(done));
    if (mode == ServiceMode::Fail) {
        // The failure is stored, not delivered, so that the caller never gets its callback from
        // inside its own call.
        failedHere_.push_back({id, DatabaseReply::Fail("the database is unreachable")});
        return;
    }
    if (!threaded_) {
        inline_.push_back({id, std::move(request)});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({id, std::move(request)});
        // One worker, started on the first request: a run that never opens the leaderboard has no thread.
        if (!worker_.joinable() && !stopping_) worker_ = std::thread(&LeaderboardDatabase::Run, this);
    }
    wake_.notify_one();
}

void LeaderboardDatabase::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // The queue may be empty while its last job still runs; this flag keeps Drain waiting
        // until the answer is stored.
        busy_ = true;
        // Execute may be slow, so it runs unlocked; otherwise Submit and Pump would block the main
        // thread.
        lock.unlock();
        DatabaseReply reply = Execute(job.request);
        lock.lock();
        busy_ = false;
        answers_.push_back({job.id, std::move(reply)});
        idle_.notify_all();
    }
}

void LeaderboardDatabase::Pump() {
    // The lists are emptied into locals before any callback runs, so a callback can add new
    // requests without disturbing the loops here.
    std::vector<Answer> ready = std::move(failedHere_);
    failedHere_.clear();
    // Only what was asked before this pump: a callback's own requests wait for the next one.
    std::deque<Job> jobs = std::move(inline_);
    inline_.clear();
    for (Job& job : jobs) ready.push_back({job.id, Execute(job.request)});
    {
        std::lock_guard lock(mutex_);
        for (Answer& answer : answers_) ready.push_back(std::move(answer));
        answers_.clear();
    }
    // Answers come in request order from the worker; the failed ones made here have no work to order.
    std::sort(ready.begin(), ready.end(), [](const Answer& a, const Answer& b) { return a.id < b.id; });
    for (Answer& answer : ready) {
        auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                               [&](const auto& entry) { return entry.first == answer.id; });
        if (it == callbacks_.end()) continue;
        // The entry is taken out before the call, since the callback may submit again and grow the
        // vector, which would invalidate the iterator.
        Callback done = std::move(it->second);
        callbacks_.erase(it);
        if (done) done(std::move(answer.reply));
    }
}

// Counts a request until its callback is taken up in Pump, even if its reply is already waiting.
size_t LeaderboardDatabase::Pending() const {
    return callbacks_.size() + hung_;
}

void LeaderboardDatabase::Drain() {
    while (!inline_.empty()) {
        Job job = std::move(inline_.front());
        inline_.pop_front();
        // Successful replies go into this list too. Drain calls no callbacks; a Pump must follow
        // to deliver them.
        failedHere_.push_back({job.id, Execute(job.request)});
    }
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

}  // namespace cv

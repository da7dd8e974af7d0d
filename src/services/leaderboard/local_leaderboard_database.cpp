/*
 * Keeps lists of JSON rows in one SQLite table and answers each request against it. Execute opens
 * the file when it is first needed, then hands the request to one method per operation; an SQLite
 * error comes back as a failed reply with a message. Update and AddToScore read the row, change it
 * in memory and write it through Store, all inside InTransaction, while the other operations are a
 * single statement. All of them share one connection, opened without SQLite's own mutex, so two
 * threads must not use it at once.
 */
#include "services/leaderboard/local_leaderboard_database.h"

#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/log.h"
#include "services/leaderboard/score_change.h"

namespace cv {

namespace {

constexpr LogTag kLog{"leaderboard"};

// One prepared statement, finalised on every path out.
class Statement {
public:
    // A failed prepare leaves statement_ null, so callers test the object before they bind or
    // step. The -1 makes SQLite read the text up to its closing zero.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    // Finalising a null statement does nothing, so a failed prepare needs no case of its own.
    ~Statement() { sqlite3_finalize(statement_); }
    // A copy would finalise the same statement a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return statement_ != nullptr; }
    // Parameter indexes count from 1. SQLITE_TRANSIENT makes SQLite copy the text at once, so the
    // string may go before Step runs.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    int Step() { return sqlite3_step(statement_); }
    // Column indexes count from 0, unlike parameters. The text is copied because SQLite's pointer
    // lasts only until the next step, and the byte count is asked after the text so that it
    // measures the UTF-8 form. An SQL NULL gives an empty string.
    std::string Column(int index) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, index))) : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// sqlite3_errmsg describes the latest call on the connection, so this must run before anything
// else touches it, a rollback included.
DatabaseReply Failure(sqlite3* db, std::string_view what) {
    std::string error = fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : "no database");
    kLog.Warn("{}", error);
    return DatabaseReply::Fail(std::move(error));
}

// Another device's connection can hold the file for a moment: its lock is waited for (the busy timeout),
// and the few calls that give up at once (changing the journal mode, a lock that is still held after the
// wait) are tried again, so that a busy file delays a change rather than losing it.
int ExecWaiting(sqlite3* db, const char* sql) {
    constexpr int kTries = 20;
    int code = SQLITE_OK;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        // The low byte is the primary result code, so extended codes count too:
        // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY. Any other code, success
        // or error, ends the waiting at once.
        if ((code & 0xff) != SQLITE_BUSY && (code & 0xff) != SQLITE_LOCKED) return code;
        // The pauses grow from 25 ms to 500 ms, so twenty busy tries sleep 5.25 seconds in all,
        // besides the busy timeout, and the calling thread is held for that long.
        std::this_thread::sleep_for(std::chrono::milliseconds(25 * (attempt + 1)));
    }
    return code;
}

bool IsJson(const std::string& text) {
    return nlohmann::json::accept(text);
}

}  // namespace

LocalLeaderboardDatabase::LocalLeaderboardDatabase(std::filesystem::path file)
    : LeaderboardDatabase(false), file_(std::move(file)) {}

// The worker is stopped here and not left to the base destructor, because by then db_ and this
// class's Execute are gone. The connection closes after it, when no request can still be using it.
LocalLeaderboardDatabase::~LocalLeaderboardDatabase() {
    StopWorker();
    if (db_) sqlite3_close(db_);
}

// Returns at once when the connection is open, so every request can call it. A failure leaves db_
// null again, and the next request makes a fresh attempt.
bool LocalLeaderboardDatabase::Open(std::string& error) {
    if (db_) return true;
    std::error_code ignored;
    // A directory that cannot be made is not reported here, since the opening below then fails and
    // gives the error.
    std::filesystem::create_directories(file_.parent_path(), ignored);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails: it carries the message and
        // still has to be closed, in that order.
        error = fmt::format("cannot open the leaderboard file: {}", sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Set before the schema runs, so that those statements already wait for another connection's
    // lock.
    sqlite3_busy_timeout(db_, 2000);
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS rows(list TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
        " PRIMARY KEY(list, key)) WITHOUT ROWID;";
    // SQLite reads the file lazily, so a file that is not a database can open without error and
    // fail only here, at the first statements.
    if (int code = ExecWaiting(db_, schema); code != SQLITE_OK) {
        error = fmt::format("cannot make the leaderboard tables: {}", sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        // A file that is no database would fail every opening from now on: it is kept aside, and the
        // lists start again from what this device writes next.
        if ((code == SQLITE_NOTADB || code == SQLITE_CORRUPT) && !setAside_) {
            // Set before the retry below, so the recursion goes one level deep at most: a second
            // failure returns false.
            setAside_ = true;
            std::filesystem::path aside = file_;
            // Added to the full name, so "leaderboard.db" becomes "leaderboard.db.unreadable".
            aside += ".unreadable";
            std::error_code failed;
            std::filesystem::rename(file_, aside, failed);
            // These side files belong to the old database; left in place, they would sit beside
            // the new file under the names it uses.
            for (const char* extra : {"-wal", "-shm"}) {
                std::filesystem::path side = file_;
                side += extra;
                std::filesystem::remove(side, ignored);
            }
            if (!failed) {
                kLog.Warn("{}; the file is kept as {} and a new one is made", error, aside.filename().string());
                return Open(error);
            }
        }
        return false;
    }
    return true;
}

DatabaseReply LocalLeaderboardDatabase::Execute(const Request& request) {
    std::string error;
    if (!Open(error)) {
        kLog.Warn("{}", error);
        return DatabaseReply::Fail(error);
    }
    switch (request.op) {
        case Op::ReadTop:
            return ReadTop(request);
        case Op::ReadChild:
            return ReadChild(request.list, request.key);
        case Op::Write:
            // Refused before the table is touched, because Store writes whatever text it is given.
            // Update parses its own members.
            if (!IsJson(request.json)) return DatabaseReply::Fail("the row is not JSON");
            return Store(request.list, request.key, request.json);
        case Op::Update:
            return Update(request);
        case Op::AddToScore:
            return AddToScore(request);
        case Op::Remove:
            return Remove(request);
    }
    return DatabaseReply::Fail("unknown request");
}

DatabaseReply LocalLeaderboardDatabase::ReadTop(const Request& request) {
    // Ordered as the hosted database orders by a child: no score first, then numbers, then the rest,
    // ties by key. The highest `limit` are read, then given back in ascending order.
    Statement select(db_,
                     "SELECT key, value FROM (SELECT key, value,"
                     " CASE WHEN json_valid(value) THEN json_extract(value, '$.score') END AS score"
                     " FROM rows WHERE list = ?1 ORDER BY score DESC NULLS LAST, key DESC LIMIT ?2)"
                     " ORDER BY score ASC NULLS FIRST, key ASC");
    if (!select) return Failure(db_, "cannot read the list");
    // SQLite takes a negative LIMIT as no limit, so a negative request reads the whole list. With
    // scores 5, 9 and 7 and a limit of 2, the inner query keeps 9 and 7 and the outer one returns
    // 7, then 9.
    select.Bind(1, request.list).Bind(2, static_cast<int64_t>(request.limit < 0 ? -1 : request.limit));
    DatabaseReply reply = DatabaseReply::Done();
    int step = 0;
    while ((step = select.Step()) == SQLITE_ROW) reply.children.push_back({select.Column(0), select.Column(1)});
    // The loop also ends on an error, so only SQLITE_DONE proves that the list is whole; a partial
    // one is never returned as complete.
    if (step != SQLITE_DONE) return Failure(db_, "cannot read the list");
    return reply;
}

// A missing row is a successful reply without a value, which Update and AddToScore tell apart from
// a failed read.
DatabaseReply LocalLeaderboardDatabase::ReadChild(const std::string& list, const std::string& key) {
    Statement select(db_, "SELECT value FROM rows WHERE list = ?1 AND key = ?2");
    if (!select) return Failure(db_, "cannot read the row");
    select.Bind(1, list).Bind(2, key);
    DatabaseReply reply = DatabaseReply::Done();
    int step = select.Step();
    if (step == SQLITE_ROW)
        reply.value = select.Column(0);
    else if (step != SQLITE_DONE)
        return Failure(db_, "cannot read the row");
    return reply;
}

DatabaseReply LocalLeaderboardDatabase::Store(const std::string& list, const std::string& key,
                                              const std::string& json) {
    Statement upsert(db_,
                     "INSERT INTO rows(list, key, value) VALUES(?1, ?2, ?3)"
                     " ON CONFLICT(list, key) DO UPDATE SET value = excluded.value");
    if (!upsert) return Failure(db_, "cannot write the row");
    upsert.Bind(1, list).Bind(2, key).Bind(3, json);
    if (upsert.Step() != SQLITE_DONE) return Failure(db_, "cannot write the row");
    return DatabaseReply::Done();
}

// BEGIN IMMEDIATE takes the write lock before `work` reads, so the row cannot change between its
// read and its write. `work` must not begin a transaction itself, as SQLite does not nest them.
template <class Work>
DatabaseReply LocalLeaderboardDatabase::InTransaction(Work&& work) {
    if (ExecWaiting(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return Failure(db_, "cannot begin a change");
    DatabaseReply reply = work();
    if (reply.ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return reply;
    // The message is made before the rollback, which would replace it.
    if (reply.ok) reply = Failure(db_, "cannot commit a change");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return reply;
}

// Merges at the top level only: {"a":1,"b":2} updated with {"b":3} becomes {"a":1,"b":3}, and a
// nested object is replaced whole. Text that does not parse is not an object either, so one check
// refuses both.
DatabaseReply LocalLeaderboardDatabase::Update(const Request& request) {
    auto members = nlohmann::ordered_json::parse(request.json, nullptr, false);
    if (!members.is_object()) return DatabaseReply::Fail("the members are not a JSON object");
    return InTransaction([&] {
        DatabaseReply read = ReadChild(request.list, request.key);
        if (!read.ok) return read;
        auto row =
            read.value ? nlohmann::ordered_json::parse(*read.value, nullptr, false) : nlohmann::ordered_json::object();
        // A stored row that is not an object has no members to keep, so it starts again as an
        // empty one.
        if (!row.is_object()) row = nlohmann::ordered_json::object();
        for (const auto& [name, value] : members.items()) row[name] = value;
        return Store(request.list, request.key, row.dump());
    });
}

DatabaseReply LocalLeaderboardDatabase::AddToScore(const Request& request) {
    return InTransaction([&] {
        DatabaseReply read = ReadChild(request.list, request.key);
        if (!read.ok) return read;
        std::optional<std::string> changed = ChangedScoreRow(read.value, request.amount, request.create);
        // No change is still a success: the reply carries the row as it stands, and the
        // transaction commits without a write.
        if (!changed) return DatabaseReply::Done(read.value);
        DatabaseReply stored = Store(request.list, request.key, *changed);
        stored.value = changed;
        return stored;
    });
}

DatabaseReply LocalLeaderboardDatabase::Remove(const Request& request) {
    Statement remove(db_, "DELETE FROM rows WHERE list = ?1 AND key = ?2");
    if (!remove) return Failure(db_, "cannot remove the row");
    remove.Bind(1, request.list).Bind(2, request.key);
    // Deleting a key that is not there also ends in SQLITE_DONE, so removing twice succeeds.
    if (remove.Step() != SQLITE_DONE) return Failure(db_, "cannot remove the row");
    return DatabaseReply::Done();
}

}  // namespace cv

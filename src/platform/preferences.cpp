/*
 * Keeps two key tables in memory and mirrors them to one SQLite file. Setters touch only memory
 * and note the change; EndFrame, Save and Sync lead to Commit, which writes the noted changes of
 * both tables in one transaction and forgets them only once it has succeeded. Opening runs through
 * Open (folder and lock) and OpenFile (check, set up, load), with SetAside for a file that fails
 * the check. When opening or writing fails, WriteFailed starts a countdown, the changes stay
 * pending, and a later EndFrame tries again.
 */
#include "platform/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"prefs"};

// Marks the file as ours, so that another program's database is never read as a save.
constexpr int kApplicationId = 0x43564c31;  // "CVL1"
// Stored as user_version and compared for equality in Validate, so raising it alone makes existing
// saves count as unreadable and get set aside.
constexpr int kSchemaVersion = 1;
// The position here is the tableIndex of Write and of the statement arrays: 0 belongs to game_, 1
// to shared_.
constexpr const char* kTables[2] = {"prefs", "shared_prefs"};

constexpr std::string_view kUnreadableText =
    "Your saved progress could not be read, so the game has started fresh. The old save was kept as {}.";
constexpr std::string_view kUnwritableText =
    "Your progress can't be saved right now (the disk may be full or read-only). The game keeps it and "
    "keeps trying to save it.";

// Runs one statement that returns nothing; false with the reason on failure.
bool Exec(sqlite3* db, const char* sql, std::string* why = nullptr) {
    char* message = nullptr;
    int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // SQLite can fail without supplying a message, so the general text for the code stands in.
    // Freeing a null message does nothing.
    if (code != SQLITE_OK && why) *why = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return code == SQLITE_OK;
}

// The first column of the first row of a query, as text; nullopt with the reason on failure.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string* why) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        *why = sqlite3_errmsg(db);
        return std::nullopt;
    }
    // A NULL column and a query without rows both give an empty text, which leaves nullopt to mean
    // an error.
    std::optional<std::string> result;
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
    } else if (code == SQLITE_DONE) {
        result = "";
    } else {
        *why = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return result;
}

}  // namespace

// ---- PreferenceTable

std::string PreferenceTable::GetString(std::string_view key, std::string_view fallback) const {
    auto found = values_.find(key);
    if (found != values_.end()) {
        if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    }
    return std::string(fallback);
}

void PreferenceTable::Set(std::string_view key, PreferenceValue value) {
    auto found = values_.find(key);
    // Values of different types are unequal: setting the integer 1 over the float 1.0 counts as a
    // change.
    if (found != values_.end() && found->second == value) return;  // an unchanged value is no change
    if (found == values_.end()) {
        // Copied, not moved, because the same value goes into changes_ below.
        values_.emplace(std::string(key), value);
    } else {
        found->second = value;
    }
    auto change = changes_.find(key);
    if (change == changes_.end()) {
        changes_.emplace(std::string(key), std::move(value));
    } else {
        change->second = std::move(value);
    }
}

void PreferenceTable::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    // The deletion is noted even for a key that was first set since the last commit; the DELETE
    // then matches no row, which is not an error.
    auto change = changes_.find(key);
    if (change == changes_.end()) {
        changes_.emplace(std::string(key), std::nullopt);
    } else {
        change->second = std::nullopt;
    }
}

void PreferenceTable::DeleteAll() {
    if (values_.empty() && !Changed()) return;
    values_.clear();
    // Pending changes can go because clearAll_ makes Write empty the whole table first. Keys set
    // after this call are noted afresh and written after the clearing.
    changes_.clear();
    clearAll_ = true;
}

// ---- Preferences

Preferences::Preferences(std::filesystem::path folder, Notices& notices)
    : folder_(std::move(folder)), file_(folder_ / kFileName), notices_(notices) {
    Open();
}

Preferences::~Preferences() {
    // The database is closed before the lock is released, so another copy can't take the folder
    // while this one still has the file open.
    Close();
    if (lockFd_ >= 0) ::close(lockFd_);
}

void Preferences::Open() {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        WriteFailed(fmt::format("cannot make the folder {}: {}", folder_.string(), error.message()));
        return;
    }
    // The lock comes before OpenFile, which may rename the save or write to it while another copy
    // is using it. A store that already holds the lock keeps it across retries.
    if (lockFd_ < 0) {
        // The lock lives as long as this store; the system drops it when the process ends, however it ends.
        std::filesystem::path lock = folder_ / kLockName;
        // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, and
        // the lock with it.
        int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            WriteFailed(fmt::format("cannot open {}: {}", lock.string(), std::strerror(errno)));
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Saved first because close may overwrite errno. The descriptor is closed before the
            // throw below, since a constructor that throws never reaches its destructor.
            int why = errno;
            ::close(fd);
            if (why == EWOULDBLOCK) {
                std::string message = fmt::format(
                    "Cindervale is already running with the save in {}. Close the other copy and start again.",
                    folder_.string());
                kLog.Error("{}", message);
                throw SaveInUse(message);
            }
            WriteFailed(fmt::format("cannot lock {}: {}", lock.string(), std::strerror(why)));
            return;
        }
        lockFd_ = fd;
    }
    OpenFile();
}

bool Preferences::OpenFile() {
    std::error_code error;
    bool existed = std::filesystem::exists(file_, error);
    if (existed) {
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails; the message is read from
            // it before Close releases it.
            std::string why = sqlite3_errmsg(db_);
            Close();
            WriteFailed(fmt::format("cannot open {}: {}", file_.string(), why));
            return false;
        }
        // The check comes before the journal mode and tables are set up below, as those steps
        // would write into a file that may belong to another program.
        std::string fault = Validate();
        if (!fault.empty()) {
            Close();
            SetAside(fault);
            if (std::filesystem::exists(file_, error)) return false;  // could not move it; stay in memory
        }
    }
    // db_ is still open if the existing file passed the check. Creation is left for when there was
    // no file or the bad one has been moved away.
    if (!db_ &&
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::string why = sqlite3_errmsg(db_);
        Close();
        WriteFailed(fmt::format("cannot create {}: {}", file_.string(), why));
        return false;
    }
    // The tables and both identifying numbers are set in one transaction. A kill midway leaves a
    // file with no tables and zero numbers, which Validate takes as a fresh start; tables without
    // the numbers would be rejected as foreign.
    std::string why;
    // A refused change of journal mode can come back as the mode still in force, without an error,
    // so the answer itself is compared with "wal".
    std::optional<std::string> journal = QueryText(db_, "PRAGMA journal_mode=WAL", &why);
    // NORMAL in WAL mode survives a crash of the game; Sync adds the flush that survives a power cut.
    if (!journal || *journal != "wal" || !Exec(db_, "PRAGMA synchronous=NORMAL", &why) ||
        !Exec(db_,
              fmt::format("BEGIN IMMEDIATE;"
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                          "CREATE TABLE IF NOT EXISTS shared_prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                          "PRAGMA application_id={};PRAGMA user_version={};COMMIT;",
                          kApplicationId, kSchemaVersion)
                  .c_str(),
              &why)) {
        if (journal && *journal != "wal" && why.empty()) why = "the file refused the write-ahead log";
        Close();
        WriteFailed(fmt::format("cannot set up {}: {}", file_.string(), why));
        return false;
    }
    // The statements name the tables, so they can be compiled only once the tables exist.
    Prepare();
    Load(game_, kTables[0]);
    Load(shared_, kTables[1]);
    kLog.Info("opened {} ({} keys, {} shared)", file_.string(), game_.values_.size(), shared_.values_.size());
    return true;
}

// Returns the reason the open file can't be used, or an empty text when it can. It only runs
// queries, so a rejected file keeps its contents for SetAside.
std::string Preferences::Validate() {
    std::string why;
    // The first row is "ok" for a sound file and otherwise the first problem found. For a file
    // that is not a database the query itself fails, and its error becomes the reason.
    std::optional<std::string> check = QueryText(db_, "PRAGMA integrity_check", &why);
    if (!check) return why;
    if (*check != "ok") return "integrity check: " + *check;
    std::optional<std::string> tables = QueryText(db_, "SELECT count(*) FROM sqlite_schema", &why);
    std::optional<std::string> application = QueryText(db_, "PRAGMA application_id", &why);
    std::optional<std::string> version = QueryText(db_, "PRAGMA user_version", &why);
    if (!tables || !application || !version) return why;
    if (*tables == "0" && *application == "0" && *version == "0") return {};  // an empty file: a fresh start
    if (*application != std::to_string(kApplicationId)) return "not a save of this game";
    if (*version != std::to_string(kSchemaVersion)) return "a save of an unknown version " + *version;
    for (const char* table : kTables) {
        sqlite3_stmt* statement = nullptr;
        // LIMIT 0 reads no rows: compiling the query is enough to prove that the table and both
        // columns exist.
        std::string sql = fmt::format("SELECT key, value FROM {} LIMIT 0", table);
        int code = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        sqlite3_finalize(statement);
        if (code != SQLITE_OK) return fmt::format("table {}: {}", table, sqlite3_errmsg(db_));
    }
    return {};
}

// Expects the database to be closed already. If the rename fails, the file stays where it was, and
// OpenFile sees that and gives up for now.
void Preferences::SetAside(const std::string& reason) {
    std::error_code error;
    std::filesystem::path aside;
    // Takes the first free number, because a rename would replace an existing file: with
    // unreadable-1 and unreadable-2 present, this save becomes unreadable-3.
    for (int number = 1;; ++number) {
        aside = folder_ / fmt::format("preferences.unreadable-{}.db", number);
        if (!std::filesystem::exists(aside, error)) break;
    }
    std::filesystem::rename(file_, aside, error);
    if (error) {
        kLog.Error("{} could not be read ({}) nor moved aside: {}", file_.string(), reason, error.message());
        WriteFailed("the unreadable save could not be moved aside");
        return;
    }
    // A log or shared-memory file belongs to the damaged save: it moves along, so the fresh file never
    // replays it.
    for (const char* suffix : {"-wal", "-shm"}) {
        // SQLite finds these files by adding the suffix to the database's full name, so the kept
        // copy uses the same pattern, as in preferences.unreadable-1.db-wal.
        std::filesystem::path side = file_.string() + suffix;
        if (std::filesystem::exists(side, error)) std::filesystem::rename(side, aside.string() + suffix, error);
    }
    kLog.Error("{} could not be read ({}); kept as {}, starting fresh", file_.string(), reason, aside.string());
    notices_.Raise(NoticeKind::SaveUnreadable, fmt::format(fmt::runtime(kUnreadableText), aside.filename().string()));
}

void Preferences::Load(PreferenceTable& table, const char* name) {
    sqlite3_stmt* statement = nullptr;
    std::string sql = fmt::format("SELECT key, value FROM {}", name);
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        kLog.Error("cannot read {}: {}", name, sqlite3_errmsg(db_));
        return;
    }
    // A store that opens late (the disk was unwritable at start) already holds this run's values: those
    // win, and everything is written back whole.
    bool late = !table.values_.empty() || table.Changed();
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        // A key in changes_ but not in values_ was deleted in this run; without that test the
        // file's old row would bring it back. After DeleteAll no row is taken at all.
        if (late && (table.clearAll_ || table.values_.count(key) || table.changes_.count(key))) continue;
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER: {
                int64_t value = sqlite3_column_int64(statement, 1);
                // SQLite integers have 64 bits. A stored 2147483648 would not fit an int32_t, so
                // the key is left out and reads give the caller's default.
                if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
                    kLog.Warn("{}: {} holds {}, past a 32-bit integer; skipped", name, key, value);
                    continue;
                }
                table.values_[key] = static_cast<int32_t>(value);
                break;
            }
            case SQLITE_FLOAT:
                // Write widened the float to a double, which is exact, so narrowing it gives back
                // the same value.
                table.values_[key] = static_cast<float>(sqlite3_column_double(statement, 1));
                break;
            case SQLITE_TEXT:
                // The byte count is passed so that a text containing a zero byte is not cut short
                // there.
                table.values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                                                 sqlite3_column_bytes(statement, 1));
                break;
            default:
                kLog.Warn("{}: {} holds neither a number nor a text; skipped", name, key);
                continue;
        }
    }
    sqlite3_finalize(statement);
    if (late) {
        // Example: the file holds A=1 and B=2, and memory holds A=5. The merge gives A=5 and B=2,
        // and the next commit empties the table and writes both.
        table.clearAll_ = true;
        for (const auto& [key, value] : table.values_) table.changes_[key] = value;
    }
}

// Compiles the three statements of each table once per opening; Write reuses them for every commit
// until Close finalizes them.
void Preferences::Prepare() {
    for (int index = 0; index < 2; ++index) {
        auto prepare = [&](const std::string& sql, sqlite3_stmt** statement) {
            sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        };
        prepare(
            fmt::format("INSERT INTO {}(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value",
                        kTables[index]),
            &upsert_[index]);
        prepare(fmt::format("DELETE FROM {} WHERE key=?1", kTables[index]), &erase_[index]);
        prepare(fmt::format("DELETE FROM {}", kTables[index]), &clear_[index]);
    }
}

// Also works with nothing open, or only partly open. Statements are finalized first, since
// sqlite3_close_v2 keeps the connection alive while any remain, and the pointers are nulled so
// that a later OpenFile starts afresh.
void Preferences::Close() {
    for (int index = 0; index < 2; ++index) {
        for (sqlite3_stmt** statement : {&upsert_[index], &erase_[index], &clear_[index]}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Preferences::EndFrame() {
    if (failing_) {
        // WriteFailed sets the count to 60, so the next 59 frames return here and the 60th tries
        // again.
        if (--retryIn_ > 0) return;
        Commit(false);
        return;
    }
    if (game_.Changed() || shared_.Changed()) Commit(false);
}

void Preferences::Sync() {
    Commit(true);
}

bool Preferences::Commit(bool durable) {
    // Returns before WriteFailed can be reached: the changes simply wait in memory, with no notice
    // and no retry countdown started.
    if (mode == ServiceMode::Hang) return false;
    if (!db_) {
        // The folder or file could not be opened before; it may be writable now.
        if (lockFd_ < 0) {
            try {
                Open();
            } catch (const SaveInUse& taken) {
                // Another copy took the folder while this one could not reach it: keep to memory.
                kLog.Error("{}", taken.what());
            }
        } else {
            OpenFile();
        }
        if (!db_) {
            WriteFailed("still cannot open the save");
            return false;
        }
    }
    // A durable call goes on even without changes, because earlier commits may still sit in the
    // log and need the flush below.
    if (!game_.Changed() && !shared_.Changed() && !durable) return true;
    // Fail stands for a disk that refuses writes: SQLite itself refuses them, down the same path.
    Exec(db_, mode == ServiceMode::Fail ? "PRAGMA query_only=1" : "PRAGMA query_only=0");
    std::string why;
    if (game_.Changed() || shared_.Changed()) {
        // Called before each attempt, so a transaction that fails and is tried again reports its
        // contents more than once.
        if (beforeCommit) beforeCommit(game_, shared_);
        bool written = Exec(db_, "BEGIN IMMEDIATE", &why);
        written = written && Write(game_, 0) && Write(shared_, 1);
        if (written && !Exec(db_, "COMMIT", &why)) written = false;
        if (!written) {
            // Read before the rollback, which would replace the connection's last error. Write
            // gives no reason of its own, so why is still empty when a row failed.
            if (why.empty()) why = sqlite3_errmsg(db_);
            // Autocommit is off only inside a transaction. It is on here if BEGIN failed or SQLite
            // has already rolled back by itself, and then a ROLLBACK would be an error.
            if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
            WriteFailed(why);
            return false;
        }
        // Reached only after COMMIT succeeded; clearing any earlier would lose the changes of a
        // failed attempt.
        for (PreferenceTable* table : {&game_, &shared_}) {
            table->changes_.clear();
            table->clearAll_ = false;
        }
        ++commits_;
    }
    if (durable) {
        // Copies the log into the file and flushes both to the disk.
        int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        // The changes are already committed at this point, so a failed checkpoint is at most
        // logged and doesn't count as a failed write.
        if (code != SQLITE_OK && code != SQLITE_BUSY) kLog.Warn("sync: {}", sqlite3_errmsg(db_));
    }
    if (failing_) {
        kLog.Info("saving works again; everything kept in memory is written");
        failing_ = false;
        // Lets a later outage raise its own notice.
        noticeShown_ = false;
    }
    return true;
}

bool Preferences::Write(PreferenceTable& table, int tableIndex) {
    if (!table.Changed()) return true;
    auto run = [&](sqlite3_stmt* statement) {
        // The statement is reset after a failure too, and its bindings are cleared so that none
        // keeps pointing at text owned by changes_.
        int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code == SQLITE_DONE;
    };
    // The clearing has to come first, or it would wipe the rows that the loop writes.
    if (table.clearAll_ && !run(clear_[tableIndex])) return false;
    for (const auto& [key, change] : table.changes_) {
        sqlite3_stmt* statement = change ? upsert_[tableIndex] : erase_[tableIndex];
        // SQLITE_STATIC makes SQLite use the text in place without copying. The map isn't altered
        // during the loop, so the text outlives the step.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (change) {
            if (const auto* number = std::get_if<int32_t>(&*change)) {
                sqlite3_bind_int(statement, 2, *number);
            } else if (const auto* real = std::get_if<float>(&*change)) {
                sqlite3_bind_double(statement, 2, *real);
            } else {
                const auto& text = std::get<std::string>(*change);
                sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        if (!run(statement)) return false;
    }
    return true;
}

void Preferences::WriteFailed(std::string_view why) {
    failing_ = true;
    // Set again on each failure, before the early return, so repeated failures keep the full wait
    // between attempts while staying silent.
    retryIn_ = kRetryFrames;
    if (noticeShown_) return;
    noticeShown_ = true;
    kLog.Error("cannot save ({}); keeping every change in memory and trying again", why);
    notices_.Raise(NoticeKind::SaveUnwritable, std::string(kUnwritableText));
}

}  // namespace cv

#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/notices.h"
#include "platform/service_mode.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cv {

// A second copy of the game reached for a save that a running copy holds.
struct SaveInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using PreferenceValue = std::variant<int32_t, float, std::string>;

// One table of keys, each holding an integer, a float or a text. Reads come from memory; changes wait
// in memory until the store commits them. Reading a key of another type gives the caller's default,
// as a phone's preference store does.
class PreferenceTable {
public:
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const { return Get<int32_t>(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get<float>(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::map<std::string, PreferenceValue, std::less<>>& Values() const { return values_; }
    bool Changed() const { return clearAll_ || !changes_.empty(); }

private:
    friend class Preferences;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        auto found = values_.find(key);
        if (found == values_.end()) return fallback;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void Set(std::string_view key, PreferenceValue value);

    std::map<std::string, PreferenceValue, std::less<>> values_;
    // Since the last commit: a value to write, or nothing for a key to delete.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> changes_;
    bool clearAll_ = false;
};

// The player's lasting state: one SQLite file in WAL mode, opened once per run.
//
// Every change of one frame goes into one transaction at EndFrame, so a kill leaves the file at the end
// of some whole frame; a frame with no change writes nothing. Sync also makes the file durable on disk
// (at pause, quit and purchase). Closing the store without EndFrame or Sync drops the frame in progress,
// exactly as a kill would; the game's quit path syncs first.
//
// Bad input: a file that is not a save of ours, or fails its integrity check, is renamed beside itself
// and the game starts fresh with a notice. A store that cannot write keeps everything in memory, says so
// once, and tries again. A second store on the same folder throws SaveInUse.
class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.db";
    static constexpr std::string_view kLockName = "preferences.lock";
    // Frames between attempts while writing fails: often enough to catch a freed disk soon, rarely
    // enough not to grind on a full one.
    static constexpr int kRetryFrames = 60;

    Preferences(std::filesystem::path folder, Notices& notices);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The game's own keys.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const { return game_.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return game_.GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return game_.GetString(key, fallback);
    }
    void SetInt(std::string_view key, int32_t value) { game_.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) { game_.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) { game_.SetString(key, value); }
    bool HasKey(std::string_view key) const { return game_.HasKey(key); }
    void DeleteKey(std::string_view key) { game_.DeleteKey(key); }
    void DeleteAll() { game_.DeleteAll(); }
    // Commits now, as EndFrame does.
    void Save() { Commit(false); }

    PreferenceTable& Game() { return game_; }
    // What a phone's shared preferences would hold for other parts of the app (the consent string).
    PreferenceTable& Shared() { return shared_; }

    // Commits this frame's changes, if any. While writing fails, tries again every kRetryFrames frames.
    void EndFrame();
    // Commits and makes the file durable.
    void Sync();

    // Fail makes every write fail as a read-only disk would; Hang holds every write back.
    ServiceMode mode = ServiceMode::Ok;
    // Runs just before a transaction of changes begins, with both tables as it will leave them: the kill
    // test logs there what each commit holds, so that a save found after a kill can be matched to a frame.
    std::function<void(const PreferenceTable& game, const PreferenceTable& shared)> beforeCommit;

    const std::filesystem::path& File() const { return file_; }
    // True while some change lives only in memory because writing failed.
    bool Failing() const { return failing_; }
    // Transactions committed in this run, for tests and the bench.
    uint64_t Commits() const { return commits_; }

private:
    void Open();
    bool OpenFile();
    std::string Validate();
    void SetAside(const std::string& reason);
    void Load(PreferenceTable& table, const char* name);
    bool Commit(bool durable);
    bool Write(PreferenceTable& table, int tableIndex);
    void Close();
    void WriteFailed(std::string_view why);
    void Prepare();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    Notices& notices_;
    PreferenceTable game_;
    PreferenceTable shared_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_[2] = {};
    sqlite3_stmt* erase_[2] = {};
    sqlite3_stmt* clear_[2] = {};
    int lockFd_ = -1;
    bool failing_ = false;
    bool noticeShown_ = false;
    int retryIn_ = 0;
    uint64_t commits_ = 0;
};

}  // namespace cv

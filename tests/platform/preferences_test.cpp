/*
 * Runs the preference store against real folders and checks what a later run of the game would
 * find there. Setters change memory, EndFrame or Sync commits the changes, and a second store
 * opened on the same folder shows what reached the disk. A store holds its save until it is
 * destroyed, so a test ends one store's scope, or resets it, before it opens the next. Trouble is
 * read from the Notices object, which is declared ahead of the store it is handed to.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <functional>

#include "test_support.h"

namespace cv {
namespace {

using test::TempFolder;

// Size of SQLite's write-ahead log, where commits land before they reach the main file. A missing
// log counts as 0 instead of throwing, so a test that needs a commit must check for more than 0.
uintmax_t WalSize(const TempFolder& folder) {
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(folder / "preferences.db-wal", error);
    return error ? 0 : size;
}

TEST(Preferences, ValuesLiveInMemoryAndCommitOncePerFrame) {
    TempFolder folder;
    Notices notices;
    {
        Preferences store(folder.path, notices);
        store.SetInt("KeyUtils.GameCount", 1);
        store.SetFloat("IQ", 85.5f);
        store.SetString("KeyUtils.PlayerLevelData", R"({"levelCurrent":3,"levelPassProgress":0})");
        store.Shared().SetString("IABTCF_AddtlConsent", "1~");
        store.SetString("gone", "x");
        // Set and deleted within one frame: the key must leave no row behind, which the reopened
        // store checks below.
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetInt("KeyUtils.GameCount", 0), 1);  // read back before any commit
        EXPECT_EQ(store.Commits(), 0u);
        store.EndFrame();
        EXPECT_EQ(store.Commits(), 1u);

        // A quiet frame, and a frame that writes the same values again, touch nothing on disk.
        uintmax_t wal = WalSize(folder);
        EXPECT_GT(wal, 0u);
        store.EndFrame();
        // The value is already 1, so this must not count as a change; otherwise EndFrame would
        // commit again and Commits would reach 2.
        store.SetInt("KeyUtils.GameCount", 1);
        store.EndFrame();
        EXPECT_EQ(store.Commits(), 1u);
        EXPECT_EQ(WalSize(folder), wal);

        // A key of another type reads as the caller's default; a key of one table is not in the other.
        EXPECT_EQ(store.GetInt("IQ", 7), 7);
        // No conversion is made between types: the stored 1 does not come back as the text "1".
        EXPECT_EQ(store.GetString("KeyUtils.GameCount", "none"), "none");
        EXPECT_FALSE(store.Shared().HasKey("IQ"));
        EXPECT_FALSE(store.HasKey("IABTCF_AddtlConsent"));

        // Changed after the last commit, then the game is killed: no EndFrame, no Sync.
        store.SetInt("KeyUtils.GameCount", 2);
        // The block's end destroys the store, and the checks after it need that to write nothing:
        // GameCount must still read 1, and Hint must be absent.
        store.SetInt("Hint", 5);
    }
    std::optional<Preferences> store;
    store.emplace(folder.path, notices);
    EXPECT_EQ(store->GetInt("KeyUtils.GameCount", 0), 1);
    EXPECT_FALSE(store->HasKey("Hint"));
    EXPECT_FALSE(store->HasKey("gone"));
    // 85.5 has an exact binary form, so the float can be compared for equality after its trip
    // through the database.
    EXPECT_EQ(store->GetFloat("IQ", 0), 85.5f);
    EXPECT_EQ(store->GetString("KeyUtils.PlayerLevelData"), R"({"levelCurrent":3,"levelPassProgress":0})");
    EXPECT_EQ(store->Shared().GetString("IABTCF_AddtlConsent", "NO"), "1~");

    // A key may change its type; DeleteAll empties only the game's table.
    store->SetString("KeyUtils.GameCount", "many");
    // Also drops the change of GameCount to a text made just before, which was not yet committed.
    store->DeleteAll();
    // Set after DeleteAll and before the commit, so the store must keep the order of the two: the
    // old keys go and this one stays.
    store->SetInt("after", 9);
    store->Sync();
    store.reset();
    store.emplace(folder.path, notices);
    EXPECT_FALSE(store->HasKey("KeyUtils.GameCount"));
    EXPECT_FALSE(store->HasKey("IQ"));
    EXPECT_EQ(store->GetInt("after"), 9);
    EXPECT_EQ(store->Shared().GetString("IABTCF_AddtlConsent"), "1~");
    EXPECT_TRUE(notices.Empty());
}

TEST(Preferences, KillLeavesTheLastWholeFrameAndFreesTheSave) {
    TempFolder folder;
    // The child owns the store and dies by a signal no process can catch, so neither destructors
    // nor exit handlers run. The parent then opens what is left.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Notices notices;
        Preferences store(folder.path, notices);
        for (int frame = 1; frame <= 40; ++frame) {
            store.SetInt("coins", frame);
            // Both keys change in the same frame, so the parent can tell a whole frame from a torn
            // one: 39 in one and 40 in the other would mean half a frame was kept.
            store.SetString("record", fmt::format("{{\"frame\":{}}}", frame));
            if (frame == 40) raise(SIGKILL);  // in the middle of a frame, with no hook run
            store.EndFrame();
        }
        // Reached only if the signal did not kill the child. _exit keeps the child from running on
        // into the parent's tests, and the WIFSIGNALED check then fails.
        _exit(1);
    }
    int status = 0;
    // The child must be gone before the parent opens the folder, or its lock could still be held.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Notices notices;
    Preferences store(folder.path, notices);  // the dead copy's lock went with it
    EXPECT_EQ(store.GetInt("coins"), 39);
    EXPECT_EQ(store.GetString("record"), R"({"frame":39})");
    EXPECT_TRUE(notices.Empty());
}

// Damages that must each be set aside with the player told, never deleted.
struct Damage {
    const char* name;
    // Gets the path of preferences.db and writes the damaged file there before the store under
    // test opens.
    std::function<void(const std::filesystem::path& file)> apply;
};

// Returns void because the ASSERT macros need it. A failure here leaves only this helper, not the
// test that called it.
void MakeSqlite(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(Preferences, DamagedSaveIsSetAsideAndTheGameStartsFresh) {
    const Damage damages[] = {
        {"not a database", [](const auto& file) { test::WriteFile(file, std::string(3000, 'x')); }},
        {"another program's database",
         [](const auto& file) { MakeSqlite(file, "CREATE TABLE notes(text); INSERT INTO notes VALUES('hi');"); }},
        {"a save of an unknown version",
         [](const auto& file) {
             // This is a readable database with a prefs table, so the store cannot count on an
             // SQLite read error to turn it down.
             MakeSqlite(file,
                        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA application_id=1129729073;"
                        "PRAGMA user_version=7;");
         }},
        {"pages overwritten",
         [](const auto& file) {
             {
                 // A real save, checkpointed so that everything is in the main file.
                 Notices own;
                 // The inner block closes this store before the bytes are read and changed, so it
                 // no longer holds the save when the outer test opens it.
                 Preferences store(file.parent_path(), own);
                 // The values alone come to 400 * 40 = 16000 bytes, more than the 12288 the size
                 // check below asks for.
                 for (int i = 0; i < 400; ++i) store.SetString(fmt::format("key{}", i), std::string(40, 'a' + i % 26));
                 store.Sync();
             }
             std::string bytes = test::ReadFile(file);
             ASSERT_GT(bytes.size(), 4096u * 3);
             // Overwrites bytes 4096 to 12287. The first 4096, with SQLite's header, stay whole,
             // so the file still begins like a good database.
             for (size_t i = 4096; i < 4096 * 3; ++i) bytes[i] = static_cast<char>(i * 7);
             test::WriteFile(file, bytes);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        std::filesystem::path file = folder / "preferences.db";
        Notices notices;
        damage.apply(file);
        // Read after the damage and before the store opens, to prove that the file set aside is
        // the same byte for byte.
        std::string damagedBytes = test::ReadFile(file);

        Preferences store(folder.path, notices);
        std::optional<Notice> notice = notices.Next();
        // An empty optional must not be dereferenced below; the ASSERT ends the whole test, so
        // later damages are not tried.
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->kind, NoticeKind::SaveUnreadable);
        EXPECT_NE(notice->text.find("preferences.unreadable-1.db"), std::string::npos) << notice->text;
        EXPECT_TRUE(notices.Empty());
        EXPECT_EQ(test::ReadFile(folder / "preferences.unreadable-1.db"), damagedBytes);
        // Tells something only for the overwritten save, which did hold key1: nothing is salvaged
        // from it into the new store.
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("fresh", 1);
        store.EndFrame();
        EXPECT_FALSE(store.Failing());
    }
}

TEST(Preferences, UnwritableFolderIsToldOnceKeptInMemoryAndRetried) {
    struct Obstacle {
        const char* name;
        // block puts the obstacle at the data path before the store opens; clear takes it away
        // while that store is still running.
        std::function<void(const std::filesystem::path&)> block, clear;
    };
    std::vector<Obstacle> obstacles = {
        {"a file where the folder should be", [](const auto& dir) { test::WriteFile(dir, "in the way"); },
         [](const auto& dir) { std::filesystem::remove(dir); }},
    };
    // The system lets root write anywhere, so a read-only folder only stops other users.
    if (geteuid() != 0) {
        obstacles.push_back(
            {"a read-only folder",
             [](const auto& dir) {
                 std::filesystem::create_directories(dir);
                 // Without the write bit the folder can be entered and listed, but no file can be
                 // created in it.
                 std::filesystem::permissions(dir,
                                              std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
             },
             [](const auto& dir) { std::filesystem::permissions(dir, std::filesystem::perms::owner_all); }});
    }
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        TempFolder folder;
        // Not created here, so a plain file can take its place. Once that file is removed, the
        // store has to make the folder itself.
        std::filesystem::path data = folder / "data";
        obstacle.block(data);
        Notices notices;
        {
            Preferences store(data, notices);
            store.SetInt("KeyUtils.GameCount", 1);
            // Long enough for several retries, with a fresh change in every frame, yet only one
            // notice may come of it.
            for (int frame = 0; frame < 3 * Preferences::kRetryFrames; ++frame) {
                store.SetInt("frame", frame);
                store.EndFrame();
            }
            EXPECT_TRUE(store.Failing());
            EXPECT_EQ(store.GetInt("KeyUtils.GameCount"), 1);
            std::optional<Notice> notice = notices.Next();
            ASSERT_TRUE(notice);
            EXPECT_EQ(notice->kind, NoticeKind::SaveUnwritable);
            EXPECT_TRUE(notices.Empty());

            obstacle.clear(data);
            // No setter is called here: quiet frames alone must write what was held in memory,
            // within one retry interval.
            for (int frame = 0; frame < Preferences::kRetryFrames && store.Failing(); ++frame) store.EndFrame();
            EXPECT_FALSE(store.Failing());
        }
        Preferences store(data, notices);
        EXPECT_EQ(store.GetInt("KeyUtils.GameCount"), 1);
        EXPECT_EQ(store.GetInt("frame"), 3 * Preferences::kRetryFrames - 1);
        EXPECT_TRUE(notices.Empty());
    }
}

TEST(Preferences, WritesThatFailMidRunAreRetriedAndHangHoldsThemBack) {
    TempFolder folder;
    Notices notices;
    {
        Preferences store(folder.path, notices);
        store.SetInt("coins", 10);
        store.EndFrame();

        store.mode = ServiceMode::Fail;  // the disk now refuses writes
        store.SetInt("coins", 20);
        store.EndFrame();
        store.SetInt("coins", 30);
        // Tries again at once after the failed frame. This second failure must add no second
        // notice.
        store.Sync();
        EXPECT_TRUE(store.Failing());
        EXPECT_EQ(store.GetInt("coins"), 30);
        ASSERT_EQ(notices.Count(), 1u);

        store.mode = ServiceMode::Ok;
        // Sync does not wait for the retry interval. It writes the 30 held in memory, which makes
        // the second commit after the one for 10.
        store.Sync();
        EXPECT_FALSE(store.Failing());

        store.mode = ServiceMode::Hang;
        store.SetInt("coins", 40);
        store.Sync();
        // Still the commits for 10 and 30. The 40 stays in memory and is lost when the store
        // closes, so the next store reads 30.
        EXPECT_EQ(store.Commits(), 2u);
    }
    Preferences store(folder.path, notices);
    EXPECT_EQ(store.GetInt("coins"), 30);
    EXPECT_EQ(notices.Next()->kind, NoticeKind::SaveUnwritable);
    EXPECT_TRUE(notices.Empty());
}

TEST(Preferences, SecondCopyOnTheSameSaveIsRefused) {
    TempFolder folder;
    Notices notices;
    auto first = std::make_unique<Preferences>(folder.path, notices);
    try {
        // Both stores live in one process, so the refusal cannot rest on a lock that only works
        // between processes.
        Preferences second(folder.path, notices);
        FAIL() << "a second store opened the same save";
    } catch (const SaveInUse& refused) {
        EXPECT_NE(std::string(refused.what()).find("already running"), std::string::npos);
    }
    // Destroying the first store must release the save at once, or the next line would throw too.
    first.reset();
    EXPECT_NO_THROW(Preferences again(folder.path, notices));
}

}  // namespace
}  // namespace cv

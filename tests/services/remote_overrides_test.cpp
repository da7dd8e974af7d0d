#include <gtest/gtest.h>

#include "../platform/test_support.h"
#include "services/remote/local_remote_config.h"

namespace cv {
namespace {

// Fetches, then activates, as the game does at start; true when the fetch completed.
bool FetchAndActivate(LocalRemoteConfig& remote) {
    bool completed = false;
    remote.Fetch(std::chrono::seconds(0), [&](const TaskResult& result) { completed = result.completed; });
    remote.Pump();
    remote.Activate([](bool) {});
    remote.Pump();
    return completed;
}

TEST(RemoteOverrides, TakeEffectAtTheNextFetchThatSucceeds) {
    test::LogCapture log;
    test::TempFolder folder;
    test::WriteFile(folder / "remote.json", R"({"Win_Streak": "10", "Reward_Coin": "100"})");
    LocalRemoteConfig remote((folder / "remote.json").string(), nullptr);
    ASSERT_TRUE(FetchAndActivate(remote));

    // Set between fetches: the current values stand until the source is asked again.
    remote.overrides["Win_Streak"] = "3";
    EXPECT_EQ(remote.GetValue("Win_Streak"), "10");

    // A failing service answers nothing new, so the override waits too.
    remote.mode = ServiceMode::Fail;
    EXPECT_FALSE(FetchAndActivate(remote));
    EXPECT_EQ(remote.GetValue("Win_Streak"), "10");

    remote.mode = ServiceMode::Ok;
    ASSERT_TRUE(FetchAndActivate(remote));
    EXPECT_EQ(remote.GetValue("Win_Streak"), "3");
    EXPECT_EQ(remote.GetValue("Reward_Coin"), "100");
}

}  // namespace
}  // namespace cv

/*
 * Checks which version of a reward table reaches the component that owns the list, and how damaged
 * table files are read. The fixture's manager takes its version number from the test; an owner
 * registers with Own in OnCreated, and its callback keeps the address of the chosen version. The
 * tests compare that address with the manager's tables, which shows where a table came from and
 * not only what it holds. The last test loads a folder of its own, past the manager's choice.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../platform/test_support.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "rewards/reward_remote_manager.h"
#include "rewards_fixture.h"

namespace cv::test {
namespace {

// A feature that owns a daily table: it starts on its own and takes what the manager chooses.
struct DailyOwner : Component {
    FeatureReward own{{RewardGiftData({{BrennicRewardType::Coin, 1, 0}})}};
    const FeatureReward* dailyRewardData = &own;
    int installs = 0;
    void OnCreated() override {
        if (RewardRemoteManager* manager = RewardRemoteManager::Instance())
            manager->Own<FeatureReward>(*this, RewardList::Daily, [this](const FeatureReward& chosen) {
                // The address outlives the call, so it is good only while the manager's vector
                // keeps its storage.
                dailyRewardData = &chosen;
                ++installs;
            });
    }
};

struct SpinOwner : Component {
    const FeatureRateReward* spinRewardData = nullptr;
    void OnCreated() override {
        RewardRemoteManager::Instance()->Own<FeatureRateReward>(
            *this, RewardList::Spin, [this](const FeatureRateReward& chosen) { spinRewardData = &chosen; });
    }
};

struct Tables : RewardsRun {
    int index = 1;
    RewardRemoteManager* manager = nullptr;
    Tables() {
        manager = &main->AddChild("RewardRemoteManager").Add<RewardRemoteManager>();
        // Reads the fixture's member at each call, so a test changes index and then calls
        // LoadRemote to have it taken up.
        manager->readIndex = [this] { return index; };
        Frames(1);
    }
};

TEST_F(Tables, TheShippedTablesHaveTwoVersionsOfEveryListAndTheFeaturesShapes) {
    const RewardTables& t = manager->tables;
    EXPECT_EQ(t.dailyReward.size(), 2u);
    EXPECT_EQ(t.spinReward.size(), 2u);
    EXPECT_EQ(t.dailyChallengeReward.size(), 2u);
    EXPECT_EQ(t.masterPassReward.size(), 2u);
    EXPECT_EQ(t.onlineReward.size(), 2u);
    EXPECT_EQ(t.winstreakReward.size(), 2u);
    EXPECT_EQ(t.levelProgressReward.size(), 2u);
    for (const auto& v : t.dailyReward) EXPECT_EQ(v.gifts.size(), 7u);
    for (const auto& v : t.onlineReward) EXPECT_EQ(v.gifts.size(), 5u);
    for (const auto& v : t.spinReward) EXPECT_EQ(v.gifts.size(), 8u);
    // A skin of a milestone comes first in its bundle.
    for (const auto& v : t.levelProgressReward)
        for (const auto& m : v.rewards)
            for (size_t i = 1; i < m.reward.reward.size(); ++i)
                EXPECT_LT(m.reward.reward[i].rewardType, BrennicRewardType::SkinScrew) << m.levelTarget;
}

TEST_F(Tables, EveryNewOwnerTakesTheChosenVersionAtOnceAndAgainAtAReload) {
    Node& first = world->Root().AddChild("daily");
    DailyOwner& owner = first.Add<DailyOwner>();
    EXPECT_EQ(owner.dailyRewardData, &manager->tables.dailyReward[1]);
    // Made again later (the wheel at each opening): it still takes the choice, not its own table.
    first.Destroy();
    Frames(1);
    DailyOwner& again = world->Root().AddChild("daily again").Add<DailyOwner>();
    EXPECT_EQ(again.dailyRewardData, &manager->tables.dailyReward[1]);
    index = 0;
    manager->LoadRemote();
    EXPECT_EQ(again.dailyRewardData, &manager->tables.dailyReward[0]);
    EXPECT_EQ(again.installs, 2);
}

TEST_F(Tables, AnIndexOutsideAListLeavesThatFeatureOnItsOwnTable) {
    index = 2;
    manager->LoadRemote();
    // Done before an owner registers, as the push may move the vector's elements and leave stored
    // addresses dangling. Index 2 now fits the daily list of three but not the spin list of two,
    // whose callback is then not run.
    manager->tables.dailyReward.push_back(manager->tables.dailyReward[0]);  // three versions of the daily gift
    DailyOwner& daily = world->Root().AddChild("daily").Add<DailyOwner>();
    SpinOwner& spin = world->Root().AddChild("spin").Add<SpinOwner>();
    EXPECT_EQ(daily.dailyRewardData, &manager->tables.dailyReward[2]);
    EXPECT_EQ(spin.spinRewardData, nullptr);
}

TEST_F(Tables, ADamagedTableSaysWhichAndOnlyItsListIsEmpty) {
    TempFolder tables;
    for (const char* name :
         {"daily_gift", "spin", "daily_challenge", "season_pass", "online_time", "win_streak", "level_progress"}) {
        std::ifstream in(RewardTables::DefaultFolder() / (std::string(name) + ".json"));
        // The output stream is a temporary, closed at the end of the statement, so the copy is
        // complete before Load.
        std::ofstream(tables.path / (std::string(name) + ".json")) << in.rdbuf();
    }
    // Opening the file again empties the copy. This text is valid JSON with a refused reward kind,
    // the next is not JSON; each costs only its own list.
    std::ofstream(tables.path / "spin.json")
        << R"({"versions": [{"gifts": [{"percent": 1, "reward": {"rewards": [{"kind": "AddHole", "value": 1}]}}]}]})";
    std::ofstream(tables.path / "online_time.json") << "{ not json";
    RewardTables loaded = RewardTables::Load(tables.path);
    EXPECT_TRUE(loaded.spinReward.empty()) << "no table pays AddHole";
    EXPECT_TRUE(loaded.onlineReward.empty());
    EXPECT_EQ(loaded.dailyReward.size(), 2u);
}

}  // namespace
}  // namespace cv::test

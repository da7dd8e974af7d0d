/*
 * Checks how milestone rewards get from text and JSON into the game. Plain tests hand short texts
 * to ParseLevelProgressText and look at the rows it returns, then send such rows through
 * LevelProgressVersionJson and back through ParseRewardGift. The fixture tests go through
 * LevelProgressManger, whose table is replaced either by an imported text or by the version that
 * RewardRemoteManager chooses. The last test reads the shipped tables and skin catalogues from
 * disk, so a change of data alone can make it fail.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <boost/describe/enum_to_string.hpp>
#include <fstream>
#include <map>
#include <set>

#include "engine/ui/layout.h"
#include "milestones_fixture.h"
#include "rewards/milestones/box_contain_gift.h"
#include "rewards/milestones/level_progress_import.h"
#include "rewards/reward_remote_manager.h"

namespace cv::test {
namespace {

TEST(LevelProgressImport, ALineIsALevelAndItsRewardsAndAFractionNamesTheIcon) {
    std::vector<LevelProgressInfor> table = ParseLevelProgressText(
        "20,1_0_100 4_0_2\r\n"
        "\n"
        "   \n"
        " 30 , 15.3_0_1\t 1_1_50 , ignored\n"
        "45,12_0_3\n");
    // The empty line and the line of spaces give no row, so five lines make three rows. The count
    // is asserted because the checks below index the table directly.
    ASSERT_EQ(table.size(), 3u);
    const RewardGiftData& first = table[0].reward;
    EXPECT_EQ(table[0].levelTarget, 20);
    EXPECT_TRUE(first.hasGiftRandom);
    EXPECT_FALSE(first.mustBuyCanReceive || first.allowX2);
    EXPECT_EQ(first.giftHolder, GiftHolder::None);
    ASSERT_EQ(first.TotalGift(), 2);
    EXPECT_EQ(first.reward[0].rewardType, BrennicRewardType::Coin);
    EXPECT_EQ(first.reward[0].value, 100);
    EXPECT_EQ(first.reward[1].rewardType, BrennicRewardType::Unscrew);
    EXPECT_EQ(first.reward[1].value, 2);
    // A skin is sold first: no random bonus beside it.
    const RewardGiftData& skin = table[1].reward;
    EXPECT_EQ(table[1].levelTarget, 30);
    EXPECT_TRUE(skin.mustBuyCanReceive);
    EXPECT_FALSE(skin.hasGiftRandom);
    EXPECT_EQ(skin.reward[0].rewardType, BrennicRewardType::SkinScrew);
    // The fraction counts from one and idIcon from zero, so 15.3 gives icon 2. The coin beside it
    // has no fraction, and its 1_1_50 gives icon 1.
    EXPECT_EQ(skin.reward[0].idIcon, 2);
    EXPECT_EQ(skin.reward[1].idIcon, 1);
    EXPECT_EQ(table[2].reward.reward[0].rewardType, BrennicRewardType::Ticket);
}

TEST(LevelProgressImport, TheKindCodesAreThoseOfTheSeasonPass) {
    struct Case {
        int code;
        BrennicRewardType kind;
    };
    for (Case c : {Case{1, BrennicRewardType::Coin}, Case{9, BrennicRewardType::UnlimitedLife},
                   Case{10, BrennicRewardType::DailyChallengeMedal}, Case{11, BrennicRewardType::star},
                   Case{12, BrennicRewardType::Ticket}, Case{13, BrennicRewardType::Card},
                   Case{16, BrennicRewardType::SkinBoard}, Case{19, BrennicRewardType::SkinFrame}})
        EXPECT_EQ(RewardKindOfCode(c.code), c.kind) << c.code;
}

TEST(LevelProgressImport, TheFirstLineThatCannotBeReadStopsItAndNamesItself) {
    for (const char* text : {"10,1_0_100\n20\n", "10,1_0_100\nx,1_0_1\n", "10,1_0_100\n20,1_0\n", "10,1_0_100\n20,\n",
                             "10,1_0_100\n20,1_0_a\n", "10,1_0_100\n20,1._0_5\n"}) {
        SCOPED_TRACE(text);
        try {
            ParseLevelProgressText(text);
            // ADD_FAILURE records the miss and lets the loop go on to the remaining texts, where
            // FAIL would end the test.
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind("line 2:", 0), 0u) << e.what();
        }
    }
}

TEST(LevelProgressImport, AnImportedVersionReadsBackAsTheGameLoadsIt) {
    std::vector<LevelProgressInfor> table = ParseLevelProgressText("5,1_0_100 4_0_1\n10,17.3_0_1 1_0_150\n");
    // The parser leaves the holder at None, so now the two rows differ: a writer that dropped the
    // holder or wrote a fixed one would fail on one of them.
    table[0].reward.giftHolder = GiftHolder::Chest;
    nlohmann::ordered_json version = LevelProgressVersionJson(table);
    const auto& rows = version.at("rewards");
    ASSERT_EQ(rows.size(), 2u);
    for (size_t i = 0; i < rows.size(); ++i) {
        RewardGiftData read = ParseRewardGift(rows[i].at("reward"));
        const RewardGiftData& made = table[i].reward;
        EXPECT_EQ(rows[i].at("levelTarget").get<int>(), table[i].levelTarget);
        EXPECT_EQ(read.giftHolder, made.giftHolder);
        EXPECT_EQ(read.mustBuyCanReceive, made.mustBuyCanReceive);
        EXPECT_EQ(read.hasGiftRandom, made.hasGiftRandom);
        // The sizes must agree before the loop uses the index of one list on the other.
        ASSERT_EQ(read.TotalGift(), made.TotalGift());
        for (int r = 0; r < made.TotalGift(); ++r) {
            EXPECT_EQ(read.reward[r].rewardType, made.reward[r].rewardType);
            EXPECT_EQ(read.reward[r].value, made.reward[r].value);
            EXPECT_EQ(read.reward[r].idIcon, made.reward[r].idIcon);
        }
    }
}

TEST_F(MilestonesRun, AnImportReplacesTheTableAndOneThatFailsLeavesItAsItWas) {
    manager->CreatTasksFromData("3,1_0_30\n8,1_0_80 5_0_1\n");
    // The fixture's table had three rows. Two rows now show that an import replaces the old ones
    // and does not add to them.
    ASSERT_EQ(manager->levelProgressRewardData.rewards.size(), 2u);
    EXPECT_EQ(manager->levelProgressRewardData.rewards[1].levelTarget, 8);
    // The first line of this text is good, so an import that filled the table line by line would
    // already have put level 4 in it. The old rows 3 and 8 survive only if the whole text is read
    // before the table is touched.
    EXPECT_THROW(manager->CreatTasksFromData("4,1_0_40\nbad line\n"), std::invalid_argument);
    EXPECT_EQ(manager->levelProgressRewardData.rewards.size(), 2u);
    EXPECT_EQ(manager->levelProgressRewardData.rewards[0].levelTarget, 3);
}

TEST_F(MilestonesRun, TheManagerStartsOnTheFirstVersionAndTakesTheChosenOne) {
    Node& remote = main->AddChild("RewardRemoteManager");
    auto& tables = remote.Add<RewardRemoteManager>();
    // The number picks the entry of tables.levelProgressReward, 1 being the second. It is set
    // before the new manager exists, so that manager has to come up on this version.
    tables.readIndex = [] { return 1; };
    Frames(1);
    auto& fresh = main->AddChild("another").Add<LevelProgressManger>();
    Frames(1);
    ASSERT_EQ(tables.tables.levelProgressReward.size(), 2u);
    EXPECT_EQ(fresh.levelProgressRewardData.rewards.front().levelTarget,
              tables.tables.levelProgressReward[1].rewards.front().levelTarget);
    tables.readIndex = [] { return 0; };
    // No frame runs between this call and the check, so the running manager must hold the other
    // version by the time LoadRemote returns.
    tables.LoadRemote();
    EXPECT_EQ(fresh.levelProgressRewardData.rewards.front().levelTarget,
              tables.tables.levelProgressReward[0].rewards.front().levelTarget);
    EXPECT_EQ(LevelProgressManger::instance(), &fresh) << "the newest copy is the one reached";
}

// The shipped table against the skin catalogues and the chest views that show it.
TEST_F(MilestonesRun, TheShippedMilestonesFitTheSkinsAndTheChestViews) {
    RewardTables tables = RewardTables::Load(RewardTables::DefaultFolder());
    ASSERT_EQ(tables.levelProgressReward.size(), 2u);
    // A missing or broken file makes parse throw, and a file without the list makes at throw, so
    // an absent catalogue fails the test instead of passing as an empty one.
    auto catalogue = [](const char* name) {
        std::ifstream in(Layouts::DataRoot() / "SkinsData" / (std::string(name) + ".json"));
        return nlohmann::json::parse(in).at("skinDisplayDatas");
    };
    std::map<BrennicRewardType, nlohmann::json> skins{{BrennicRewardType::SkinScrew, catalogue("Screw")},
                                                      {BrennicRewardType::SkinBoard, catalogue("Board")},
                                                      {BrennicRewardType::SkinBackGround, catalogue("Background")}};
    // Gathers the bundle sizes of both versions without repeats, for the check of the views at the
    // end.
    std::set<int> sizes;
    for (const FeatureLevelProgressReward& version : tables.levelProgressReward) {
        for (const LevelProgressInfor& milestone : version.rewards) {
            SCOPED_TRACE(milestone.levelTarget);
            const RewardGiftData& gift = milestone.reward;
            sizes.insert(gift.TotalGift());
            EXPECT_EQ(gift.giftHolder, GiftHolder::Chest);
            bool skin = skins.contains(gift.reward.front().rewardType);
            EXPECT_EQ(gift.mustBuyCanReceive, skin) << "a skin is sold, and comes first";
            EXPECT_NE(gift.hasGiftRandom, skin) << "the others offer the bonus";
            if (!skin) continue;
            const auto& entries = skins[gift.reward.front().rewardType];
            // A negative icon turns into a huge size_t here, so the one upper bound below rejects
            // it as well.
            size_t id = static_cast<size_t>(gift.reward.front().idIcon);
            ASSERT_LT(id, entries.size());
            // A field that is absent reads as an empty text or as 0, which does not match the
            // expected name or a milestone above level 0.
            EXPECT_EQ(entries[id].value("typeSkin", ""), "LevelProgress");
            EXPECT_EQ(entries[id].value("levelUnlock", 0), milestone.levelTarget);
        }
    }
    // Every bundle size has its view, with a cell for each reward, on the result screen and the path.
    for (auto [layout, home] : {std::pair{"milestones/result_bar", false}, std::pair{"milestones/path_chest", true}}) {
        SCOPED_TRACE(layout);
        Node& host = world->Root().AddChild("host");
        LevelProgressUI& bar = LevelProgressUI::Place(host, host, layout, home);
        for (int size : sizes) {
            // A bundle of n rewards uses the view at index n - 1: three rewards need at least
            // three views, and giftBoxs[2] must have three cells.
            ASSERT_LE(static_cast<size_t>(size), bar.giftBoxs.size());
            EXPECT_EQ(bar.giftBoxs[static_cast<size_t>(size - 1)]->gifts.size(), static_cast<size_t>(size));
        }
    }
}

}  // namespace
}  // namespace cv::test

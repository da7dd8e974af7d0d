/*
 * Compares the enum generator's text with exact expected output, then loads the reward and skin
 * data and checks the sizes, numbering and positions that other code indexes by. The generator
 * needs no world, while the data tests create one before loading, and an edit to the data can make
 * them fail.
 */
#include <gtest/gtest.h>

#include "core/data/code_writer.h"
#include "core/data/data_assets.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

TEST(EnumGenerator, WritesTheMembersInOrderWithTheirPrefixAndNamespace) {
    EnumGenerator generator;
    EXPECT_EQ(generator.Generate("ConfigName", {"Show_Popup_Home", "Reward_Coin"}, "", false),
              "enum class ConfigName\n{\n\tShow_Popup_Home,\n\tReward_Coin,\n};\n");
    // The folder path becomes a namespace: the slash turns into :: and the underscore is dropped.
    // A member starting with a digit gets an underscore, while _x stays as it is.
    EXPECT_EQ(generator.Generate("Shape", {"2D", "_x"}, "Scripts/Remote_Config", true),
              "namespace Scripts::RemoteConfig\n{\n\tenum class Shape\n\t{\n\t\t_2D,\n\t\t_x,\n\t};\n}\n");
    EXPECT_EQ(generator.Generate("Empty", {}, "", false), "enum class Empty\n{\n};\n");
    // An empty member name has no first character to check for a digit, so it throws and no broken
    // enum is written.
    EXPECT_THROW(generator.Generate("Bad", {""}, "", false), std::out_of_range);
}

TEST(DataAssets, TheScrewChallengePaysFiveRewardsOfItsThreeKinds) {
    World world;
    auto asset = ScrewChallengeRewardDataSO::Load();
    ASSERT_EQ(asset.screwChallengeRewardDatas.size(), 5u);
    for (const auto& reward : asset.screwChallengeRewardDatas) {
        EXPECT_TRUE(reward.rewardType == RewardType::Coin || reward.rewardType == RewardType::SpinTicket ||
                    reward.rewardType == RewardType::LiveUnlimit);
        EXPECT_GT(reward.value, 0);
    }
    // The result points into the asset's own vector, so it is valid only while the asset lives.
    // Index 4 is the last entry, and 5 gives null.
    EXPECT_EQ(asset.GetScrewChallengeRewardData(4), &asset.screwChallengeRewardDatas[4]);
    EXPECT_EQ(asset.GetScrewChallengeRewardData(5), nullptr);
}

// Entries 9 and 10 are the background ids that ThemeManager grants and puts on for Halloween and
// Christmas, so reordering the catalogue would dress the game in the wrong background. The size is
// asserted first because the lines after it index up to 10.
TEST(DataAssets, SkinCataloguesAreNumberedAndHoldTheSeasonalBackgrounds) {
    World world;
    auto backgrounds = SkinsDataSO::Load(SkinType::Background);
    ASSERT_GE(backgrounds.skinDisplayDatas.size(), 11u);
    EXPECT_EQ(backgrounds.skinDisplayDatas[9].theme, Theme::Halloween);
    EXPECT_EQ(backgrounds.skinDisplayDatas[10].theme, Theme::Christmas);
    EXPECT_EQ(backgrounds.skinDisplayDatas[0].typeSkin, TypeSkin::Free);
    auto screws = SkinsDataSO::Load(SkinType::Screw);
    EXPECT_LE(screws.skinDisplayDatas.size(), 12u);
    // Each screw's id equals its position, so an id can serve directly as an index.
    for (size_t i = 0; i < screws.skinDisplayDatas.size(); ++i) {
        EXPECT_EQ(screws.skinDisplayDatas[i].id, static_cast<int>(i));
        EXPECT_EQ(screws.skinDisplayDatas[i].skinType, SkinType::Screw);
    }
    EXPECT_FALSE(SkinsDataSO::Load(SkinType::Board).skinDisplayDatas.empty());
    EXPECT_EQ(SkinDisplayData{}.price, 600);
}

}  // namespace
}  // namespace cv

#include <gtest/gtest.h>

#include "core/save/player_screw_challenge_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/board/board_enums.h"
#include "home/path/tag_play_handler.h"
#include "home_fixture.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

struct PlayTag : HomeRun {
    TagPlayHandler* tag = nullptr;
    Node* tagNode = nullptr;

    PlayTag() {
        tagNode = &root->AddChild("play-tag");
        tag = &tagNode->Add<TagPlayHandler>();
        tag->hardBorder = "border-hard";
        tag->veryHardBorder = "border-superhard";
        tag->hard = "icon-hard";
        tag->veryhard = "icon-superhard";
        tag->border = &tagNode->AddChild("border").Add<Image>();
        tag->iconTag = &tagNode->AddChild("icon").Add<Image>();
        tag->coinReward = &tagNode->AddChild("coins").Add<Text>();
        tag->multipleReward = &tagNode->AddChild("multiple").Add<Text>();
    }
};

TEST_F(PlayTag, ShowsAndStoresTheCoinsOfTheLevelAboutToBePlayed) {
    struct Case {
        const char* remote;  // nullptr: never fetched
        LevelType type;
        int coins;
        bool shown;
        const char* multiple;
        const char* border;
    };
    const Case cases[] = {
        {nullptr, LevelType::SuperHard, 75, true, "Reward\nx5", "border-superhard"},
        {nullptr, LevelType::Hard, 45, true, "Reward\nx3", "border-hard"},
        // A normal level hides the tag but still pays its coins.
        {nullptr, LevelType::Normal, 15, false, "", ""},
        {"20,60,100", LevelType::Hard, 60, true, "Reward\nx3", "border-hard"},
        // Two parts or fewer: the defaults.
        {"20,60", LevelType::SuperHard, 75, true, "Reward\nx5", "border-superhard"},
        // A part that is no whole number: that type's default.
        {"20,6x0,100", LevelType::Hard, 45, true, "Reward\nx3", "border-hard"},
    };
    auto& challenge = DataPlayer::GetModule<PlayerScrewChallengeData>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        if (c.remote)
            store->SetString("Normal_Reward", c.remote);
        else
            store->DeleteKey("Normal_Reward");
        tag->multipleReward->Set("");
        tag->ChangeState(challenge, c.type);
        EXPECT_EQ(challenge.GetCoinLevelReward(), c.coins);
        EXPECT_EQ(tag->coinReward->Value(), "+" + std::to_string(c.coins));
        EXPECT_EQ(tagNode->ActiveSelf(), c.shown);
        EXPECT_EQ(tag->multipleReward->Value(), c.multiple);
        if (c.shown) EXPECT_EQ(SpriteName(*tag->border), c.border);
    }
}

}  // namespace
}  // namespace cv::test

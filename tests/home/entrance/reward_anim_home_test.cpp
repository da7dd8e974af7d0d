#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/utility_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "entrance_fixture.h"
#include "home/icons/ui_reward_anim_home.h"
#include "rewards/reward_effect_manager.h"

namespace cv::test {
namespace {

TEST_F(EntranceRun, SetUpShowsTheFirstQueuedRewardAndLeavesTheRest) {
    AtLevel(3);
    StartHandler();
    Visit(SceneName::None, 0.1f);
    UIRewardAnimHome* window = UIRewardAnimHome::Instace();
    ASSERT_NE(window, nullptr);
    std::vector<int> paid;
    UIRewardAnimHome::AddReward({BrennicRewardType::Coin, 120, [&](int amount) { paid.push_back(amount); }});
    UIRewardAnimHome::AddReward({BrennicRewardType::Ticket, 3, [&](int amount) { paid.push_back(-amount); }});

    window->SetUp();
    Frames(2);
    EXPECT_TRUE(window->parent->ActiveInHierarchy());
    EXPECT_EQ(home->homeState(), HomeState::ShowRewardInHome);
    EXPECT_EQ(window->quantiy->Value(), "120");
    // A second call while it shows waits for the next time.
    window->SetUp();
    Seconds(5);
    EXPECT_EQ(paid, std::vector<int>{120});
    EXPECT_EQ(window->quantiy->Value(), "0");
    EXPECT_FALSE(window->parent->ActiveInHierarchy());
    EXPECT_EQ(home->homeState(), HomeState::Home);
    ASSERT_EQ(UIRewardAnimHome::rewardMustReceive().size(), 1u);
    EXPECT_EQ(UIRewardAnimHome::rewardMustReceive().front().quantity, 3);

    // The window can show again: the second reward now.
    window->SetUp();
    Seconds(5);
    EXPECT_EQ(paid, (std::vector<int>{120, -3}));
    EXPECT_TRUE(UIRewardAnimHome::rewardMustReceive().empty());
    // With nothing queued, nothing shows.
    window->SetUp();
    Frames(2);
    EXPECT_FALSE(window->parent->ActiveInHierarchy());
}

TEST_F(EntranceRun, ARewardWhoseIconsAreFlyingIsPaidOnceWhateverEndsTheScreen) {
    // The fly effect as the main scene holds it, so the icons really fly (for 1.5 s from 1.1 s in).
    auto& host = root->AddChild("utility").Add<UtilityManager>();
    Layouts::Instantiate("rewards/fly_effect", *root).Add<RewardEffectManager>();
    AtLevel(3);
    StartHandler();
    enum class End { Lands, SceneChange, Quit };
    struct Case {
        const char* name;
        End end;
    };
    for (Case c : {Case{"the icons land", End::Lands}, Case{"a scene change while they fly", End::SceneChange},
                   Case{"a quit while they fly", End::Quit}}) {
        SCOPED_TRACE(c.name);
        Visit(SceneName::None, 0.1f);
        std::vector<int> paid;
        UIRewardAnimHome::AddReward({BrennicRewardType::Coin, 250, [&](int amount) { paid.push_back(amount); }});
        UIRewardAnimHome::Instace()->SetUp();
        Seconds(1.5f);
        // Off the queue, in the air, not yet paid.
        ASSERT_TRUE(UIRewardAnimHome::rewardMustReceive().empty());
        ASSERT_TRUE(paid.empty());
        if (c.end == End::Lands) Seconds(2);
        if (c.end == End::Quit) {
            world->Quit();
            EXPECT_EQ(paid, std::vector<int>{250});
        }
        // The scene goes, as the scene flow ends it: its hosted routines stop and its objects go.
        host.StopAllHosted();
        home->GetNode().Parent()->Destroy();
        home = nullptr;
        Frames(1);
        Seconds(2);
        EXPECT_EQ(paid, std::vector<int>{250});
    }
}

}  // namespace
}  // namespace cv::test

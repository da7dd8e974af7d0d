#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "entrance_fixture.h"
#include "home/icons/ui_reward_anim_home.h"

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

}  // namespace
}  // namespace cv::test

/*
 * Checks tweens by stepping a world by chosen amounts of time and reading node values between the
 * steps. Starting a tween adds it to the world's list, World::Step moves it on, and it leaves the
 * list at its end. Where a value in mid-flight is checked the ease is linear, so the expected
 * number can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

// Tests take big steps; the frame clamp of the real loop would hide them.
struct BigSteps : World {
    // The tests below step by up to 2 seconds at once. A smaller limit would cut such steps and
    // the expected positions would no longer match.
    BigSteps() { time.maximumDeltaTime = 100; }
};

TEST(Tween, MovesWithTheEaseAndEndsExactlyAtTheTarget) {
    BigSteps world;
    Node& node = world.Root().AddChild();
    bool done = false;
    DoScale(node, 2.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    world.Step(0.5);
    EXPECT_NEAR(node.scale.x, 1.5f, 1e-5);
    world.Step(0.25);
    // The steps add up to 1.05 seconds for a 1 second tween. Unclamped, the linear ease would give
    // 2.05, but the scale must be exactly 2.
    world.Step(0.3);
    EXPECT_EQ(node.scale, (Vec2{2, 2}));
    EXPECT_TRUE(done);
    EXPECT_EQ(world.Tweens().Count(), 0u);
}

TEST(Tween, ZeroLengthCompletesAtTheNextUpdateAndSameFrameEndsKeepStartingOrder) {
    BigSteps world;
    Node& node = world.Root().AddChild();
    std::vector<int> order;
    DoMoveX(node, 10, 0.1f).OnComplete([&] { order.push_back(1); });
    DoMoveX(node, 20, 0.f).OnComplete([&] { order.push_back(2); });
    DoMoveY(node, 5, 0.05f).OnComplete([&] { order.push_back(3); });
    EXPECT_TRUE(order.empty());
    // This single step passes the ends at 0.1, 0 and 0.05 seconds. Sorted by end time the
    // callbacks would run 2, 3, 1; they must run in the order the tweens were started.
    world.Step(0.2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Tween, DelayYoyoAndFiniteLoops) {
    BigSteps world;
    Node& node = world.Root().AddChild();
    // The delay ends at 0.5, the way up at 1.5 and the way back at 2.5 seconds. The checks fall at
    // 0.25 (still waiting), 1.0 (x is 5), 1.75 (x is 7.5) and 2.55 (ended at 0).
    DoMoveX(node, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    world.Step(0.25);
    EXPECT_EQ(node.position.x, 0);
    world.Step(0.25 + 0.5);  // half-way up
    EXPECT_NEAR(node.position.x, 5, 1e-4);
    world.Step(0.3);
    world.Step(0.2);
    world.Step(0.25);  // a quarter of the way back down
    EXPECT_NEAR(node.position.x, 7.5, 1e-4);
    world.Step(0.3);
    world.Step(0.5);
    EXPECT_EQ(node.position.x, 0);
}

TEST(Tween, KilledWithItsTargetAndByKillAll) {
    BigSteps world;
    Node& node = world.Root().AddChild();
    Tween tween = DoMoveX(node, 10, 1);
    world.Step(0.1);
    node.Destroy();
    world.Step(0.1);
    EXPECT_FALSE(tween.Active());
    Node& other = world.Root().AddChild();
    bool completed = false;
    DoMoveX(other, 10, 1).OnComplete([&] { completed = true; });
    world.Step(0.1);
    float where = other.position.x;
    world.Tweens().KillAll();
    // Two seconds would outlast the tween, so a killed tween neither jumps to its target nor calls
    // OnComplete.
    world.Step(2);
    EXPECT_EQ(other.position.x, where);
    EXPECT_FALSE(completed);
}

TEST(Tween, SequenceAppendsJoinsAndCallsBack) {
    std::vector<std::string> log;
    BigSteps world;
    Node& node = world.Root().AddChild();
    // Move and scale run together from 0 to 0.5, the callback comes at 0.5, the pause lasts until
    // 0.75 and the y move until 1.0. The steps reach 0.25, 0.55, 0.85 and 1.15.
    Sequence(&node)
        .Append(DoMoveX(node, 10, 0.5f).SetEase(Ease::Linear))
        .Join(DoScale(node, 2.f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("middle"); })
        .AppendInterval(0.25f)
        .Append(DoMoveY(node, 4, 0.25f).SetEase(Ease::Linear))
        .OnComplete([&] { log.push_back("end"); });
    world.Step(0.25);
    EXPECT_NEAR(node.position.x, 5, 1e-4);
    EXPECT_NEAR(node.scale.x, 1.5f, 1e-4);
    EXPECT_EQ(node.position.y, 0);
    world.Step(0.3);
    EXPECT_EQ(log, std::vector<std::string>{"middle"});
    EXPECT_EQ(node.position.x, 10);
    world.Step(0.3);
    world.Step(0.3);
    EXPECT_EQ(node.position.y, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "end"}));
}

TEST(Tween, InfiniteLoopingSequenceRestartsFromItsStartValues) {
    BigSteps world;
    Node& node = world.Root().AddChild();
    Sequence(&node)
        .Append(DoScale(node, 1.1f, 0.25f).SetEase(Ease::Linear))
        .Append(DoScale(node, 1.f, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .SetLoops(-1);
    // About 1.67 seconds against a loop of 1 second, so the run crosses one restart.
    for (int i = 0; i < 100; ++i) world.Step(1.0 / 60);
    EXPECT_GE(node.scale.x, 1.f - 1e-5);
    EXPECT_LE(node.scale.x, 1.1f + 1e-5);
    EXPECT_EQ(world.Tweens().Count(), 1u);
}

TEST(Tween, UnscaledRunsWhileTheGameIsFrozen) {
    BigSteps world;
    world.time.timeScale = 0;
    Node& node = world.Root().AddChild();
    DoMoveX(node, 10, 1).SetUnscaled();
    DoMoveY(node, 10, 1);
    world.Step(0.5);
    EXPECT_GT(node.position.x, 0);
    EXPECT_EQ(node.position.y, 0);
}

TEST(Tween, ARoutineCanWaitForATween) {
    BigSteps world;
    struct Host : Component {};
    auto& host = world.Root().AddChild().Add<Host>();
    Node& node = host.GetNode();
    bool after = false;
    struct Flow {
        // The pointers are parameters because a coroutine copies its parameters into its frame.
        // Captures of a lambda would stay in the lambda object, which may be gone when the routine
        // resumes.
        static Routine Run(Node* n, bool* flag) {
            co_await DoMoveX(*n, 3, 0.3f);
            *flag = true;
        }
    };
    host.Start(Flow::Run(&node, &after));
    // Ten frames are 0.17 seconds, short of the 0.3 second tween; the twenty after them reach 0.5.
    for (int i = 0; i < 10; ++i) world.Step(1.0 / 60);
    EXPECT_FALSE(after);
    for (int i = 0; i < 20; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(after);
}

}  // namespace
}  // namespace cv

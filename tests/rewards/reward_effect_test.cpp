/*
 * Runs the reward effect frame by frame: ShowEffect scatters icons from a start point, flies them
 * to a target and calls an action at the end. The target is a node given by the caller or the one
 * GetEndPos finds, which may be a counter in the newest active currency group or an anchor for the
 * kind. Icons come from a pool and must return to it, so the tests compare the icons made, the
 * pool's size and the icons still in flight. Pulses and flights are over by the end of a run,
 * which is why several loops keep the largest or nearest value seen on the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "../platform/test_support.h"
#include "core/util/utility_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/world.h"
#include "rewards/currency_group.h"
#include "rewards_fixture.h"

namespace cv {
namespace {

struct Effect : test::RewardsRun {
    int actions = 0;
    // The actions share one count, so the total shows an action that was lost as well as one that
    // ran twice.
    Action Counted() {
        return [this] { ++actions; };
    }
    // The index follows the order of the tree, 0 for the home counter and 1 for the prize
    // window's. A screen with too few counters makes at throw.
    Node& CoinAnchor(Node& screen, int which = 0) {
        std::vector<Node*> coins;
        Collect(screen, "coin-counter", coins);
        return coins.at(static_cast<size_t>(which))->Require("icon");
    }
    static void Collect(Node& node, const std::string& name, std::vector<Node*>& out) {
        if (node.name == name) out.push_back(&node);
        for (const auto& child : node.Children()) Collect(*child, name, out);
    }
    // Passing true brings in inactive icons too, so the callers filter by ActiveInHierarchy to
    // find those in flight.
    std::vector<ConfigRewardIcon*> Icons() {
        std::vector<ConfigRewardIcon*> icons;
        effect->GetNode().GetInChildren(icons, true);
        return icons;
    }
    size_t Flying() {
        size_t n = 0;
        for (ConfigRewardIcon* icon : Icons()) n += icon->GetNode().ActiveInHierarchy();
        return n;
    }
};

TEST_F(Effect, TenCoinsLandOnTheNewestCounterThatPulsesAndTheActionComesAfterOneAndAHalfSeconds) {
    Node& screen = Screen();
    Node& window = CoinAnchor(screen, 1);  // the prize window's own counter is the newest group
    Node& home = CoinAnchor(screen, 0);
    Node& start = screen.Require("prize");
    Vec2 from = start.WorldPosition();
    effect->ShowEffect(RewardType::Coin, &start, Counted(), 10);
    start.Destroy();  // the start point was read at the call
    float largest = 1;
    float farthest = 0;
    int frames = 0;
    // At 60 frames a second, 89 frames are just under 1.5 s and the action must not have run. The
    // two frames after the loop take it past that time.
    for (; frames < 89; ++frames) {
        Frames(1);
        largest = std::max(largest, window.scale.x);
        EXPECT_EQ(home.scale.x, 1);
        for (ConfigRewardIcon* icon : Icons()) {
            if (!icon->GetNode().ActiveInHierarchy()) continue;
            Vec2 at = icon->GetNode().WorldPosition();
            // Until the first icon's flight begins at 0.4 s every icon out is still scattering.
            if (frames < 23) farthest = std::max({farthest, std::abs(at.x - from.x), std::abs(at.y - from.y)});
        }
    }
    EXPECT_EQ(actions, 0);
    Frames(2);
    EXPECT_EQ(actions, 1);
    EXPECT_GT(largest, 1.3f);
    EXPECT_GT(farthest, 0.f);
    EXPECT_LE(farthest, 30 * 1.2f);  // the scatter, overshooting a little with its ease
    Seconds(0.5);
    // The first icon is back in the pool by the time the tenth is taken.
    EXPECT_EQ(effect->IconsMade(), 9u);
    EXPECT_EQ(Flying(), 0u);
    // As many icons lie in the pool as were made, so each one came back.
    EXPECT_EQ(effect->pool.size(), 9u);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(window.scale.x, 1);
}

TEST_F(Effect, AWindowWithOnlyACoinCounterStillTakesTicketsAndSpinTickets) {
    Node& screen = Screen();
    Node& window = CoinAnchor(screen, 1);
    for (RewardType kind : {RewardType::Ticket, RewardType::SpinTicket}) {
        Node* end = effect->GetEndPos(kind);
        ASSERT_NE(end, nullptr) << static_cast<int>(kind);
        // Tickets may end at a node other than the coin counter's icon, as long as it lies within
        // one unit of it.
        EXPECT_LT(std::hypot(end->WorldPosition().x - window.WorldPosition().x,
                             end->WorldPosition().y - window.WorldPosition().y),
                  1.f);
    }
    EXPECT_EQ(effect->GetEndPos(RewardType::Coin), &window);  // its counter comes before the anchors
}

TEST_F(Effect, AClosedWindowGivesTheRewardsBackToThePreviousGroup) {
    Node& screen = Screen();
    Node& home = CoinAnchor(screen, 0);
    // Climbs from a node inside the prize window to the nearest ancestor that has a currency
    // group, and so finds the window's own group and not the home screen's.
    Node* windowGroup = screen.Require("collect").Parent();
    while (windowGroup && !windowGroup->FindByName("currency-group")) windowGroup = windowGroup->Parent();
    ASSERT_NE(windowGroup, nullptr);
    windowGroup->FindByName("currency-group")->SetActive(false);
    EXPECT_EQ(effect->GetEndPos(RewardType::Coin), &home);
    effect->ShowEffect(RewardType::Coin, Vec2{540, 1200}, Counted(), 3);
    float largest = 1;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        largest = std::max(largest, home.scale.x);
    }
    EXPECT_GT(largest, 1.3f);
    EXPECT_EQ(actions, 1);
}

TEST_F(Effect, IconsAreReusedOnlyForTheSameKind) {
    Screen();
    effect->ShowEffect(RewardType::Coin, Vec2{540, 960}, {}, 4);
    Seconds(2);
    effect->ShowEffect(RewardType::Coin, Vec2{540, 960}, {}, 4);
    Seconds(2);
    EXPECT_EQ(effect->IconsMade(), 4u);
    effect->ShowEffect(RewardType::Ticket, Vec2{540, 960}, {}, 4);
    Seconds(2);
    // The second coin flight took the four idle coins again, so the count stayed at 4. Tickets may
    // not use coin icons and add four of their own.
    EXPECT_EQ(effect->IconsMade(), 8u);
    EXPECT_EQ(effect->pool.size(), 8u);
}

// An idle icon of another kind at the head of the pool once made every later flight take new icons, so the
// pool grew by a flight's icons at each reward of a level.
TEST_F(Effect, AnIdleIconOfAnotherKindFirstInThePoolDoesNotMakeItGrow) {
    Screen();
    effect->ShowEffect(RewardType::Ticket, Vec2{540, 960}, {}, 2);
    Seconds(2);
    for (int i = 0; i < 3; ++i) {
        effect->ShowEffect(RewardType::Coin, Vec2{540, 960}, {}, 4);
        Seconds(2);
    }
    // Two tickets and four coins serve all three rounds. New coin icons each time would make 2 + 3
    // x 4 = 14.
    EXPECT_EQ(effect->IconsMade(), 6u);
    EXPECT_EQ(effect->pool.size(), 6u);
}

TEST_F(Effect, ASceneChangeSendsEveryFlyingIconBackToThePool) {
    Screen();
    effect->ShowEffect(RewardType::Coin, Vec2{540, 960}, Counted(), 10);
    // The first flight begins at 0.4 s, so at 0.6 s some icons are in the air.
    Seconds(0.6);
    ASSERT_GT(Flying(), 0u);
    // What the scene flow does as it unloads a scene.
    UtilityManager::Instance()->StopAllHosted();
    // With the hosted work stopped and the tweens killed, the usual end of a flight never comes.
    // The icons have to reach the pool another way, and the action must be dropped, not called
    // late.
    world->Tweens().KillAll();
    Frames(1);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(effect->pool.size(), effect->IconsMade());
    EXPECT_EQ(actions, 0);
    // And the pool serves the next effect.
    size_t made = effect->IconsMade();
    effect->ShowEffect(RewardType::Coin, Vec2{540, 960}, Counted(), 3);
    Seconds(2);
    EXPECT_EQ(effect->IconsMade(), made);
    // The one action counted belongs to the second effect; the cancelled one has not come in
    // afterwards.
    EXPECT_EQ(actions, 1);
}

TEST_F(Effect, AMissingTargetSkipsTheFlightsButNotTheAction) {
    // No currency group at all, and no quest star bar: coins and stars have nowhere to go.
    effect->ShowEffect(RewardType::Coin, Vec2{540, 960}, Counted(), 5);
    effect->ShowEffect(RewardType::Star, Vec2{540, 960}, Counted(), 5);
    // A given target that goes while the icons are out.
    Node& target = world->Root().AddChild("target");
    effect->ShowEffect(RewardType::Card, Vec2{540, 960}, Counted(), 5, &target);
    // Flights begin at 0.4 s, so the target is destroyed while the icons are still scattering and
    // has to be checked again when they set off.
    Seconds(0.35);
    target.Destroy();
    Seconds(2);
    EXPECT_EQ(actions, 3);
    EXPECT_EQ(Flying(), 0u);
    // No icons at all: the action still comes after the flight's length.
    effect->ShowEffect(RewardType::Coin, Vec2{540, 960}, Counted(), 0);
    Seconds(0.45);
    EXPECT_EQ(actions, 3);
    Seconds(0.1);
    EXPECT_EQ(actions, 4);
}

TEST_F(Effect, AHiddenTargetStillTakesTheIcons) {
    Node& target = world->Root().AddChild("hidden-target");
    target.position = {200, 300};
    target.SetActive(false);
    Vec2 to = target.WorldPosition();
    effect->ShowEffect(RewardType::WinStreak, Vec2{540, 1500}, Counted(), 2, &target);
    // Starts far above any real distance, so the test also fails if no icon is ever seen.
    float nearest = 1e9f;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        for (ConfigRewardIcon* icon : Icons()) {
            if (!icon->GetNode().ActiveInHierarchy()) continue;
            Vec2 at = icon->GetNode().WorldPosition();
            nearest = std::min(nearest, std::hypot(at.x - to.x, at.y - to.y));
        }
    }
    EXPECT_LT(nearest, 40.f);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(Effect, ALandingPulsesTheTargetAndLeavesItsOwnTweensRunning) {
    Node& target = world->Root().AddChild("button");
    // An endless turn on the target itself. Clearing the target's tweens to restart the pulse
    // would stop it too, which the last check would notice.
    Tween spin = DoRotate(target, 360, 1).SetLoops(-1);
    effect->ShowEffect(RewardType::Card, Vec2{540, 1500}, Counted(), 3, &target);
    float largest = 1;
    // 150 frames are 2.5 s, enough for the action at 1.5 s and for the last pulse to settle back
    // to 1.
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        largest = std::max(largest, target.scale.x);
    }
    EXPECT_GT(largest, 1.3f);
    EXPECT_FLOAT_EQ(target.scale.x, 1);
    EXPECT_TRUE(spin.Active());
}

TEST_F(Effect, KindsWithoutACounterFlyToTheirAnchors) {
    // No screen is built here, so there is no currency group to help and these kinds must find
    // their anchors without one.
    for (RewardType kind : {RewardType::LiveUnlimit, RewardType::NoAds, RewardType::Skin, RewardType::Card,
                            RewardType::WinStreak, RewardType::RopeQuest})
        EXPECT_NE(effect->GetEndPos(kind), nullptr) << static_cast<int>(kind);
    Node& bar = world->Root().AddChild("stars");
    // Stars have no target until this reference is set from outside.
    effect->starPos = Ref<Node>(&bar);
    EXPECT_EQ(effect->GetEndPos(RewardType::Star), &bar);
}

TEST_F(Effect, AFaultySettingsFileChangesNothingAndSaysWhy) {
    test::TempFolder folder;
    auto file = folder.path / "fly.json";
    // The good value comes before the faulty one, so settings applied while reading would leave
    // outDuration at 0.8. The stream is a temporary and closes at the end of this statement, which
    // puts the text on disk before LoadSettings opens the file.
    std::ofstream(file) << R"({"outDuration": 0.8, "easeOut": "Wobbly"})";
    try {
        effect->LoadSettings(file);
        FAIL() << "a faulty file was taken";
    } catch (const std::runtime_error& e) {
        // The message has to name the setting at fault, so that whoever edits the file can find
        // it.
        EXPECT_NE(std::string(e.what()).find("easeOut"), std::string::npos) << e.what();
    }
    EXPECT_FLOAT_EQ(effect->outDuration, 0.5f);
}

}  // namespace
}  // namespace cv

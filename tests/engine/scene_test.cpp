/*
 * Checks the node and component life cycle of a World: hook order, activation, deferred
 * destruction, stale references, lookup errors, anchored layout, error reporting and per-world
 * statics. Adding a component to an active node creates and activates it at once, while starting
 * and updating wait for World::Step, which also carries out pending destruction at its end. Most
 * tests therefore change the tree, step once and compare a log or a reference with what that step
 * must have done.
 */
#include <gtest/gtest.h>

#include "engine/anim/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

// Records every hook it receives, in order.
struct Probe : Component {
    // Not owned. The tests declare the log before the World, so it outlives the components that
    // write to it, even if hooks run while the World is torn down.
    std::vector<std::string>* log;
    std::string tag;
    Probe(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void OnCreated() override { log->push_back(tag + ":created"); }
    void OnActivated() override { log->push_back(tag + ":activated"); }
    void OnStarted() override { log->push_back(tag + ":started"); }
    void OnUpdate(float) override { log->push_back(tag + ":update"); }
    void OnDeactivated() override { log->push_back(tag + ":deactivated"); }
    void OnDestroyed() override { log->push_back(tag + ":destroyed"); }
};

struct Quiet : Component {};

TEST(Scene, HooksRunInOrderAndOnlyWhileActive) {
    std::vector<std::string> log;
    World world;
    Node& node = world.Root().AddChild("a");
    node.Add<Probe>(&log, "a");
    world.Step(0.016);
    node.SetActive(false);
    world.Step(0.016);
    node.SetActive(true);
    world.Step(0.016);
    // Destroy only marks the node. It is still alive here and gets one more update in the next
    // step before it is deactivated and destroyed, which is why the expected log has two updates
    // in a row. Reactivation earlier gave a second "activated" but no second "started".
    node.Destroy();
    EXPECT_TRUE(node.Alive());
    world.Step(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:activated", "a:started", "a:update", "a:deactivated",
                                             "a:activated", "a:update", "a:update", "a:deactivated", "a:destroyed"}));
}

TEST(Scene, ComponentOnInactiveNodeIsCreatedOnFirstActivation) {
    std::vector<std::string> log;
    World world;
    Node& parent = world.Root().AddChild("parent");
    parent.SetActive(false);
    Node& child = parent.AddChild("child");
    child.Add<Probe>(&log, "c");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Activating the parent reaches the child's component, whose created hook was held back until
    // now. No step has run, so "started" is not in the log yet.
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:created", "c:activated"}));
}

TEST(Scene, OnlyOverriddenHooksAreCalled) {
    EXPECT_EQ(Component::HooksOf<Quiet>(), 0);
    // Probe overrides six hooks, yet the mask holds the update bit alone: the other five are not
    // reported through it.
    EXPECT_EQ(Component::HooksOf<Probe>(), kHookUpdate);
}

TEST(Scene, RefsGoStaleWhenTheTargetIsDestroyed) {
    World world;
    Node& node = world.Root().AddChild("doomed");
    auto& quiet = node.Add<Quiet>();
    Ref<Node> nodeRef(&node);
    Ref<Quiet> componentRef(&quiet);
    node.Destroy();
    world.Step(0.016);
    EXPECT_FALSE(nodeRef);
    EXPECT_FALSE(componentRef);
    EXPECT_THROW(nodeRef->SetActive(true), DeadReference);
    // A reference that never had a target throws the same error as one whose target has died.
    EXPECT_THROW(Ref<Node>()->SetActive(true), DeadReference);
}

TEST(Scene, FindNamesTheLayoutLineOfAWrongId) {
    World world;
    Node& root = world.Root().AddChild("popup");
    root.source = "layouts/refill.xml:1";
    Node& buy = root.AddChild("buy");
    buy.id = "buy";
    buy.source = "layouts/refill.xml:4";
    EXPECT_EQ(&root.Require("buy"), &buy);
    try {
        root.Find<Quiet>("nope");
        FAIL();
    } catch (const MissingNode& e) {
        // With no such id, the message points to the source of the node the search began from.
        // When the id exists but the component does not, as below, it points to the source of the
        // node found.
        EXPECT_STREQ(e.what(), "layouts/refill.xml:1: no node with id 'nope'");
    }
    try {
        root.Find<Quiet>("buy");
        FAIL();
    } catch (const MissingNode& e) {
        // The type's full name is part of the message, so renaming Quiet or moving it out of the
        // anonymous namespace changes this text.
        EXPECT_STREQ(e.what(), "layouts/refill.xml:4: node 'buy' has no cv::(anonymous namespace)::Quiet");
    }
}

TEST(Scene, AnchorsPlaceAndStretchInTheParentRectangle) {
    World world;
    Node& canvas = world.Root().AddChild("canvas");
    canvas.size = {1080, 1920};
    canvas.pivot = {0, 0};
    Node& bar = canvas.AddChild("bar");
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.size = {-40, 200};  // full width less 20 each side
    // Size is added to the span between the anchors: x is 1080 * (1 - 0) - 40 = 1040, and y is
    // 1920 * (1 - 1) + 200 = 200.
    EXPECT_EQ(bar.ComputedSize(), (Vec2{1040, 200}));
    // The pivot lands between the anchors in its own proportion: halfway across 1080 is 540, and
    // both y anchors sit at 1920.
    EXPECT_EQ(bar.WorldPosition(), (Vec2{540, 1920}));
    Node& icon = bar.AddChild("icon");
    icon.anchorMin = icon.anchorMax = {0, 0};
    icon.position = {50, 60};
    // Anchors at zero mean the bar's minimum corner: 540 - 1040 / 2 = 20 and 1920 - 200 = 1720, to
    // which the icon's position is added.
    EXPECT_EQ(icon.WorldPosition(), (Vec2{20 + 50, 1720 + 60}));
}

TEST(Scene, DestroyingInsideAHookIsDeferredToTheEndOfTheFrame) {
    World world;
    struct SelfDestruct : Component {
        int updates = 0;
        void OnUpdate(float) override {
            ++updates;
            GetNode().Destroy();
        }
    };
    Node& node = world.Root().AddChild("x");
    auto& self = node.Add<SelfDestruct>();
    Ref<SelfDestruct> ref(&self);
    world.Step(0.016);
    // One step covers both the update that asked for destruction and the destruction itself, so
    // the reference is stale and the root has no children left.
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.Root().Children().size(), 0u);
}

TEST(Scene, ExceptionsInHooksAreReportedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    std::vector<std::string> log;
    World world;
    // The handler gets an exception_ptr, which has to be rethrown to read its message.
    world.onUncaught = [&](std::exception_ptr e, std::string_view) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors.push_back(ex.what());
        }
    };
    struct Thrower : Component {
        void OnUpdate(float) override { throw std::runtime_error("boom"); }
    };
    // The thrower is added before the probe, so the probe's update at the end of the log shows
    // that the failure did not cut the frame short.
    world.Root().AddChild("t").Add<Thrower>();
    world.Root().AddChild("p").Add<Probe>(&log, "p");
    world.Step(0.016);
    EXPECT_EQ(errors, std::vector<std::string>{"boom"});
    EXPECT_EQ(log.back(), "p:update");
}

TEST(Scene, StaticsBelongToOneWorld) {
    struct Counter {
        int value = 0;
    };
    {
        World world;
        // Statics hands out a reference to one object per type, so the value written here is read
        // back by the next call. A new World begins with a fresh, default one.
        world.Statics<Counter>().value = 5;
        EXPECT_EQ(world.Statics<Counter>().value, 5);
    }
    World again;
    EXPECT_EQ(again.Statics<Counter>().value, 0);
}

}  // namespace
}  // namespace cv

namespace cv {
namespace {

// Never returns, so it runs until its host stops it. The count goes up before the wait: one during
// Start, then one for each step.
Routine Tick(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

// A window starts its count-down in its created hook, as the screens do.
struct StartsInCreated : Component {
    int ticks = 0;
    // The created hook comes before the activated one, so Start has to accept a component that has
    // not been activated yet.
    void OnCreated() override { Start(Tick(&ticks)); }
};

TEST(Scene, ACreatedHookCanStartARoutine) {
    World world;
    auto& component = world.Root().AddChild().Add<StartsInCreated>();
    EXPECT_EQ(component.ticks, 1);
    world.Step(0.016);
    EXPECT_EQ(component.ticks, 2);
    EXPECT_TRUE(component.Active());
}

}  // namespace
}  // namespace cv

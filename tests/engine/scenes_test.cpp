/*
 * Drives the scene loader in a World that is stepped by hand. A build function is registered under
 * an address, a load hands back a handle at once, and a later World::Step fills that handle in.
 * Unloading works the same way, so the tests step the world before they expect done or failed.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

struct Awake : Component {
    int* created;
    explicit Awake(int* c) : created(c) {}
    void OnCreated() override { ++*created; }
};

TEST(Scenes, LoadFinishesOnALaterFrameAndWakesNothingBeforeActivation) {
    World world;
    auto& loader = world.Root().AddChild("loader").Add<SceneLoader>();
    int created = 0;
    loader.Register("Home", [&](Node& root) { root.AddChild("title").Add<Awake>(&created); });
    // The false holds the built scene back: the load is done after one step, yet OnCreated runs
    // inside Activate, so created stays 0 until then.
    SceneHandle home = loader.LoadAsync("Home", false);
    EXPECT_FALSE(home->done);
    world.Step(0.016);
    ASSERT_TRUE(home->done);
    EXPECT_FALSE(home->failed);
    EXPECT_EQ(created, 0);
    loader.Activate(home);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(home->root->ActiveInHierarchy());
}

TEST(Scenes, UnloadDestroysTheSceneAndCompletesNextFrame) {
    World world;
    auto& loader = world.Root().AddChild("loader").Add<SceneLoader>();
    loader.Register("Gameplay", [](Node& root) { root.AddChild("board"); });
    SceneHandle scene = loader.LoadAsync("Gameplay", true);
    world.Step(0.016);
    // The Ref reads as false once its node is destroyed, so it can still be tested after the
    // unload, when a plain pointer would dangle.
    Ref<Node> root = scene->root;
    SceneHandle unload = loader.UnloadAsync(scene);
    EXPECT_TRUE(scene->released);
    world.Step(0.016);
    EXPECT_FALSE(root);
    EXPECT_TRUE(unload->done);
}

TEST(Scenes, AnUnknownAddressOrAFailingBuildFailsTheLoadWithItsReason) {
    World world;
    auto& loader = world.Root().AddChild("loader").Add<SceneLoader>();
    loader.Register("Broken", [](Node&) { throw std::runtime_error("layouts/broken.xml:3: no style 'huge'"); });
    SceneHandle missing = loader.LoadAsync("Nowhere", true);
    SceneHandle broken = loader.LoadAsync("Broken", true);
    world.Step(0.016);
    EXPECT_TRUE(missing->failed);
    EXPECT_EQ(missing->error, "no scene at address 'Nowhere'");
    EXPECT_TRUE(broken->failed);
    EXPECT_EQ(broken->error, "layouts/broken.xml:3: no style 'huge'");
    world.Step(0.016);
    EXPECT_EQ(world.Root().Children().size(), 1u);  // only the loader
}

}  // namespace
}  // namespace cv

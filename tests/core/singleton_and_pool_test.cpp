/*
 * Checks singletons that are found or made on demand within a World, and component pools that hand
 * returned objects out again. The singleton tests call Instance() around an unload, a destruction
 * or a quit to see whether the same object, none or a new one comes back. The pool tests
 * instantiate a layout file that their fixture writes to a temporary folder before each test and
 * removes afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "core/base/pool_object.h"
#include "core/base/singleton.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"

namespace cv {
namespace {

struct Director : Singleton<Director> {};
struct Keeper : Singleton<Keeper> {
    // Its own destroy hook replaces the base's, so destroying it leaves Keeper reachable.
    void OnDestroyed() override {}
};

TEST(Singleton, MadeOnceOnItsOwnObjectThatOutlivesTheScenes) {
    World world;
    auto& loader = world.Root().AddChild("loader").Add<SceneLoader>();
    loader.Register("Home", [](Node& root) { root.AddChild("title"); });
    Director* first = Director::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetNode().name.ends_with("Director (Singleton)")) << first->GetNode().name;
    // Each request gets a step to be carried out. The same pointer afterwards shows that the
    // singleton did not go with the scene.
    SceneHandle home = loader.LoadAsync("Home", true);
    world.Step(0.016);
    loader.UnloadAsync(home);
    world.Step(0.016);
    EXPECT_EQ(Director::Instance(), first);
}

TEST(Singleton, FindsOneInALoadedSceneAndMakesNoOther) {
    World world;
    Node& scene = world.Root().AddChild("Gameplay");
    Director& placed = scene.AddChild("director").Add<Director>();
    EXPECT_EQ(Director::Instance(), &placed);
    // The one child is the Gameplay node, so Instance() added no object of its own beside it.
    EXPECT_EQ(world.Root().Children().size(), 1u);
}

TEST(Singleton, GoneForTheRestOfTheRunOnceDestroyedUnlessItsHookSaysOtherwise) {
    World world;
    Director::Instance()->GetNode().Destroy();
    Keeper::Instance()->GetNode().Destroy();
    world.Step(0.016);
    world.Root().AddChild("late").Add<Director>();
    // A live Director sits on the late node, yet the answer is null, and asking twice shows that
    // the first refusal does not clear the state.
    EXPECT_EQ(Director::Instance(), nullptr);
    EXPECT_EQ(Director::Instance(), nullptr);
    EXPECT_NE(Keeper::Instance(), nullptr);
}

TEST(Singleton, QuitEndsItToo) {
    World world;
    ASSERT_NE(Director::Instance(), nullptr);
    world.Quit();
    EXPECT_EQ(Director::Instance(), nullptr);
    World again;  // a new run starts afresh
    EXPECT_NE(Director::Instance(), nullptr);
}

struct Pin : PoolObject {};

struct Pools : ::testing::Test {
    // A folder of each test's own: tests run side by side in several processes.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("cindervale-pool-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));
    World world;
    void SetUp() override {
        std::filesystem::create_directories(data / "layouts");
        // The template is a bare node with no Pin on it, so a test that wants a pooled object adds
        // the component itself.
        std::ofstream(data / "layouts" / "pin.xml") << "<node name=\"pin\"/>";
        Layouts::SetDataRoot(data);
    }
    void TearDown() override { std::filesystem::remove_all(data); }
};

TEST_F(Pools, AnEmptyPoolMakesACopyAndAReturnedOneIsReused) {
    Node& parent = world.Root().AddChild("canvas");
    auto& pools = parent.Add<PoolManagerRope>();
    pools.questIconGameplay.objTemplate = "pin";
    pools.questIconGameplay.transform = Ref<Node>(&parent);
    // The template's node gets its pin from the code that owns the pool.
    Node& copy = Layouts::Instantiate("pin", parent);
    Pin& pin = copy.Add<Pin>();
    pin.SetPoolName(PoolName::QuestPin);
    pin.Return();
    EXPECT_FALSE(copy.ActiveSelf());
    // This is the pin returned above: Get() took the waiting object and switched it on instead of
    // instantiating the template.
    EXPECT_EQ(pools.questIconGameplay.Get(), &pin);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_EQ(PoolManagerRope::Instance(), &pools);
}

TEST_F(Pools, AnotherPoolNameLeavesTheObjectActiveAndUnpooled) {
    Node& parent = world.Root().AddChild("canvas");
    auto& pools = parent.Add<PoolManagerRope>();
    Pin& pin = parent.AddChild("pin").Add<Pin>();
    pin.SetPoolName(PoolName::keyObject);
    // Return() goes by the pool name, and keyObject does not lead to questIconGameplay.
    pin.Return();
    EXPECT_TRUE(pin.GetNode().ActiveSelf());
    EXPECT_EQ(pools.questIconGameplay.Waiting(), 0u);
}

TEST_F(Pools, ATemplateWithoutTheComponentIsACallerErrorSaidPlainly) {
    Node& parent = world.Root().AddChild("canvas");
    ComponentPool<Pin> pool;
    pool.objTemplate = "pin";
    pool.transform = Ref<Node>(&parent);
    // Nothing waits in this pool, so Get() has to instantiate the template, which carries no Pin.
    EXPECT_THROW(pool.Get(), std::logic_error);
}

}  // namespace
}  // namespace cv

/*
 * Checks that panels are made by name on the step after a request, with one of a type alive at a
 * time, and how failures change that. The fixture writes a tiny layout to a temporary folder and
 * registers a panel class under the same name, so the real creation path runs. The last tests
 * press a button by hand and step the world to follow its scale effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/windows/my_button.h"
#include "core/windows/panel.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"

namespace cv {
namespace {

// Counts its own preparation, so a callback that reads 1 proves PosInit ran once before the panel
// was handed over.
struct Calendar : Panel {
    int prepared = 0;
    void PosInit() override { ++prepared; }
};

struct Panels : ::testing::Test {
    // One folder per test: ctest runs the tests side by side.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("cindervale-panels-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    World world;
    PanelManager* manager = nullptr;
    Panels() {
        std::filesystem::create_directories(data / "layouts" / "panels");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a panel is read from it.
        std::ofstream(data / "layouts" / "panels" / "Calendar.xml") << "<node name=\"calendar\"/>";
        Layouts::SetDataRoot(data);
        manager = &world.Root().AddChild("panels").Add<PanelManager>();
        PanelManager::Register<Calendar>("Calendar");
        world.Step(1.0 / 60);  // the manager starts
    }
    ~Panels() override { std::filesystem::remove_all(data); }
};

// Both requests come before the step. The second is dropped together with its callback, not
// queued, so a caller cannot count on its callback running.
TEST_F(Panels, TwoCreatesInOneFrameMakeOnePanelAndOnlyTheFirstCallbackRuns) {
    int first = 0, second = 0;
    PanelManager::Create("Calendar", [&](Panel& panel) { first += static_cast<Calendar&>(panel).prepared; });
    PanelManager::Create("Calendar", [&](Panel&) { ++second; });
    world.Step(1.0 / 60);
    EXPECT_EQ(first, 1);  // made, prepared, then handed over
    EXPECT_EQ(second, 0);
    std::vector<Calendar*> made;
    manager->GetNode().GetInChildren(made, true);
    ASSERT_EQ(made.size(), 1u);
    // Closed, the type can be made again.
    made[0]->OnClose();
    world.Step(1.0 / 60);
    // Second goes from 0 to 1 here, so it is this request that ran and not a late delivery of the
    // one dropped earlier.
    PanelManager::Create("Calendar", [&](Panel&) { ++second; });
    world.Step(1.0 / 60);
    EXPECT_EQ(second, 1);
}

// Nothing is registered under this name and it has no layout. The failed attempt must not leave
// the name marked as in use, or later requests would be refused as duplicates.
TEST_F(Panels, APanelThatCannotBeMadeMayBeAskedForAgain) {
    int called = 0;
    PanelManager::Create("Nowhere", [&](Panel&) { ++called; });
    world.Step(1.0 / 60);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(PanelManager::IsInitialised("Nowhere"));
}

TEST_F(Panels, APanelWhoseCallbackFailsStaysTheOnlyOneOfItsType) {
    // The callback's error surfaces during the world's step. An empty handler takes it, so the
    // test can go on to look at the panel.
    world.onUncaught = [](std::exception_ptr, std::string_view) {};
    PanelManager::Create("Calendar", [](Panel&) { throw std::runtime_error("the caller's fault"); });
    world.Step(1.0 / 60);
    // The panel already existed when its callback threw, so unlike a panel that could not be made,
    // it keeps its name taken.
    EXPECT_TRUE(PanelManager::IsInitialised("Calendar"));
    int called = 0;
    PanelManager::Create("Calendar", [&](Panel&) { ++called; });
    world.Step(1.0 / 60);
    EXPECT_EQ(called, 0);
    std::vector<Calendar*> made;
    manager->GetNode().GetInChildren(made, true);
    EXPECT_EQ(made.size(), 1u);
}

// The node's scale is zero when the button is added, so a spring back to that scale would leave it
// invisible. The release jumps to 0.9 of the resting scale, and half a second of steps brings it
// to 1.
TEST(MyButtonEffect, TheSpringBackEndsAtTheRestingScaleTheButtonIsGiven) {
    World world;
    Node& node = world.Root().AddChild("day");
    node.scale = {0, 0};  // a day cell before its entrance
    auto& button = node.Add<MyButton>();
    button.SetRestingScale({1, 1});
    PointerEvent event;
    button.OnPointerDown(event);
    button.OnPointerUp(event);
    EXPECT_NEAR(node.scale.x, 0.9f, 1e-5);
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    EXPECT_NEAR(node.scale.x, 1.f, 1e-5);
}

TEST(MyButtonEffect, AReleaseJumpsTo90PercentAndSpringsBackUnlessTheEffectIsOff) {
    World world;
    // With scaled time stopped, the spring can finish only if it runs on unscaled time, as on a
    // paused game.
    world.time.timeScale = 0;  // it springs in real time
    auto& button = world.Root().AddChild("b").Add<MyButton>();
    int downs = 0, ups = 0;
    button.onDown.Connect(button, [&] { ++downs; });
    button.onUp.Connect(button, [&] { ++ups; });
    PointerEvent event;
    button.OnPointerDown(event);
    EXPECT_EQ(button.GetNode().scale, (Vec2{1, 1}));
    button.OnPointerUp(event);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_NEAR(button.GetNode().scale.x, 0.9f, 1e-5);
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    EXPECT_NEAR(button.GetNode().scale.x, 1.f, 1e-5);
    button.hasEffect = false;
    button.OnPointerDown(event);
    button.OnPointerUp(event);
    // Checked without a step: with the effect on, the scale would be 0.9 at this moment.
    EXPECT_EQ(button.GetNode().scale, (Vec2{1, 1}));
}

}  // namespace
}  // namespace cv

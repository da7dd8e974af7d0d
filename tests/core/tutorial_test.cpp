/*
 * Drives the tutorial overlay through single steps and checks what each leaves behind on the
 * target, the overlay and the done flag. A step is a coroutine from SetUp, hosted on the
 * UtilityManager, so it advances only as the world is stepped: it waits for a fade-in, lifts the
 * target above the rest, then waits for a tap, a close or a cancelled token. The tests therefore
 * alternate between acting and stepping the world, and the length of each time step decides which
 * wait the coroutine has reached. The last test does the same for a separate how-to window that
 * refuses to close too early.
 */
#include <gtest/gtest.h>

#include "core/tutorial/tutorial_panel.h"
#include "core/util/utility_manager.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"

namespace cv {
namespace {

struct Tutorials : ::testing::Test {
    World world;
    Node* screen = nullptr;
    TutorialPanel* tutorial = nullptr;
    Button* target = nullptr;
    Tutorials() {
        // The limit on one step's time is raised well above the steps used here, so that a single
        // Step(0.5) counts in full.
        world.time.maximumDeltaTime = 10;
        world.Root().size = {1080, 1920};
        world.Root().pivot = {0, 0};
        screen = &world.Root().AddChild("screen");
        target = &screen->AddChild("buy").Add<Button>();
        target->GetNode().size = {200, 100};
        tutorial = &Layouts::Instantiate("tutorial/overlay", world.Root()).Add<TutorialPanel>();
    }
    // Starts a step on the fixture's button, replacing whatever target the caller set. The half
    // second outlasts the 300 ms fade-in wait, so on return the target is lifted and the step is
    // waiting for its tap.
    void Run(TutorialStep step) {
        step.target = &target->GetNode();
        UtilityManager::Instance()->Host(tutorial->SetUp(std::move(step)));
        world.Step(0.5);
    }
};

TEST_F(Tutorials, AStepLiftsItsTargetAndTheTargetsButtonEndsIt) {
    bool acted = false;
    TutorialStep step;
    step.content = "Tap to buy";
    step.act = [&] { acted = true; };
    Run(step);
    EXPECT_TRUE(tutorial->isShowing);
    EXPECT_TRUE(tutorial->boxMesage->ActiveSelf());
    EXPECT_TRUE(tutorial->hand->ActiveSelf());
    EXPECT_TRUE(target->GetNode().overrideSorting);
    EXPECT_EQ(target->GetNode().sortingOrder, TutorialPanel::kLiftedOrder);
    target->Click();
    // The click marks the step done at once, but the coroutine needs a step of the world to wake
    // up and take the lift off.
    world.Step(0.1);
    EXPECT_TRUE(tutorial->IsTutDone());
    // Without canClose the overlay stays for the next step, and it runs nothing itself.
    EXPECT_TRUE(tutorial->isShowing);
    EXPECT_FALSE(acted);
    EXPECT_FALSE(target->GetNode().overrideSorting);
}

TEST_F(Tutorials, ABlankMessageShowsTheHandButNoBoxAndTheDirectionsMirror) {
    TutorialStep step;
    // Spaces alone count as no message, while the hand does not depend on the text.
    step.content = "   ";
    step.dirHand = -1;
    step.dirBox = -1;
    Run(step);
    EXPECT_TRUE(tutorial->hand->ActiveSelf());
    EXPECT_FALSE(tutorial->boxMesage->ActiveSelf());
    EXPECT_EQ(tutorial->hand->Parent()->scale.x, -1);
    EXPECT_EQ(tutorial->boxMesageIcon->scale.y, -1);
}

TEST_F(Tutorials, TheBoxStandsClearOfItsTargetsMiddleWithItsPointFacingIt) {
    // A target whose pivot is its top-left corner: offsets count from its middle, not from that corner.
    Node& node = target->GetNode();
    node.pivot = {0, 0};
    node.position = {-100, -200};
    world.Step(0.1);
    const Vec2 middle = node.WorldMatrix().Apply(node.LocalRect().Center());
    // Guards the test itself: if the middle and the pivot coincided, the checks below could not
    // tell which of them the offsets count from.
    ASSERT_NE(middle.x, node.WorldPosition().x);
    struct Case {
        float offset;
        bool above;
    };
    // World y grows downwards, so a negative offset means above. With -170 the box's bottom edge
    // lies 170 above the target's middle; with 350 its top edge lies 350 below it.
    for (Case c : {Case{-170, true}, Case{350, false}}) {
        TutorialStep step;
        step.content = "Here";
        step.addPos = {0, c.offset};
        step.addPosHand = {0, 100};
        Run(step);
        Node& box = *tutorial->boxMesage;
        float top = box.WorldPosition().y;
        // The computed size is unscaled, so the height is multiplied by the box's scale before it
        // is added to a world position.
        float bottom = top + box.ComputedSize().y * box.scale.y;
        EXPECT_FLOAT_EQ(tutorial->hand->WorldPosition().y, middle.y + 100) << c.offset;
        EXPECT_FLOAT_EQ(box.WorldPosition().x, middle.x) << c.offset;
        if (c.above) {
            EXPECT_FLOAT_EQ(bottom, middle.y + c.offset) << "it stands on its point, above the target";
            EXPECT_GT(tutorial->boxMesageIcon->position.y, box.ComputedSize().y) << "the point is on the bottom edge";
            EXPECT_LT(tutorial->boxMesageIcon->scale.y, 0) << "and points down";
        } else {
            EXPECT_FLOAT_EQ(top, middle.y + c.offset) << "it hangs from its point, below the target";
            EXPECT_LT(tutorial->boxMesageIcon->position.y, 0);
            EXPECT_GT(tutorial->boxMesageIcon->scale.y, 0);
        }
        // Ends this step without a tap, so that the next case does not start while it is still
        // waiting.
        tutorial->ForceClose();
        world.Step(0.1);
    }
}

TEST_F(Tutorials, WithCanCloseTheEndHidesTheOverlayAndRunsTheAction) {
    bool acted = false;
    TutorialStep step;
    step.content = "Go";
    step.canClose = true;
    step.act = [&] { acted = true; };
    Run(step);
    target->Click();
    // No step has passed since the click, so the action runs within the click and does not wait
    // for the overlay to hide.
    EXPECT_TRUE(acted);
    world.Step(0.6);
    world.Step(0.1);
    EXPECT_FALSE(tutorial->isShowing);
}

TEST_F(Tutorials, AStepAfterAnEndThatHidTheOverlayShowsItAtFullSize) {
    TutorialStep first;
    first.content = "Claim";
    first.canClose = true;
    Run(first);
    target->Click();
    world.Step(0.6);
    world.Step(0.1);
    ASSERT_FALSE(tutorial->isShowing);
    TutorialStep second;
    second.content = "Tap";
    Run(second);
    EXPECT_TRUE(tutorial->isShowing);
    // Whatever closing did to the content's scale, the next step must bring both axes back to
    // exactly 1.
    EXPECT_EQ(tutorial->GetNode().Require("content").scale.x, 1.f);
    EXPECT_EQ(tutorial->GetNode().Require("content").scale.y, 1.f);
}

TEST_F(Tutorials, WithoutAutoRemoveTheTargetStaysLiftedUntilAsked) {
    TutorialStep step;
    step.content = "Go";
    step.autoRemoveHightligh = false;
    Run(step);
    target->Click();
    world.Step(0.1);
    EXPECT_TRUE(target->GetNode().overrideSorting);
    // With autoRemoveHightligh off, undoing the lift is the caller's job, even after the tap has
    // ended the step.
    tutorial->RemoveHightligh(target->GetNode());
    EXPECT_FALSE(target->GetNode().overrideSorting);
}

// Sets the flag once SetUp has returned, whether by a tap or by cancellation; IsTutDone() alone
// cannot tell a cancelled step from one still waiting. The flag is written through a pointer, so
// it must outlive the coroutine.
Routine RunAndMark(TutorialPanel* tutorial, TutorialStep step, bool* ended) {
    co_await tutorial->SetUp(std::move(step));
    *ended = true;
}

TEST_F(Tutorials, ACancelledTokenEndsTheStepWhileItWaitsForTheTapAndLeavesTheLift) {
    bool ended = false;
    TutorialStep step;
    step.target = &target->GetNode();
    step.content = "Go";
    step.token = std::make_shared<CancelToken>();
    UtilityManager::Instance()->Host(RunAndMark(tutorial, step, &ended));
    world.Step(0.5);
    EXPECT_FALSE(ended);
    // The coroutine works on a copy of the step, but the copies share one token through the
    // shared_ptr, so cancelling it here reaches the running step.
    step.token->cancelled = true;
    world.Step(0.1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(tutorial->IsTutDone());
    EXPECT_TRUE(target->GetNode().overrideSorting);  // the later steps, the undoing included, are skipped
}

TEST_F(Tutorials, ACancelledTokenCutsTheFadeInWaitShort) {
    bool ended = false;
    TutorialStep step;
    step.target = &target->GetNode();
    step.content = "Go";
    step.token = std::make_shared<CancelToken>();
    UtilityManager::Instance()->Host(RunAndMark(tutorial, step, &ended));
    world.Step(0.1);
    step.token->cancelled = true;
    // Only 0.15 s have passed in all, half of the 300 ms wait, so an end seen now can only come
    // from the token.
    world.Step(0.05);
    EXPECT_TRUE(ended);                               // ended at the 300 ms wait, before it was over
    EXPECT_FALSE(target->GetNode().overrideSorting);  // nothing after that wait ran
}

TEST_F(Tutorials, AStepWithoutAButtonLeavesTheLinkOfAnEarlierStepAlone) {
    TutorialStep first;
    first.content = "Go";
    first.autoRemoveHightligh = false;
    Run(first);
    target->Click();
    world.Step(0.1);
    // A second step on a target with no button; the first target's button keeps its link.
    Node& plain = screen->AddChild("plain");
    TutorialStep second;
    second.target = &plain;
    second.content = "Look";
    UtilityManager::Instance()->Host(tutorial->SetUp(second));
    world.Step(0.5);
    // The plain node has no button to tap, so the step is ended through Close().
    tutorial->Close();
    world.Step(0.1);
    EXPECT_TRUE(tutorial->IsTutDone());
    // Close() has already set the flag. Clearing it by hand means that only the first button's
    // link can set it again.
    tutorial->isDone = false;
    target->Click();
    EXPECT_TRUE(tutorial->IsTutDone());
}

TEST(HowTo, ItsCloseComesAfterOneAndAHalfSeconds) {
    World world;
    world.time.maximumDeltaTime = 10;
    RigLibrary::Of(world).SetFolder(Layouts::DataRoot());
    Node& window = Layouts::Instantiate("tutorial/how_to", world.Root());
    auto& howTo = window.Add<TutMasterPassPanel>();
    howTo.ShowPublic();
    world.Step(0.1);
    // Asked 0.1 s after showing, this is too early and has no effect: the window is still up at
    // 0.7 s. By 1.7 s the 1.5 s are over, CanHide() turns true and the same call closes it.
    howTo.HidePup();
    world.Step(0.6);
    EXPECT_TRUE(howTo.isShowing);
    world.Step(1);
    EXPECT_TRUE(howTo.CanHide());
    howTo.HidePup();
    world.Step(0.6);
    world.Step(0.1);
    EXPECT_FALSE(howTo.isShowing);
}

}  // namespace
}  // namespace cv

/*
 * Feeds pointer events to the fixture's EventSystem and checks which widgets answer. Screens are
 * built from small layouts, then pressed, dragged or scrolled at canvas coordinates, while Frames
 * lets springs, tweens and gliding run on between events. Clicks counts the clicks per button id,
 * and ScrollTest gives its tests a scroll view filled with buttons.
 */
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

namespace cv::test {
namespace {

// Counts the clicks of the buttons it is given.
struct Clicks : Object {
    // Reading a missing id through operator[] gives 0, so a button that was never clicked needs no
    // entry.
    std::map<std::string, int> count;
    void Watch(Node& screen, const std::string& id) {
        // The id is captured by copy: callers pass string literals, so the string behind the
        // reference ends with the call to Watch.
        screen.Find<Button>(id).OnClick(*this, [this, id] { ++count[id]; });
    }
};

TEST_F(UiTest, PressAndReleaseClicksTheTopmostButton) {
    Layout("screen", R"(<canvas>
  <button id="back" anchor="top-left" size="400 400"/>
  <button id="front" anchor="top-left" position="100 100" size="400 400"/>
  <button id="off" anchor="top-left" position="600 0" size="200 200" interactable="false"/>
</canvas>)");
    Node& screen = Make("screen");
    Clicks clicks;
    for (const char* id : {"back", "front", "off"}) clicks.Watch(screen, id);
    int hooked = 0;
    Button::SetClickHook(world, [&](Button&) { ++hooked; });

    // (200, 200) lies inside both front (100 to 500) and back (0 to 400) and goes to the one on
    // top. (50, 50) lies in back alone. The hook sees these two clicks and not the tap on the
    // disabled button.
    Tap({200, 200});
    Tap({50, 50});
    Tap({700, 100});  // not interactable
    EXPECT_EQ(clicks.count["front"], 1);
    EXPECT_EQ(clicks.count["back"], 1);
    EXPECT_EQ(clicks.count["off"], 0);
    EXPECT_EQ(hooked, 2);

    // Released somewhere else: no click.
    events.Feed(InputEvent::Down({200, 200}));
    events.Feed(InputEvent::Up({900, 900}));
    EXPECT_EQ(clicks.count["front"], 1);

    // The press springs the button down and the release brings it back.
    Node& front = screen.Require("front");
    events.Feed(InputEvent::Down({200, 200}));
    // Twelve frames are 0.2 seconds, enough for the scale to come within 0.005 of 0.92 while the
    // finger stays down.
    Frames(12);
    EXPECT_NEAR(front.scale.x, 0.92f, 0.005f);
    events.Feed(InputEvent::Up({200, 200}));
    Frames(40);
    EXPECT_NEAR(front.scale.x, 1, 0.001f);

    EXPECT_TRUE(events.IsPointerOverUI({200, 200}));
    // This point is inside the canvas but over no button: the canvas itself does not count as UI
    // under the pointer.
    EXPECT_FALSE(events.IsPointerOverUI({1000, 1800}));
}

// A window pops its close button in and lets it close only when the pop-in ends: a finger that presses
// the button while it grows must not stop that pop-in, or the window could never be closed.
TEST_F(UiTest, APressDuringAPopInLeavesThePopInToEnd) {
    Layout("screen", R"(<canvas><button id="close" anchor="top-left" size="400 400"/></canvas>)");
    Node& screen = Make("screen");
    Node& close = screen.Require("close");
    bool canClose = false;
    close.scale = {0.5f, 0.5f};
    DoScale(close, 1.f, 0.5f).OnComplete([&] { canClose = true; });
    // Six frames are 0.1 seconds of the 0.5 second pop-in, so press and release both land while
    // the button is still growing. The 60 frames after the tap cover the rest.
    Frames(6);
    Tap({100, 100});
    Frames(60);
    EXPECT_TRUE(canClose);
    EXPECT_NEAR(close.scale.x, 1, 0.001f);
}

TEST_F(UiTest, OnlyCanvasesWithTheirRaycasterOnTakePresses) {
    // Both buttons fill the same canvas area, so one point hits both and the sorting value alone
    // decides who gets the press.
    Layout("lower", R"(<canvas><button id="under" anchor="stretch"/></canvas>)");
    Layout("upper", R"(<canvas sorting="10"><button id="over" anchor="stretch"/></canvas>)");
    Node& lower = Make("lower");
    Node& upper = Make("upper");
    Clicks clicks;
    clicks.Watch(lower, "under");
    clicks.Watch(upper, "over");

    Tap({500, 500});
    EXPECT_EQ(clicks.count["over"], 1);
    upper.Get<Raycaster>()->SetEnabled(false);
    Tap({500, 500});
    EXPECT_EQ(clicks.count["under"], 1) << "presses fall through a canvas that takes none";
    lower.Get<Raycaster>()->SetEnabled(false);
    // With both raycasters off this tap reaches no button, so the sum of the clicks stays at 2.
    Tap({500, 500});
    EXPECT_FALSE(events.IsPointerOverUI({500, 500}));
    EXPECT_EQ(clicks.count["under"] + clicks.count["over"], 2);
}

TEST_F(UiTest, CanvasGroupsFadeAndCanLetPressesThrough) {
    Layout("screen", R"(<canvas>
  <button id="under" anchor="stretch"/>
  <group id="outer" anchor="stretch" alpha="0.5">
    <group id="inner" anchor="stretch" alpha="0.4"><blocker id="cover" anchor="stretch"/></group>
  </group>
</canvas>)");
    Node& screen = Make("screen");
    Clicks clicks;
    clicks.Watch(screen, "under");
    FrameBuilder frame;
    frame.Build(world.Root());
    // The two hits are the button and the blocker. The groups around the blocker add none of their
    // own.
    ASSERT_EQ(frame.Hits().size(), 2u);
    Tap({500, 500});
    EXPECT_EQ(clicks.count["under"], 0) << "the cover blocks";

    struct AlphaProbe : Graphic {
        // Draw is const, so the field it records into must be mutable. The start value -1 would
        // show that Draw never ran.
        mutable float seen = -1;
        void Draw(DrawList&, const DrawState& state) const override { seen = state.alpha; }
    };
    AlphaProbe& probe = screen.Require("cover").Add<AlphaProbe>();
    frame.Build(world.Root());
    // The alphas of nested groups multiply: 0.5 * 0.4 = 0.2.
    EXPECT_NEAR(probe.seen, 0.2f, 1e-5f);

    // The switch on the outer group also covers the blocker inside the inner group, so the press
    // gets through to the button.
    screen.Find<CanvasGroup>("outer").blocksRaycasts = false;
    Tap({500, 500});
    EXPECT_EQ(clicks.count["under"], 1);
}

class ScrollTest : public UiTest {
protected:
    // Ten rows of 200 make the content 2000 high in a view of 800, so it can scroll by 1200. At
    // the start b0 covers y from 0 to 200.
    ScrollTest() {
        std::string rows;
        for (int i = 0; i < 10; ++i) rows += "<button id=\"b" + std::to_string(i) + "\" size=\"600 200\"/>";
        Layout("scroll",
               "<canvas><scroll id=\"s\" anchor=\"top-left\" size=\"600 800\">"
               "<column id=\"content\" anchor=\"stretch-top\" fit=\"height\">" +
                   rows + "</column></scroll></canvas>");
        screen = &Make("scroll");
        content = &screen->Require("content");
        scroll = &screen->Find<ScrollView>("s");
        clicks.Watch(*screen, "b0");
    }

    // Moves the finger in equal parts with a frame before each move, so that time passes and a
    // speed can be measured. The last move lands exactly on from + by, and the release follows
    // without another frame. A drag of -300 in 6 steps moves 50 units per frame.
    void Drag(Vec2 from, Vec2 by, int steps) {
        events.Feed(InputEvent::Down(from));
        for (int i = 1; i <= steps; ++i) {
            Frames(1);
            events.Feed(InputEvent::Move(from + by * (static_cast<float>(i) / steps)));
        }
        events.Feed(InputEvent::Up(from + by));
    }

    // The pointers are set in the constructor and refer into the fixture's node tree, which
    // outlives the test body.
    Node* screen = nullptr;
    Node* content = nullptr;
    ScrollView* scroll = nullptr;
    Clicks clicks;
};

TEST_F(ScrollTest, DragScrollsWithInertiaAndCancelsTheClick) {
    ASSERT_FLOAT_EQ(content->size.y, 2000);
    Drag({300, 700}, {0, -300}, 6);
    EXPECT_NEAR(content->position.y, -300, 0.01f);
    EXPECT_EQ(clicks.count["b0"], 0) << "a drag is not a click";
    // The finger moved 300 units in 6 frames of 1/60 second, about 3000 units per second, which
    // leaves the limit of 1000 wide room for smoothing.
    EXPECT_LT(scroll->Velocity().y, -1000);
    Frames(30);
    float glided = content->position.y;
    EXPECT_LT(glided, -400) << "the content keeps gliding after the release";
    Frames(300);
    EXPECT_GE(content->position.y, -1200.01f) << "and stops inside its bounds";
    EXPECT_EQ(scroll->Velocity().y, 0);

    // A tap (no drag) on a button inside still clicks.
    scroll->SetNormalizedPosition({0, 0});
    // With the content back at the top, b0 is under this point again.
    Tap({300, 100});
    EXPECT_EQ(clicks.count["b0"], 1);
}

TEST_F(ScrollTest, EdgesStretchAndSpringBack) {
    // The content already rests at its upper edge, so pulling down by 400 can only stretch it.
    Drag({300, 100}, {0, 400}, 8);
    float stretched = content->position.y;
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 300) << "past the edge the content moves less than the finger";
    Frames(90);
    EXPECT_NEAR(content->position.y, 0, 0.5f);
}

TEST_F(ScrollTest, WheelScrollsByStepsAndStopsAtTheEnds) {
    events.Feed(InputEvent::Scroll({300, 400}, {0, -1}));
    EXPECT_FLOAT_EQ(content->position.y, -scroll->wheelStep);
    // Together the wheel steps ask for more than the 1200 units there are, so the position must
    // stop at the end, where the normalized value is 1.
    for (int i = 0; i < 30; ++i) events.Feed(InputEvent::Scroll({300, 400}, {0, -1}));
    EXPECT_FLOAT_EQ(content->position.y, -1200);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-5f);
    // The turn goes the other way, so a view that took it would visibly move off its end.
    events.Feed(InputEvent::Scroll({900, 400}, {0, 5}));  // outside the view
    EXPECT_FLOAT_EQ(content->position.y, -1200);
}

}  // namespace
}  // namespace cv::test

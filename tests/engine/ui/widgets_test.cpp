/*
 * Tests the recycling list, the text input and the lift over a dimmer on small screens built from
 * layouts. Events are fed in and their effects read straight away, without stepping the world, so
 * the widgets must bind rows, take text and change their order at once.
 */
#include "engine/ui/button.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/lift.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "ui_fixture.h"

namespace cv::test {
namespace {

TEST_F(UiTest, RecyclingListBindsOnlyVisibleRowsAndReusesThem) {
    Layout("rows/number", R"(<node><text id="label"/></node>)");
    Layout("list",
           R"(<canvas><list id="l" anchor="top-left" size="600 1000" item="rows/number" item-size="100"/></canvas>)");
    Node& screen = Make("list");
    RecyclingList& list = screen.Find<RecyclingList>("l");
    std::vector<int> bound;
    list.bind = [&](Node& row, int index) {
        bound.push_back(index);
        row.Find<Text>("label").Set(std::to_string(index));
    };
    // Rows are bound during this call, so bind has to be set before it.
    list.SetCount(1000);
    // Ten rows fit, and one spare below.
    EXPECT_EQ(bound.size(), 11u);
    EXPECT_EQ(list.RowCount(), 11u);
    EXPECT_EQ(screen.Find<ScrollView>("l").Content()->size.y, 100000);

    bound.clear();
    events.Feed(InputEvent::Scroll({300, 500}, {0, -5}));  // 600 units down
    // Rows 5..16 show now (one spare each side): the rows of 0..3 were handed to 11..16.
    EXPECT_EQ(bound, (std::vector<int>{11, 12, 13, 14, 15, 16}));
    // With a spare on both sides twelve rows are needed, one more than at the top, so one new row
    // joins the eleven.
    EXPECT_EQ(list.RowCount(), 12u);
    EXPECT_EQ(list.RowOf(0), nullptr);
    ASSERT_NE(list.RowOf(16), nullptr);
    EXPECT_EQ(list.RowOf(16)->Find<Text>("label").Value(), "16");
    // Row 6 starts at 6 * 100 = 600, exactly the distance scrolled, so it sits at the top edge.
    EXPECT_NEAR(CanvasRect(*list.RowOf(6)).y, 0, 0.01f);

    bound.clear();
    // Three rows are 300 high and fit the view of 1000, so nothing is left to scroll. Rows 0 to 2
    // had been given up and must be bound afresh.
    list.SetCount(3);
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2})) << "a shorter list scrolls back and rebinds";
}

TEST_F(UiTest, TextInputTakesTypedText) {
    Layout("form",
           R"(<canvas><input id="name" anchor="top-left" size="600 120" max-length="5" placeholder="Name"/></canvas>)");
    Node& screen = Make("form");
    TextInput& input = screen.Find<TextInput>("name");
    std::vector<bool> keyboard;
    std::vector<std::string> submitted;
    events.onTextInput = [&](bool on) { keyboard.push_back(on); };
    input.onSubmit.Connect(input, [&](const std::string& value) { submitted.push_back(value); });
    // The text of the field is the first child of the input node; while the value is empty it
    // shows the placeholder.
    Text& label = *screen.Require("name").Children().front()->Get<Text>();
    EXPECT_EQ(label.Plain(), "Name");

    // Nobody has focus yet, so typed text goes nowhere.
    events.Feed(InputEvent::Typed("ignored"));
    EXPECT_EQ(input.Value(), "");
    Tap({300, 60});
    ASSERT_TRUE(input.Focused());
    // The "<" is dropped, which leaves "Hel"; the next piece is cut after "lo", at five
    // characters.
    events.Feed(InputEvent::Typed("He<l"));
    events.Feed(InputEvent::Typed("lo World"));
    EXPECT_EQ(input.Value(), "Hello") << "tags are dropped and the length is capped";
    events.Feed(InputEvent::Pressed(InputEvent::Key::Backspace));
    // After the backspace there is room for one character. The two bytes of this letter fill it,
    // so the "!" is refused; a limit in bytes would have refused the letter too.
    events.Feed(InputEvent::Typed("\xC3\xBC!"));  // ü counts as one character
    EXPECT_EQ(input.Value(), "Hell\xC3\xBC");
    // The bar is a caret that the label shows while the field has focus. It is not part of the
    // value.
    EXPECT_EQ(label.Plain(), "Hell\xC3\xBC|");
    // Enter submits the value, gives up the focus and reports false to onTextInput.
    events.Feed(InputEvent::Pressed(InputEvent::Key::Enter));
    EXPECT_EQ(submitted, (std::vector<std::string>{"Hell\xC3\xBC"}));
    EXPECT_FALSE(input.Focused());
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));

    // A press elsewhere lets go of the field too.
    Tap({300, 60});
    Tap({900, 1500});
    EXPECT_FALSE(input.Focused());
}

TEST_F(UiTest, LiftRaisesATargetOverTheDimmer) {
    Layout("tut", R"(<canvas>
  <button id="target" anchor="top-left" size="200 200"/>
  <dimmer id="dim"/>
</canvas>)");
    Node& screen = Make("tut");
    int taps = 0, dimmerTaps = 0;
    screen.Find<Button>("target").OnClick(screen, [&] { ++taps; });
    screen.Find<Dimmer>("dim").onTap.Connect(screen, [&] { ++dimmerTaps; });
    // The dimmer comes after the button in the layout and so lies over it and takes the tap.
    Tap({100, 100});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(dimmerTaps, 1);
    Lift& lift = screen.Require("target").Add<Lift>();
    Tap({100, 100});
    EXPECT_EQ(taps, 1);
    // Disabling the lift puts the target back under the dimmer, so the last tap does not reach it.
    lift.SetEnabled(false);
    EXPECT_FALSE(screen.Require("target").overrideSorting);
    Tap({100, 100});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace cv::test

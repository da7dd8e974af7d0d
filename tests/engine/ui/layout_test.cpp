/*
 * Writes layout files into the fixture's data folder, builds them and compares the node tree with
 * numbers worked out for the 1080 x 1920 canvas. It covers the placing of nodes, styles and
 * included parts, the messages of faulty layouts, and the part files of the source data folder.
 * Layouts keeps its cache and sprite lookup for the whole process, so the cache is cleared
 * wherever a test rewrites a layout or changes a sprite between builds.
 */
#include <set>

#include "engine/assets/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace cv::test {
namespace {

// Failures are reported at the lines in this helper, so the trace adds the text that tells which
// call they belong to.
void ExpectRect(const Rect& actual, Rect expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.w, expected.w, 0.01f);
    EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

TEST_F(UiTest, AnchorsMarginsAndContainersPlaceNodes) {
    Layout("screen", R"(<node anchor="stretch">
  <image id="tl" anchor="top-left" position="10 20" size="100 50"/>
  <image id="br" anchor="bottom-right" position="-10 -20" size="100 50"/>
  <image id="bar" anchor="stretch-top" margin="20 0 40 0" size="0 80"/>
  <image id="inset" anchor="stretch" margin="30"/>
  <column id="col" anchor="top" position="0 200" size="400 0" gap="10" padding="5" fit="height" align="start">
    <node id="c1" size="100 50"/>
    <node id="off" size="10 10" active="false"/>
    <node id="c2" size="200 60"/>
  </column>
  <row id="row" anchor="center" size="600 100" gap="20" justify="center">
    <node id="r1" size="100 40"/>
    <node id="r2" size="100 40"/>
  </row>
  <grid id="grid" anchor="top-left" position="0 1000" size="700 0" columns="3" cell="200 100" spacing="10 20"
        align="start" fit="height">
    <node id="g0"/><node id="g1"/><node id="g2"/><node id="g3"/>
  </grid>
</node>)");
    Node& screen = Make("screen");
    ExpectRect(CanvasRect(screen.Require("tl")), {10, 20, 100, 50}, "top-left");
    // Negative offsets move inwards from the far corner: 1080 - 10 - 100 = 970 and 1920 - 20 - 50
    // = 1850.
    ExpectRect(CanvasRect(screen.Require("br")), {970, 1850, 100, 50}, "bottom-right");
    // The first and third margin values are left and right: x starts at 20 and the width is 1080 -
    // 20 - 40 = 1020.
    ExpectRect(CanvasRect(screen.Require("bar")), {20, 0, 1020, 80}, "stretch-top with margins");
    ExpectRect(CanvasRect(screen.Require("inset")), {30, 30, 1020, 1860}, "stretch with one margin");
    // Centred, the column starts at (1080 - 400) / 2 = 340. Its height is 5 + 50 + 10 + 60 + 5 =
    // 130: the inactive child adds neither its height nor a gap.
    ExpectRect(CanvasRect(screen.Require("col")), {340, 200, 400, 130}, "column fits its children");
    ExpectRect(CanvasRect(screen.Require("c1")), {345, 205, 100, 50}, "first in column");
    ExpectRect(CanvasRect(screen.Require("c2")), {345, 265, 200, 60}, "inactive child takes no room");
    // The row covers x from 240 to 840. Its children need 100 + 20 + 100 = 220, which leaves 190
    // on each side, so r1 starts at 430 and r2 at 550. Across the row they are centred too: 910 +
    // (100 - 40) / 2 = 940.
    ExpectRect(CanvasRect(screen.Require("r1")), {430, 940, 100, 40}, "row centred");
    ExpectRect(CanvasRect(screen.Require("r2")), {550, 940, 100, 40}, "row gap");
    // Cell and spacing give the column step, 200 + 10 = 210.
    ExpectRect(CanvasRect(screen.Require("g1")), {210, 1000, 200, 100}, "grid column");
    // The fourth child opens a second row at 1000 + 100 + 20 = 1120. Two rows make the fitted
    // height 2 * 100 + 20 = 220.
    ExpectRect(CanvasRect(screen.Require("g3")), {0, 1120, 200, 100}, "grid wraps");
    EXPECT_FLOAT_EQ(screen.Require("grid").size.y, 220);

    // Containers follow their children after a frame, and only when something changed.
    screen.Require("c1").SetActive(false);
    // Hiding a child moves nothing until the next frame. Then c2 takes the place of c1 and the
    // column shrinks to 5 + 60 + 5 = 70.
    Frames(1);
    ExpectRect(CanvasRect(screen.Require("c2")), {345, 205, 200, 60}, "column after a child hides");
    EXPECT_FLOAT_EQ(screen.Require("col").size.y, 70);
}

TEST_F(UiTest, StylesStackAndIncludesFillParametersAndSlots) {
    // bigger builds on big and replaces its font size of 80 with 90, while it keeps the red
    // colour.
    Write("ui/styles.xml", R"(<styles>
  <style name="big" font-size="80" color="#ff0000"/>
  <style name="bigger" style="big" font-size="90"/>
  <style name="outlined" outline="#000000" outline-width="4"/>
</styles>)");
    // The attributes of the part element are its parameters with their defaults. A parameter may
    // be used in an id as well as in a text, as {close} is here.
    Write("ui/parts/card.xml", R"(<part title="Untitled" close="close">
  <node name="card" size="300 200">
    <text id="title" style="bigger" text="{title}"/>
    <button id="{close}" anchor="top-right" size="40 40"/>
    <slot name="body" anchor="stretch" margin="10"/>
  </node>
</part>)");
    Layout("screen", R"(<node anchor="stretch">
  <text id="t" style="bigger outlined" color="#00ff00" text="Level {0}"/>
  <include id="card" part="parts/card" anchor="top-left" position="100 100" title="Hello" close="shut">
    <image id="inside" slot="body" anchor="stretch"/>
  </include>
  <include id="plain" part="parts/card"/>
</node>)");
    Node& screen = Make("screen");
    Text& t = screen.Find<Text>("t");
    // The listed styles add up: 90 comes from bigger and the outline from outlined. The colour
    // written on the element itself wins over the red of the style.
    EXPECT_FLOAT_EQ(t.fontSize, 90);
    EXPECT_EQ(t.color, (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(t.outlineWidth, 4);
    EXPECT_EQ(t.Value(), "Level {0}");  // numbered holes are the code's, not parameters

    Node& card = screen.Require("card");
    EXPECT_EQ(card.Find<Text>("title").Value(), "Hello");
    // The include passed close="shut", so the button carries that id and the default one does not
    // exist in this copy. The plain include further down passes nothing and gets the defaults.
    EXPECT_NE(card.FindById("shut"), nullptr);
    EXPECT_EQ(card.FindById("close"), nullptr);
    ExpectRect(CanvasRect(card), {100, 100, 300, 200}, "include attributes place the part");
    // The slot keeps a margin of 10 inside the card: 100 + 10 = 110 for the corner, 300 - 20 and
    // 200 - 20 for the size.
    ExpectRect(CanvasRect(card.Require("inside")), {110, 110, 280, 180}, "slot child fills the slot");
    EXPECT_EQ(screen.Require("plain").Find<Text>("title").Value(), "Untitled");
    EXPECT_NE(screen.Require("plain").Require("close").Get<Button>(), nullptr);
    // The top node of a part names the line of the include that asked for it. Nodes inside name
    // their line in the part's own file.
    EXPECT_EQ(card.source, "layouts/screen.xml:3");
    EXPECT_EQ(card.Require("shut").source, "ui/parts/card.xml:4");
}

TEST_F(UiTest, FaultsNameTheFileAndLine) {
    Write("ui/styles.xml", R"(<styles><style name="ok" color="#ffffff"/></styles>)");
    Write("ui/parts/card.xml", R"(<part title="">
  <node><slot name="body"/></node>
</part>)");
    Layout("rows/none", "<node/>");
    struct Case {
        const char* body;  // the second line of the layout
        const char* where;
        const char* mentions;
    };
    const Case cases[] = {
        {R"(<image colr="#ffffff"/>)", "layouts/bad.xml:2", "colr"},
        {R"(<text style="ok missing"/>)", "layouts/bad.xml:2", "no style 'missing'"},
        {R"(<imag/>)", "layouts/bad.xml:2", "<imag>"},
        {R"(<image anchor="middle"/>)", "layouts/bad.xml:2", "middle"},
        {R"(<image size="1 2 3"/>)", "layouts/bad.xml:2", "size"},
        {R"(<image color="red"/>)", "layouts/bad.xml:2", "colour"},
        {R"(<include part="parts/nothing"/>)", "layouts/bad.xml:2", "ui/parts/nothing.xml"},
        {R"(<include part="parts/card" titel="x"/>)", "layouts/bad.xml:2", "titel"},
        {"<include part=\"parts/card\">\n<node slot=\"foot\"/></include>", "layouts/bad.xml:3", "slot 'foot'"},
        {R"(<scroll content="list"><node id="other"/></scroll>)", "layouts/bad.xml:2", "'list'"},
        {R"(<list item="rows/missing"/>)", "layouts/bad.xml:2", "rows/missing"},
        {R"(<image sprite="kit/nothing"/>)", "layouts/bad.xml:2", "no sprite 'kit/nothing'"},
        {"<node>\n\n<image></node>", "layouts/bad.xml:4", "bad XML"},
    };
    SpriteFrame known;
    known.name = "kit/known";
    // The lookup refers to locals of this test, so it must not outlive it; the fixture's
    // destructor takes it away. Because it hands out the address of known, later changes to that
    // frame count for the layouts built after them.
    Layouts::SetSpriteLookup([&](const std::string& name) { return name == known.name ? &known : nullptr; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The cases share the name layouts/bad.xml, so without this a case could be judged by the
        // cached file of the one before.
        Layouts::ClearCache();
        Layout("bad", std::string("<node anchor=\"stretch\">\n") + c.body + "\n</node>");
        try {
            Make("bad");
            // Reached when Make returns normally, which for a faulty layout is itself a failure.
            ADD_FAILURE() << "no error";
        } catch (const LayoutError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(std::string(c.where) + ":"), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
        EXPECT_TRUE(canvas.Children().empty()) << "a failed layout adds nothing";
    }

    // A known sprite is taken, sizes its node and is recorded with where it was used.
    Layouts::ClearCache();
    known.size = {120, 80};
    Layout("good", "<node>\n<image id=\"pic\" sprite=\"kit/known\"/>\n</node>");
    Node& good = Make("good");
    EXPECT_EQ(good.Find<Image>("pic").sprite, &known);
    // The image has no size attribute, so it takes the 120 x 80 of the sprite.
    EXPECT_EQ(good.Require("pic").size, (Vec2{120, 80}));
    const auto& uses = Layouts::SpriteUses();
    // The recorded source is the line of the image element, which is the second line of the
    // layout.
    EXPECT_TRUE(std::any_of(uses.begin(), uses.end(), [](const Layouts::SpriteUse& use) {
        return use.name == "kit/known" && use.source == "layouts/good.xml:2";
    }));

    // A nine-slice sprite slices by itself, unless the layout asks for a fill (a bar's fill is one).
    Layouts::ClearCache();
    // One border that is not zero is enough to make the sprite a nine-slice.
    known.border[0] = 10;
    Layout("bar",
           "<node>\n<image id=\"plain\" sprite=\"kit/known\"/>\n"
           "<image id=\"fill\" sprite=\"kit/known\" fill=\"horizontal\" fill-amount=\"0\"/>\n</node>");
    Node& bar = Make("bar");
    EXPECT_EQ(bar.Find<Image>("plain").mode, Image::Mode::Sliced);
    // The fill attribute decides the mode even though the amount is 0, so an empty bar is still a
    // filled image.
    EXPECT_EQ(bar.Find<Image>("fill").mode, Image::Mode::Filled);
}

TEST_F(UiTest, KitPartsBuildAndNameTheirSprites) {
    // The fixture points Layouts at an empty folder, so the styles and parts have to be copied in
    // before a layout can include them.
    std::filesystem::copy(sourceData / "ui", data / "ui", std::filesystem::copy_options::recursive);
    Layout("kit", R"(<node anchor="stretch">
  <include part="parts/dimmer"/>
  <include id="window" part="parts/dialog" title="Settings" color="purple">
    <column anchor="stretch" gap="20">
      <include part="parts/rays"/>
      <include part="parts/chest"/>
      <include part="parts/progress" label="3/10" amount="0.3"/>
      <include id="coins" part="parts/counter" icon="icons/coin" value="1,250"/>
      <row gap="10" size="900 120">
        <include id="tab1" part="parts/tab" label="Daily" on="true"/>
        <include id="tab2" part="parts/tab" label="Weekly"/>
      </row>
    </column>
    <include slot="footer" id="ok" part="parts/button" color="gold" label="Free" icon="icons/video">
      <include part="parts/badge" count="2"/>
    </include>
  </include>
  <include part="parts/confetti"/>
</node>)");
    Node& kit = Make("kit");
    Node& window = kit.Require("window");
    EXPECT_EQ(window.Find<Text>("title").Value(), "Settings");
    EXPECT_NE(window.Require("close").Get<Button>(), nullptr);
    EXPECT_NE(kit.Require("ok").Get<Button>(), nullptr);
    EXPECT_EQ(kit.Require("ok").Find<Text>("label").Value(), "Free");
    EXPECT_EQ(kit.Require("ok").Find<Text>("count").Value(), "2");
    // The on parameter shows or hides the node of that id inside the tab. The second tab leaves it
    // out and so shows the default, off.
    EXPECT_TRUE(kit.Require("tab1").Require("on").ActiveSelf());
    EXPECT_FALSE(kit.Require("tab2").Require("on").ActiveSelf());
    EXPECT_FLOAT_EQ(kit.Find<Image>("fill").fillAmount, 0.3f);
    EXPECT_NE(kit.FindById("confetti"), nullptr);
    // The same sprite may be used at several places; the set reduces the uses to names. No sprite
    // lookup is set here, so names are recorded without a sprite behind them.
    std::set<std::string> names;
    for (const auto& use : Layouts::SpriteUses()) names.insert(use.name);
    for (const char* name :
         {"kit/panel_wood", "kit/panel_cream", "kit/title_purple", "kit/close", "kit/button_gold", "kit/pill",
          "kit/plus", "kit/bar_back", "kit/bar_fill", "kit/tab_on", "kit/tab_off", "kit/badge", "kit/rays", "kit/glow",
          "kit/chest_closed", "kit/chest_open", "kit/dimmer", "icons/coin", "icons/video"})
        EXPECT_TRUE(names.count(name)) << name;

    // The small window of the layout guide.
    Layout("windows/message", R"(<node name="message" anchor="stretch">
  <include part="parts/dimmer"/>
  <group id="root">
    <include part="parts/dialog" size="880 700" title="Notice" color="blue">
      <text id="message" style="body" anchor="stretch" margin="0 40 0 180" text="No connection."/>
      <include slot="footer" id="ok" part="parts/button" color="green" label="OK"/>
    </include>
  </group>
</node>)");
    Node& message = Make("windows/message");
    // The include of the dialog has no id, so its node is reached as the first child of the group.
    Node& dialog = *message.Require("root").Children().front();
    // The margins are (1080 - 880) / 2 = 100 and (1920 - 700) / 2 = 610.
    ExpectRect(CanvasRect(dialog), {100, 610, 880, 700}, "the dialog sits in the middle");
    // Colours are kept as floats from 0 to 1, so the hex pairs of a colour are divided by 255 to
    // compare.
    EXPECT_EQ(message.Find<Text>("message").color, (Color{0x5b / 255.f, 0x34 / 255.f, 0x15 / 255.f, 1}));
    EXPECT_TRUE(message.Find<Text>("message").wrap);
    Rect ok = CanvasRect(message.Require("ok"));
    // The frame ends at 610 + 700 = 1310, and the middle of the button must lie there, half inside
    // the frame and half below it.
    EXPECT_NEAR(ok.y + ok.h / 2, 1310, 0.01f) << "the footer button sits on the frame's bottom edge";
    EXPECT_EQ(message.Find<Text>("title").outlineColor, (Color{0x14 / 255.f, 0x59 / 255.f, 0xa8 / 255.f, 1}));
}

}  // namespace
}  // namespace cv::test

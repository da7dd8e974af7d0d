#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace cv {
namespace {

TEST(RichText, ColourTagsNestAndPlainDropsThem) {
    std::vector<StyledChar> chars;
    ParseRichText("a<color=#ff0000>b<color=#00ff00>c</color>d</color>e", false, chars);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_FALSE(chars[0].tinted);
    EXPECT_TRUE(chars[1].tinted);
    EXPECT_EQ(chars[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chars[2].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(chars[3].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(chars[4].tinted);
    // A few colours go by name.
    ParseRichText("<color=red>r</color><color=yellow>y</color>", false, chars);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chars[1].color, (Color{1, 1, 0, 1}));

    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"<color=#ff4040>3</color> left", "3 left"},
        {"<color=#ff404080>half</color>", "half"},
        {"a < b <color=nope>x</color>", "a < b <color=nope>x"},  // not a colour: stays as text
        {"<color=red>00:00</color>", "00:00"},
        {"<color=#123456>unclosed", "unclosed"},
        {"caf\xc3\xa9 <b>", "caf\xc3\xa9 <b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainText(c.text), c.plain) << c.text;

    // UTF-8 decodes to one character each; a stray byte becomes a replacement, not a crash.
    ParseRichText("\xc3\xa9\xff!", true, chars);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].codepoint, U'\u00c9');  // upper-cased
    EXPECT_EQ(chars[1].codepoint, U'\uFFFD');

    // A "\r\n" line break keeps only its "\n": the carriage return would draw a missing glyph.
    ParseRichText("break\r\nnow", false, chars);
    ASSERT_EQ(chars.size(), 9u);
    EXPECT_EQ(chars[5].codepoint, U'\n');
}

class TextFixture : public ::testing::Test {
protected:
    World world;
    AssetStore store{""};  // no asset folder: fonts come from the system
    Node& node = world.Root().AddChild("label");
    Text& text = node.Add<Text>();
};

TEST_F(TextFixture, PlainFollowsUpperCase) {
    text.Set("<color=#ffd040>Gold</color> caf\xc3\xa9");
    EXPECT_EQ(text.Plain(), "Gold caf\xc3\xa9");
    text.upperCase = true;
    EXPECT_EQ(text.Plain(), "GOLD CAF\xc3\x89");
}

TEST_F(TextFixture, ShrinkToFitTakesTheLargestSizeThatFits) {
    text.Set("A fairly long label for a button");
    text.fontSize = 80;
    node.size = {300, 60};
    TextLayout layout = text.Layout();  // a copy: the label keeps only its latest layout
    EXPECT_TRUE(layout.fits);
    EXPECT_LT(layout.fontSize, 80);
    EXPECT_GE(layout.fontSize, text.minFontSize);
    EXPECT_LE(layout.extent.x, 300.5f);
    EXPECT_GT(layout.extent.x, 300 * 0.97f);  // as large as it can be, not merely smaller

    // Wrapped, it uses more lines at a larger size, all inside the box.
    text.wrap = true;
    node.size = {300, 200};
    const TextLayout& wrapped = text.Layout();
    EXPECT_TRUE(wrapped.fits);
    EXPECT_GT(wrapped.lines, 1);
    EXPECT_GT(wrapped.fontSize, layout.fontSize);
    EXPECT_LE(wrapped.extent.y, 200.5f);
    for (const auto& glyph : wrapped.glyphs) EXPECT_LT(glyph.pen.x, 300);

    // Never below the minimum: it overflows instead, and says so.
    text.wrap = false;
    node.size = {40, 40};
    text.minFontSize = 20;
    EXPECT_EQ(text.Layout().fontSize, 20);
    EXPECT_FALSE(text.Layout().fits);
    // Without shrinking the size stands.
    text.shrinkToFit = false;
    EXPECT_EQ(text.Layout().fontSize, 80);
}

TEST_F(TextFixture, AlignmentAndHardBreaks) {
    text.Set("ab\ncd");
    text.fontSize = 40;
    node.size = {400, 200};
    node.pivot = {0, 0};
    text.align = Text::Align::Left;
    const TextLayout& left = text.Layout();
    ASSERT_EQ(left.lines, 2);
    ASSERT_EQ(left.glyphs.size(), 4u);
    EXPECT_EQ(left.glyphs[0].pen.x, 0);
    EXPECT_EQ(left.glyphs[2].pen.x, 0);
    EXPECT_GT(left.glyphs[2].pen.y, left.glyphs[0].pen.y);
    float width = left.extent.x;
    text.align = Text::Align::Right;
    EXPECT_NEAR(text.Layout().glyphs[0].pen.x, 400 - width, 1);
}

TEST_F(TextFixture, MissingGlyphsFallBackAndOutlinesDrawUnderTheFill) {
    // DejaVu has no Chinese: the family draws a replacement character rather than an empty box.
    FontFamily fonts = store.Fonts("dejavu");
    char32_t codepoint = U'\u4E2D';
    fonts.Resolve(codepoint);
    EXPECT_EQ(codepoint, U'\uFFFD');

    text.Set("Hi<color=#ff0000>!</color>");
    text.fontSize = 60;
    text.outlineWidth = 4;
    text.outlineColor = {0.2f, 0.1f, 0, 1};
    node.size = {400, 100};
    DrawList list;
    text.Draw(list, {});
    // One glyph page: outline and fill in one command, the outlines first.
    ASSERT_EQ(list.Commands().size(), 1u);
    ASSERT_EQ(list.QuadCount(), 6u);
    uint32_t outline = Color{0.2f, 0.1f, 0, 1}.ToRgba8();
    const auto& v = list.Vertices();
    for (int q = 0; q < 3; ++q) EXPECT_EQ(v[static_cast<size_t>(q) * 4].rgba, outline);
    EXPECT_EQ(v[3 * 4].rgba, Color::White().ToRgba8());
    EXPECT_EQ(v[5 * 4].rgba, (Color{1, 0, 0, 1}.ToRgba8()));

    // Drawn again unchanged, the layout is reused and the geometry is the same.
    DrawList again;
    text.Draw(again, {});
    EXPECT_EQ(again.Vertices().size(), v.size());
    EXPECT_EQ(again.Vertices()[7].x, v[7].x);
}

// A font first drawn at a size queues what it will surely draw there next: digits and signs, and the
// characters it drew before. Warming makes them ahead, so a count that changes rasterises nothing new.
TEST_F(TextFixture, GlyphsAFontWillNeedAreRasterisedAhead) {
    GlyphCache& glyphs = store.glyphs;
    node.size = {400, 100};
    text.fontSize = 40;
    text.Set("Hi");
    DrawList list;
    text.Draw(list, {});
    size_t drawn = glyphs.GlyphCount();
    EXPECT_EQ(drawn, 2u);
    EXPECT_EQ(glyphs.Rasterised(), 2u);  // made on the frame they showed, and timed
    EXPECT_GT(glyphs.RasteriseMs(), 0);
    size_t queued = glyphs.Queued();
    EXPECT_GT(queued, 10u);
    EXPECT_EQ(glyphs.Warm(0), 0u);  // no time, nothing made
    EXPECT_EQ(glyphs.Warm(10'000), queued);
    EXPECT_EQ(glyphs.Queued(), 0u);
    size_t warmed = glyphs.GlyphCount();
    EXPECT_EQ(warmed, drawn + queued);
    EXPECT_EQ(glyphs.Rasterised(), warmed);

    text.Set("12:30 -5%");
    text.Draw(list, {});
    EXPECT_EQ(glyphs.GlyphCount(), warmed);
    EXPECT_EQ(glyphs.Rasterised(), warmed);  // found, not made again

    // At a new size the font's earlier letters come ahead too; the same size twice queues nothing more.
    text.fontSize = 20;
    text.Set("1");
    text.Draw(list, {});
    glyphs.Warm(10'000);
    size_t atTwenty = glyphs.GlyphCount();
    text.Set("Hi 30%");
    text.Draw(list, {});
    EXPECT_EQ(glyphs.GlyphCount(), atTwenty);
    EXPECT_EQ(glyphs.Queued(), 0u);

    // A big title keeps its text: nothing is queued at its size.
    text.fontSize = 200;
    node.size = {2000, 400};
    text.Draw(list, {});
    ASSERT_GT(text.Layout().fontSize, 96);
    EXPECT_EQ(glyphs.Queued(), 0u);
}

}  // namespace
}  // namespace cv

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/assets/asset_store.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "offscreen_window.h"
#include "test_atlas.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define CV_WITH_LSAN 1
#endif
#endif

namespace cv {
namespace {

// Mesa's OpenGL driver keeps a few hundred small allocations for good and unloads itself before the
// leak check can name it. What is allocated while this is alive is not leak-checked (still checked
// for every other memory error); our own code's leaks show in the tests that draw without OpenGL.
struct DriverLeaksIgnored {
#ifdef CV_WITH_LSAN
    DriverLeaksIgnored() { __lsan_disable(); }
    ~DriverLeaksIgnored() { __lsan_enable(); }
#endif
};

struct GreyOut : Component, DrawScope {
    void EnterScope(DrawState& state, const Node&) const override { state.grey = true; }
};

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const PixelImage& image, Vec2 canvas, const CanvasMapping& mapping) {
    Vec2 p = mapping.ToPixels(canvas);
    const uint8_t* px = image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    return {px[0], px[1], px[2]};
}

bool Near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Draws a nine-sliced panel with outlined, tagged text, a greyed sprite and a radial fill through real
// OpenGL with no display, and reads the pixels back.
TEST(Offscreen, DrawsImagesAndTextIntoPixels) {
    [[maybe_unused]] DriverLeaksIgnored ignored;
    World world;
    std::string noDisplay;
    std::unique_ptr<Window> window = test::OffscreenWindow(540, 960, noDisplay);
    if (!window) GTEST_SKIP() << noDisplay;
    AssetStore store(test::MakeAtlasFolder("offscreen"));
    store.LoadAtlas();
    const CanvasMapping& mapping = window->Mapping();
    ASSERT_EQ(mapping.canvasSize, (Vec2{1080, 1920}));
    store.pixelScale = mapping.scale;
    Renderer renderer(*window, store.textures);

    Node& canvas = world.Root().AddChild("canvas");
    canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
    canvas.size = mapping.canvasSize;
    Node& background = canvas.AddChild("background");
    background.anchorMin = {0, 0};
    background.anchorMax = {1, 1};
    background.Add<Image>().color = {0.16f, 0.36f, 0.55f, 1};

    Node& panel = canvas.AddChild("panel");
    panel.size = {800, 500};
    Image& panelImage = panel.Add<Image>();
    panelImage.SetSprite("kit/panel");
    panelImage.mode = Image::Mode::Sliced;

    Node& label = panel.AddChild("label");
    label.size = {700, 200};
    Text& text = label.Add<Text>();
    text.Set("Hello <color=#ffd040>World</color>");
    text.fontSize = 110;
    text.outlineWidth = 7;
    text.outlineColor = {0.29f, 0.16f, 0.07f, 1};

    Node& dot = canvas.AddChild("dot");
    dot.anchorMin = dot.anchorMax = {0.5f, 0};
    dot.position = {0, 1650};
    dot.size = {120, 120};
    dot.Add<Image>().SetSprite("icons/dot");
    dot.Add<GreyOut>();

    Node& timer = canvas.AddChild("timer");
    timer.anchorMin = timer.anchorMax = {0.5f, 0};
    timer.position = {0, 300};
    timer.size = {200, 200};
    Image& fill = timer.Add<Image>();
    fill.color = {1, 0.55f, 0.1f, 1};
    fill.mode = Image::Mode::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillAmount = 0.25f;

    FrameBuilder builder;
    builder.Build(world.Root());
    renderer.BeginFrame();
    renderer.Submit(builder.List());
    EXPECT_EQ(renderer.DrawCalls(), static_cast<int>(builder.List().Commands().size()));
    EXPECT_LE(renderer.DrawCalls(), 5);
    PixelImage frame = renderer.ReadPixels();
    ASSERT_EQ(frame.width, 540);
    auto shot = std::filesystem::temp_directory_path() / "cindervale-offscreen-scene.png";
    SavePng(shot.string(), frame);

    EXPECT_TRUE(Near(PixelAt(frame, {50, 50}, mapping), {41, 92, 140}));       // background
    EXPECT_TRUE(Near(PixelAt(frame, {200, 1150}, mapping), {250, 240, 210}));  // panel middle
    EXPECT_TRUE(Near(PixelAt(frame, {146, 960}, mapping), {220, 30, 30}));     // its frame
    Rgb grey = PixelAt(frame, {540, 1650}, mapping);
    EXPECT_TRUE(Near(grey, {128, 128, 128}, 8)) << grey.r << " " << grey.g << " " << grey.b;
    EXPECT_TRUE(Near(PixelAt(frame, {580, 260}, mapping), {255, 140, 26}));  // the first quarter of the timer
    EXPECT_TRUE(Near(PixelAt(frame, {500, 260}, mapping), {41, 92, 140}));   // not yet filled

    // The label: white fill, gold tagged word, dark outline, all inside its rectangle.
    int white = 0, gold = 0, outline = 0;
    for (float y = 860; y < 1060; y += 2) {
        for (float x = 190; x < 890; x += 2) {
            Rgb p = PixelAt(frame, {x, y}, mapping);
            white += Near(p, {255, 255, 255}, 12);
            gold += Near(p, {255, 208, 64}, 16);
            outline += Near(p, {74, 41, 18}, 16);
        }
    }
    EXPECT_GT(white, 200);
    EXPECT_GT(gold, 200);
    EXPECT_GT(outline, 200);
    EXPECT_TRUE(Near(PixelAt(frame, {200, 870}, mapping), {250, 240, 210}));  // no glyph at the label's corner
}

// In play a page decodes behind the frames: it draws as nothing until its decode is done, then goes up a
// strip a frame, however many commands draw from it, and all of its sprites show together once it is
// whole; no frame read the PNG. A picture decodes it at once; a page that cannot be read draws as nothing
// either way, and the game goes on.
TEST(Offscreen, APageDecodesBehindTheFramesInPlayAndAtOnceForAPicture) {
    [[maybe_unused]] DriverLeaksIgnored ignored;
    World world;
    std::string noDisplay;
    std::unique_ptr<Window> window = test::OffscreenWindow(540, 960, noDisplay);
    if (!window) GTEST_SKIP() << noDisplay;
    AssetStore store(test::MakeAtlasFolder("offscreen-behind"));
    store.LoadAtlas();
    const CanvasMapping& mapping = window->Mapping();
    auto add = [&](const char* name, Vec2 at, Vec2 size) -> Image& {
        Node& node = world.Root().AddChild(name);
        node.anchorMin = node.anchorMax = {0, 0};
        node.position = at;
        node.size = size;
        return node.Add<Image>();
    };
    // The page's dot and panel, with a plain square over both between them: two commands of the page.
    add("dot", {540, 960}, {200, 200}).SetSprite("icons/dot");
    add("square", {640, 1100}, {100, 500}).color = {0.1f, 0.2f, 0.9f, 1};
    Image& panel = add("panel", {540, 1400}, {400, 400});
    panel.SetSprite("kit/panel");
    panel.mode = Image::Mode::Sliced;
    FrameBuilder builder;
    builder.Build(world.Root());
    TextureId page = builder.List().Commands().front().texture;
    ASSERT_EQ(builder.List().Commands().back().texture, page);
    ASSERT_GE(builder.List().Commands().size(), 3u);

    const Rgb clear = {26, 15, 9}, green = {20, 200, 40}, red = {220, 30, 30}, cream = {250, 240, 210};
    struct Seen {
        Rgb dot, top, middle, bottom;
    };
    auto drawn = [&](Renderer& renderer) {
        renderer.BeginFrame();
        renderer.Submit(builder.List());
        PixelImage frame = renderer.ReadPixels();
        return Seen{PixelAt(frame, {540, 860}, mapping), PixelAt(frame, {540, 1205}, mapping),
                    PixelAt(frame, {540, 1400}, mapping), PixelAt(frame, {540, 1595}, mapping)};
    };
    auto nothing = [&](const Seen& seen) {
        return Near(seen.dot, clear, 3) && Near(seen.top, clear, 3) && Near(seen.middle, clear, 3);
    };
    auto whole = [&](const Seen& seen) {
        return Near(seen.dot, green) && Near(seen.top, red) && Near(seen.middle, cream) && Near(seen.bottom, red);
    };
    // Releases the page and has it decoded ahead, so that the next frame takes it.
    auto decodedAhead = [&](Renderer& renderer) {
        store.textures.NextFrame();
        store.CollectUnused(0);
        renderer.BeginFrame();  // where the release reaches the renderer
        renderer.Pages().Prefetch(page);
        for (int i = 0; i < 400 && !renderer.Pages().Ready(page); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return renderer.Pages().Ready(page);
    };

    {
        Renderer renderer(*window, store.textures);
        renderer.decodeBehind = true;
        EXPECT_TRUE(nothing(drawn(renderer)));
        EXPECT_FALSE(store.textures.Get(page).loaded);  // the frame did not decode it
        int frames = 0;
        for (; frames < 400 && !whole(drawn(renderer)); ++frames)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_LT(frames, 400);
        EXPECT_TRUE(whole(drawn(renderer)));  // uploaded once, and kept

        // Four strips of the page's 64 rows, the panel's across two of them.
        renderer.uploadRows = 16;
        ASSERT_TRUE(decodedAhead(renderer));
        for (int strip = 1; strip < 4; ++strip) EXPECT_TRUE(nothing(drawn(renderer))) << strip;
        EXPECT_TRUE(whole(drawn(renderer)));

        // Released while it goes up, it is decoded again and goes up from the start.
        ASSERT_TRUE(decodedAhead(renderer));
        EXPECT_TRUE(nothing(drawn(renderer)));  // the first strip
        ASSERT_TRUE(decodedAhead(renderer));
        for (int strip = 1; strip < 4; ++strip) EXPECT_TRUE(nothing(drawn(renderer))) << strip;
        EXPECT_TRUE(whole(drawn(renderer)));

        // Decoded at another reduction than the store's by the time it is drawn, it is asked for again at
        // the store's rather than decoded on the frame.
        ASSERT_TRUE(decodedAhead(renderer));
        store.textures.SetReduction(2);
        EXPECT_TRUE(nothing(drawn(renderer)));
        frames = 0;
        for (; frames < 400 && !whole(drawn(renderer)); ++frames)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_LT(frames, 400);
        store.textures.SetReduction(1);

        // A picture taken while a page goes up has the rest of it at once.
        ASSERT_TRUE(decodedAhead(renderer));
        EXPECT_TRUE(nothing(drawn(renderer)));  // the first strip
        renderer.decodeBehind = false;
        EXPECT_TRUE(whole(drawn(renderer)));
    }
    {
        store.textures.NextFrame();
        store.CollectUnused(0);
        Renderer renderer(*window, store.textures);
        EXPECT_TRUE(whole(drawn(renderer)));  // off: on the spot
    }
    {
        store.textures.NextFrame();
        store.CollectUnused(0);
        std::filesystem::remove(std::filesystem::path(store.Folder()) / "atlas_0.png");
        Renderer renderer(*window, store.textures);
        renderer.decodeBehind = true;
        for (int frame = 0; frame < 200 && store.textures.Valid(page); ++frame) {
            EXPECT_TRUE(nothing(drawn(renderer)));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(store.textures.Valid(page));
    }
}

// A window wider than 3:4 gets wooden bars; additive and multiply blending work on premultiplied colour.
TEST(Offscreen, SideBarsAndBlendModes) {
    [[maybe_unused]] DriverLeaksIgnored ignored;
    World world;
    std::string noDisplay;
    std::unique_ptr<Window> window = test::OffscreenWindow(640, 480, noDisplay);
    if (!window) GTEST_SKIP() << noDisplay;
    const CanvasMapping& mapping = window->Mapping();
    ASSERT_TRUE(mapping.SideBars());
    ASSERT_EQ(mapping.canvasSize, (Vec2{1440, 1920}));
    TextureStore textures;
    Renderer renderer(*window, textures);

    DrawList list;
    auto quad = [&](Rect r, Color c, BlendMode blend) {
        Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        list.AddQuad({}, corners, {0, 0, 1, 1}, c, blend);
    };
    // Wider than the canvas: what lies outside it is cut off at the bars.
    quad({-400, 0, 2240, 1920}, {0.4f, 0.4f, 0.4f, 1}, BlendMode::Normal);
    quad({0, 0, 400, 400}, {0.2f, 0.0f, 0.4f, 1}, BlendMode::Additive);
    quad({400, 0, 400, 400}, {0.5f, 1.0f, 0.25f, 1}, BlendMode::Multiply);
    quad({800, 0, 400, 400}, {1.0f, 0.0f, 0.0f, 0.5f}, BlendMode::Normal);
    renderer.BeginFrame();
    renderer.Submit(list);
    EXPECT_EQ(renderer.DrawCalls(), 4);  // one for each change of blend mode
    PixelImage frame = renderer.ReadPixels();

    auto at = [&](int x, int y) {
        const uint8_t* p = frame.At(x, y);
        return Rgb{p[0], p[1], p[2]};
    };
    Rgb bar = {static_cast<int>(renderer.barColor.r * 255 + 0.5f), static_cast<int>(renderer.barColor.g * 255 + 0.5f),
               static_cast<int>(renderer.barColor.b * 255 + 0.5f)};
    EXPECT_TRUE(Near(at(5, 240), bar, 2));
    EXPECT_TRUE(Near(at(634, 240), bar, 2));
    EXPECT_TRUE(Near(PixelAt(frame, {700, 1000}, mapping), {102, 102, 102}, 2));
    EXPECT_TRUE(Near(PixelAt(frame, {200, 200}, mapping), {153, 102, 204}, 2));  // added
    EXPECT_TRUE(Near(PixelAt(frame, {600, 200}, mapping), {51, 102, 26}, 2));    // multiplied
    EXPECT_TRUE(Near(PixelAt(frame, {1000, 200}, mapping), {178, 51, 51}, 2));   // half red over grey
}

// Merging commands across pages changes no pixel: cards of sprites with labels between them, some
// overlapping their neighbours, drawn with and without merging.
TEST(Offscreen, MergedCommandsDrawTheSamePicture) {
    [[maybe_unused]] DriverLeaksIgnored ignored;
    World world;
    std::string noDisplay;
    std::unique_ptr<Window> window = test::OffscreenWindow(270, 480, noDisplay);
    if (!window) GTEST_SKIP() << noDisplay;
    AssetStore store(test::MakeAtlasFolder("merged"));
    store.LoadAtlas();
    store.pixelScale = window->Mapping().scale;
    Renderer renderer(*window, store.textures);
    Node& canvas = world.Root().AddChild("canvas");
    canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
    canvas.size = window->Mapping().canvasSize;
    for (int c = 0; c < 12; ++c) {
        Node& card = canvas.AddChild();
        card.anchorMin = card.anchorMax = card.pivot = {0, 0};
        card.position = {static_cast<float>(c % 3) * 330 + 30, static_cast<float>(c / 3) * 450 + 40};
        card.size = {300, 400};
        Image& panel = card.Add<Image>();
        panel.SetSprite("kit/panel");
        panel.mode = Image::Mode::Sliced;
        Node& label = card.AddChild();
        label.size = {280, 120};
        Text& text = label.Add<Text>();
        text.Set(std::to_string(c * 137));
        text.fontSize = 90;
        text.outlineWidth = 6;
        text.outlineColor = {0.29f, 0.16f, 0.07f, 1};
        // Every other card's dot spills onto its neighbour's label, drawn earlier or later.
        Node& dot = card.AddChild();
        dot.size = {120, 120};
        dot.position = {c % 2 ? 200.f : 0.f, 60};
        dot.Add<Image>().SetSprite("icons/dot");
    }
    FrameBuilder builder;
    auto draw = [&](bool merge) {
        builder.mergeBatches = merge;
        builder.Build(world.Root());
        renderer.BeginFrame();
        renderer.Submit(builder.List());
        return std::pair{renderer.ReadPixels(), renderer.DrawCalls()};
    };
    auto [treeOrder, treeCalls] = draw(false);
    auto [merged, mergedCalls] = draw(true);
    EXPECT_LT(mergedCalls, treeCalls);
    ASSERT_EQ(merged.rgba.size(), treeOrder.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < merged.rgba.size(); ++i) differing += merged.rgba[i] != treeOrder.rgba[i];
    EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace cv

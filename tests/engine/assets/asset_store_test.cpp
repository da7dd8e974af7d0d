/*
 * Checks how sprite pages described by a manifest are read, looked up, reported when wrong, and
 * released when idle. Each test that loads an atlas first has a helper write a small folder to
 * disk, then loads its manifest into a store, which hands out sprite frames that refer to a
 * texture by id. Pixels come later, on request, and the texture side counts frames to tell which
 * pages have gone unused. Errors are compared as text, because naming the file or layout line at
 * fault is part of what is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../render/test_atlas.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace cv {
namespace {

// A call that does not throw gives "no error", so a missing exception fails the comparison with
// readable text.
std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(AssetStore, ReadsTheAtlasManifest) {
    AssetStore store(test::MakeAtlasFolder("atlas-read"));
    store.LoadAtlas();
    ASSERT_EQ(store.SpriteCount(), 2u);
    const SpriteFrame& panel = store.Sprite("kit/panel");
    // The page is 64 pixels wide and the frame covers half of it, so 32 page pixels at a scale of
    // 2 make 64 units.
    EXPECT_EQ(panel.size, (Vec2{64, 64}));  // w * scale
    EXPECT_EQ(panel.uv, (Rect{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(panel.border[0], 16);  // page pixels * scale
    EXPECT_TRUE(panel.Sliced());
    const SpriteFrame& dot = store.Sprite("icons/dot");
    EXPECT_EQ(dot.uv, (Rect{0.5f, 0, 0.25f, 0.25f}));
    EXPECT_EQ(dot.pivot, (Vec2{0.5f, 1}));
    EXPECT_FALSE(dot.Sliced());
    EXPECT_EQ(dot.texture, panel.texture);
    // Nothing is loaded until something draws.
    EXPECT_FALSE(store.textures.Get(panel.texture).loaded);
}

TEST(AssetStore, MissingAndDamagedInputIsNamed) {
    World world;
    std::string folder = test::MakeAtlasFolder("atlas-bad");
    AssetStore store(folder);
    store.LoadAtlas();
    // The second argument says who is asking and becomes the prefix of the message.
    EXPECT_EQ(ErrorOf([&] { store.Sprite("icons/nope", "layouts/home.xml:12"); }),
              "layouts/home.xml:12: no sprite 'icons/nope' in the atlas");
    // An image asks with its node's layout line.
    Node& node = world.Root().AddChild();
    node.source = "layouts/shop.xml:7";
    Image& image = node.Add<Image>();
    EXPECT_EQ(ErrorOf([&] { image.SetSprite("kit/gone"); }), "layouts/shop.xml:7: no sprite 'kit/gone' in the atlas");
    image.SetSprite("icons/dot");
    // Compares pointers: the image refers to the store's own frame, not to a copy.
    EXPECT_EQ(image.sprite, store.TrySprite("icons/dot"));

    struct Case {
        const char* manifest;
        const char* says;
    };
    // The rectangle case fails because a width of 99 exceeds the 64-pixel page, and the page case
    // because index 3 is asked of a list with one entry.
    const Case cases[] = {
        {R"({"pages": ["atlas_0.png"], "sprites": {)", "damaged atlas manifest"},
        {R"({"pages": ["missing.png"], "sprites": {}})", "missing.png is missing or not a PNG"},
        {R"({"pages": ["atlas_0.png"], "sprites": {"big": {"page": 0, "x": 0, "y": 0, "w": 99, "h": 8}}})",
         "sprite 'big': its rectangle lies outside its page"},
        {R"({"pages": ["atlas_0.png"], "sprites": {"p": {"page": 3, "x": 0, "y": 0, "w": 9, "h": 8}}})",
         "sprite 'p': no such page"},
        {R"({"sprites": {}})", "needs \"pages\" and \"sprites\""},
    };
    for (const Case& c : cases) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadAtlas reads it. Each case overwrites the last.
        std::ofstream(std::filesystem::path(folder) / "broken.json") << c.manifest;
        std::string error = ErrorOf([&] { store.LoadAtlas("broken.json"); });
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
    }
    EXPECT_EQ(store.SpriteCount(), 2u);  // what was loaded stays
}

TEST(AssetStore, GreyCopiesAndCollectingUnusedPages) {
    AssetStore store(test::MakeAtlasFolder("atlas-gc"));
    store.LoadAtlas();
    TextureId page = store.Sprite("kit/panel").texture;
    TextureId grey = store.textures.GreyOf(page);
    EXPECT_NE(grey, page);
    EXPECT_EQ(store.textures.GreyOf(page), grey);  // made once
    const PixelImage& pixels = store.textures.Load(grey);
    // Grey means equal red, green and blue; alpha must stay opaque.
    const uint8_t* red = pixels.At(0, 0);  // the red frame, greyed
    EXPECT_EQ(red[0], red[1]);
    EXPECT_EQ(red[1], red[2]);
    EXPECT_EQ(red[3], 255);

    // Drawn at frame 1, then idle: released after the idle time, and loadable again.
    store.textures.MarkUsed(page);
    store.textures.MarkUsed(grey);
    for (int i = 0; i < 5; ++i) store.textures.NextFrame();
    // Only 5 frames idle, short of the 10 asked for, so nothing is released.
    EXPECT_EQ(store.CollectUnused(10), 0u);
    for (int i = 0; i < 10; ++i) store.textures.NextFrame();
    store.textures.MarkUsed(grey);  // still in use
    // The page has now been idle for 15 frames, while the grey copy was marked a moment ago and
    // stays.
    EXPECT_EQ(store.CollectUnused(10), 1u);
    EXPECT_FALSE(store.textures.Get(page).resident);
    EXPECT_TRUE(store.textures.Get(grey).resident);
    EXPECT_EQ(store.textures.Released().size(), 1u);
    EXPECT_EQ(store.textures.Load(page).width, 64);
}

TEST(AssetStore, FindsItsFolder) {
    EXPECT_EQ(AssetStore::Locate("/some/setting"), "/some/setting");
    // The last argument replaces a value that may already be set. The environment belongs to the
    // whole process, so the variable is removed again before the next check and for later tests.
    setenv("CINDERVALE_ASSETS", "/from/env", 1);
    EXPECT_EQ(AssetStore::Locate(), "/from/env");
    unsetenv("CINDERVALE_ASSETS");
    EXPECT_NE(AssetStore::Locate(), "/from/env");
}

}  // namespace
}  // namespace cv

#include "engine/render/texture_store.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace cv {
namespace {

// A page of four premultiplied colours in 2 x 2 blocks, 5 x 3 so that the odd edge is covered too.
PixelImage Page() {
    PixelImage page(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            uint8_t* p = page.At(x, y);
            p[0] = x < 2 ? 200 : 0;
            p[1] = y < 2 ? 100 : 0;
            p[2] = static_cast<uint8_t>(x * 10);
            p[3] = 255;
        }
    return page;
}

TEST(PixelImageHalved, MeansEachTwoByTwoAndRoundsOddSizesUp) {
    PixelImage half = Page().Halved();
    ASSERT_EQ(half.width, 3);
    ASSERT_EQ(half.height, 2);
    EXPECT_EQ(half.At(0, 0)[0], 200);  // the red block whole
    EXPECT_EQ(half.At(0, 0)[2], 5);    // 0, 10, 0, 10: mean 5
    EXPECT_EQ(half.At(1, 1)[1], 0);    // the last row, repeated for the missing one
    EXPECT_EQ(half.At(2, 0)[2], 40);   // the last column, repeated
    EXPECT_EQ(half.At(2, 1)[3], 255);
}

TEST(TextureStoreReduction, PagesLoadHalvedAndAChangeReleasesThem) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / "cv-texture-store-reduction.png";
    SavePng(file.string(), Page());
    TextureStore store;
    TextureId page = store.AddFile(file.string());
    PixelImage made(4, 4);
    TextureId inMemory = store.Add(made);

    EXPECT_EQ(store.Load(page).width, 5);
    store.MarkUsed(page);
    store.SetReduction(2);
    // The loaded page goes (its GPU copy with it) and comes back halved; what was made in memory stays.
    ASSERT_EQ(store.Released().size(), 1u);
    EXPECT_EQ(store.Released()[0].value, page.value);
    EXPECT_FALSE(store.Get(page).loaded);
    EXPECT_TRUE(store.Get(inMemory).loaded);
    EXPECT_EQ(store.Load(page).width, 3);
    EXPECT_EQ(store.Load(page).height, 2);
    // The same reduction again changes nothing; back to full size releases it once more.
    store.Released().clear();
    store.SetReduction(2);
    EXPECT_TRUE(store.Released().empty());
    store.SetReduction(1);
    EXPECT_EQ(store.Load(page).width, 5);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace cv

#include "engine/render/page_prefetcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace cv {
namespace {

PixelImage Page() {
    PixelImage page(6, 4);
    for (size_t i = 0; i < page.rgba.size(); ++i) page.rgba[i] = static_cast<uint8_t>(i * 7);
    return page;
}

class PagePrefetcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("cv-prefetch-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        SavePng((folder / "atlas_0.png").string(), Page());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void WaitReady(PagePrefetcher& pages, TextureId id) {
        for (int i = 0; i < 400 && !pages.Ready(id); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::filesystem::path folder;
};

TEST_F(PagePrefetcherTest, DecodesAGroupAheadAtTheStoresReductionForItsFirstDraw) {
    TextureStore store;
    store.SetReduction(2);
    TextureId page = store.AddFile((folder / "atlas_0.png").string());
    TextureId missing = store.AddFile((folder / "atlas_1.png").string());
    std::ofstream(folder / "atlas.json") << R"({"pages": ["atlas_0.png", "atlas_1.png"],
        "groups": {"home": [0, 1]}, "sprites": {}})";
    PagePrefetcher pages(store);
    pages.ReadGroups((folder / "atlas.json").string());

    EXPECT_FALSE(pages.Take(page));  // nothing asked, nothing to take
    pages.Prefetch("level");         // no such group: nothing
    pages.Prefetch("home");
    pages.Prefetch(page);  // asked twice, decoded once
    WaitReady(pages, page);
    std::optional<PixelImage> taken = pages.Take(page);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->width, 3);
    EXPECT_EQ(taken->rgba, Page().Halved().rgba);
    EXPECT_FALSE(pages.Take(page));  // taken once
    // A page that cannot be read fails as a read on the spot does.
    WaitReady(pages, missing);
    EXPECT_THROW(pages.Take(missing), std::runtime_error);

    // A grey copy decodes from its page's file, greyed as the store greys it, and leaves the page as it was.
    TextureId grey = store.GreyOf(page);
    pages.Prefetch(grey);
    WaitReady(pages, grey);
    std::optional<PixelImage> greyed = pages.Take(grey);
    ASSERT_TRUE(greyed);
    EXPECT_FALSE(store.Get(page).loaded);
    EXPECT_EQ(greyed->rgba, store.Load(grey).rgba);

    // Decoded at another reduction, a page is decoded again by whoever draws it.
    pages.Prefetch(page);
    WaitReady(pages, page);
    store.SetReduction(1);
    EXPECT_FALSE(pages.Take(page));
}

TEST_F(PagePrefetcherTest, ForgetsAPageReleasedOrLeftUndrawnAndIsOffWhenDisabled) {
    TextureStore store;
    TextureId page = store.AddFile((folder / "atlas_0.png").string());
    PagePrefetcher pages(store);
    pages.Prefetch(page);
    pages.Forget(page);
    EXPECT_FALSE(pages.Ready(page));
    EXPECT_FALSE(pages.Take(page));

    pages.Prefetch(page);
    WaitReady(pages, page);
    EXPECT_TRUE(pages.Ready(page));
    for (int i = 0; i < 5; ++i) store.NextFrame();
    EXPECT_EQ(pages.DropStale(10), 0u);
    EXPECT_EQ(pages.DropStale(2), 1u);
    EXPECT_FALSE(pages.Ready(page));

    // A page drawn already is not decoded again; nor is anything while prefetching is off.
    store.MarkUsed(page);
    pages.Prefetch(page);
    EXPECT_FALSE(pages.Take(page));
    store.Release(page);
    pages.enabled = false;
    pages.Prefetch(page);
    EXPECT_FALSE(pages.Take(page));

    std::ofstream(folder / "atlas.json") << R"({"pages": ["atlas_0.png"], "groups": {"home": [3]}, "sprites": {}})";
    EXPECT_THROW(pages.ReadGroups((folder / "atlas.json").string()), std::runtime_error);
}

}  // namespace
}  // namespace cv

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../../engine/render/offscreen_window.h"
#include "board_fixture.h"
#include "engine/anim/rig_graphic.h"
#include "engine/assets/asset_store.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/image.h"

namespace cv::test {
namespace {

// Pictures of the shipped layouts, for looking at them beside the game's reference art: set
// CINDERVALE_BOARD_SHOTS to a folder (and CINDERVALE_ASSETS to the baked assets) and run this test.
// CINDERVALE_BOARD_LAYOUT picks one layout; each gives a picture as built, one settled, and a strip
// of frames as its first screw is picked up and moved into a free hole.
TEST(BoardView, PicturesOfTheShippedLayouts) {
    const char* folder = std::getenv("CINDERVALE_BOARD_SHOTS");
    if (!folder) GTEST_SKIP() << "CINDERVALE_BOARD_SHOTS is not set";
    std::filesystem::create_directories(folder);
    std::string noDisplay;
    std::unique_ptr<Window> window = OffscreenWindow(540, 960, noDisplay);
    if (!window) GTEST_SKIP() << noDisplay;
    std::string levels = std::string(CINDERVALE_SOURCE_DATA) + "/levels";
    const char* only = std::getenv("CINDERVALE_BOARD_LAYOUT");
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        std::string name = entry.path().stem().string();
        if (!entry.is_regular_file() || !name.starts_with("Level_")) continue;
        if (only && name != only) continue;
        auto layout = LoadLevelData(levels, name);
        ASSERT_TRUE(layout) << name;

        World world;
        AssetStore store(AssetStore::Locate());
        store.Attach(world);
        store.LoadAtlas();
        store.pixelScale = window->Mapping().scale;
        Renderer renderer(*window, store.textures);
        RigGraphic::SetDefaultLookup(world, [&store](std::string_view sprite) { return store.TrySprite(sprite); });
        RigLibrary::Of(world).SetFolder(CINDERVALE_SOURCE_DATA);
        BoardCatalogues catalogues = BoardCatalogues::Load(std::string(CINDERVALE_SOURCE_DATA) + "/board");

        Node& canvas = world.Root();
        canvas.pivot = {0, 0};
        canvas.size = window->CanvasSize();
        Node& backdrop = canvas.AddChild("backdrop");
        backdrop.anchorMin = {0, 0};
        backdrop.anchorMax = {1, 1};
        // Under the board, whose world draws beneath every canvas.
        backdrop.sortingLayer = -2;
        backdrop.Add<Image>().color = {0.2f, 0.45f, 0.5f, 1};
        BoardStage stage = BoardStage::Create(canvas);
        stage.level->catalogues = &catalogues;
        stage.level->SetLevelData(*layout);
        stage.holder->Initialize();

        auto shoot = [&](const std::string& file) {
            FrameBuilder builder;
            builder.Build(world.Root());
            renderer.BeginFrame();
            renderer.Submit(builder.List());
            SavePng((std::filesystem::path(folder) / file).string(), renderer.ReadPixels());
            RecordProperty(file, renderer.DrawCalls());
        };
        world.Step(kStep);
        shoot(name + "_built.png");
        for (int i = 0; i < 90; ++i) world.Step(kStep);
        shoot(name + "_settled.png");
        // The first screw picked up and moved into the first free board hole, the way a player would.
        Hole* free = nullptr;
        for (const Ref<Hole>& hole : stage.level->allHoles)
            if (hole && hole->onBackground && !hole->isBusy && !free) {
                bool taken = false;
                for (const Ref<Screw>& screw : stage.level->screws)
                    taken = taken || (screw->XYPosition() - hole->XYPosition()).Length() < 0.05f;
                if (!taken) free = hole.Get();
            }
        if (!stage.level->screws.empty() && free) {
            stage.input->Press(stage.level->screws[0]->XYPosition());
            for (int i = 0; i < 18; ++i) world.Step(kStep);
            shoot(name + "_lifted.png");
            stage.input->Press(free->XYPosition());
            for (int frame = 0; frame < 8; ++frame) {
                for (int i = 0; i < 5; ++i) world.Step(kStep);
                shoot(name + "_strip_" + std::to_string(frame) + ".png");
            }
        }
    }
}

}  // namespace
}  // namespace cv::test

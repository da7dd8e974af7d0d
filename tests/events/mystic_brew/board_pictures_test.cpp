#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/assets/asset_store.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "events/mystic_brew/brew_mini_game_data.h"
#include "events/mystic_brew/brew_ui.h"
#include "events/mystic_brew/mystic_brew_ui.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

// Pictures of the board and of the bottle's clips, for judging them by eye: set CINDERVALE_BREW_SHOTS
// to a folder (and CINDERVALE_ASSETS to the baked assets) and run this test. Each clip gives a strip of
// consecutive frames.
struct BrewPictures : SteppedRun {
    std::unique_ptr<Window> window;
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<Renderer> renderer;
    std::filesystem::path folder;

    // The sprite lookup is the process's: it must not outlive this test's store.
    ~BrewPictures() override { Layouts::SetSpriteLookup({}); }

    bool Open() {
        const char* where = std::getenv("CINDERVALE_BREW_SHOTS");
        if (!where) return false;
        folder = where;
        std::filesystem::create_directories(folder);
        Window::Options options;
        options.offscreen = true;
        options.width = 540;
        options.height = 960;
        window = std::make_unique<Window>(options);
        assets = std::make_unique<AssetStore>(AssetStore::Locate());
        assets->Attach(*world);
        assets->LoadAtlas();
        assets->pixelScale = window->Mapping().scale;
        renderer = std::make_unique<Renderer>(*window, assets->textures);
        AssetStore* store = assets.get();
        RigGraphic::SetDefaultLookup(*world, [store](std::string_view sprite) { return store->TrySprite(sprite); });
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Layouts::SetSpriteLookup([store](std::string_view sprite) { return store->TrySprite(sprite); });
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        Node& canvas = world->Root();
        canvas.pivot = {0, 0};
        canvas.size = window->CanvasSize();
        auto& back = canvas.Add<Image>();
        back.color = {0.23f, 0.1f, 0.37f, 1};
        return true;
    }
    void Shoot(const std::string& file) {
        FrameBuilder builder;
        builder.Build(world->Root());
        renderer->BeginFrame();
        renderer->Submit(builder.List());
        SavePng((folder / file).string(), renderer->ReadPixels());
    }
};

TEST_F(BrewPictures, TheBoardAndTheBottlesClips) {
    try {
        if (!Open()) GTEST_SKIP() << "CINDERVALE_BREW_SHOTS is not set";
    } catch (const NoDisplay& e) {
        GTEST_SKIP() << e.what();
    }
    // A board in a game area as the window gives it, on a seven-slot stage with one row tried.
    Node& area = world->Root().AddChild("area");
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.size = {0, -820};
    area.position = {0, 360};
    std::vector<int32_t> formula{3, 7, 1, 6, 2, 5, 4};
    std::vector<int32_t> shelf{1, 2, 3, 4, 5, 6, 7};
    BrewMiniGameData record{12, 14};
    store->SetString("PlayingBrewData", "[[3,1,7,6,5,2,4]]");
    MysticBrewUI& board = MysticBrewUI::Make(area);
    board.OnCreatNewGame(formula, shelf, record, {}, {}, {});
    Frames(90);
    Shoot("board_restored.png");
    for (int id : {2, 1}) {
        for (const Ref<BrewUI>& ref : board.currentBrew)
            if (ref.TryGet() && ref->ID() == id && ref->CanMove) {
                ref->OnClick();
                break;
            }
        Frames(12);
    }
    Shoot("board_flying.png");
    Frames(60);
    Shoot("board_placed.png");
    // The row filled, then its reveal a quarter second at a time, and the next row.
    for (int id : {5, 7}) {
        for (const Ref<BrewUI>& ref : board.currentBrew)
            if (ref.TryGet() && ref->ID() == id && ref->CanMove) {
                ref->OnClick();
                break;
            }
        Frames(36);
    }
    Frames(30);
    for (int i = 0; i < 6; ++i) {
        Shoot("board_reveal_" + std::to_string(i) + ".png");
        Frames(15);
    }
    Frames(60);
    Shoot("board_next_row.png");
    board.ShowMess("You already tried this order!");
    Frames(20);
    Shoot("board_message.png");

    // The first stage: three slots on the row, three bottles centred on the shelf.
    board.GetNode().Destroy();
    store->DeleteKey("PlayingBrewData");
    std::vector<int32_t> first{5, 3, 1};
    std::vector<int32_t> firstShelf{3, 1, 5};
    MysticBrewUI& small = MysticBrewUI::Make(area);
    small.OnCreatNewGame(first, firstShelf, record, {}, {}, {});
    Frames(60);
    Shoot("board_three.png");
    small.GetNode().SetActive(false);

    // Every skin, and a strip of each clip.
    Node& line = world->Root().AddChild("line");
    line.anchorMin = line.anchorMax = {0, 0.5f};
    line.position = {0, 300};
    std::vector<BrewUI*> bottles;
    for (int id = 0; id < 8; ++id) {
        BrewUI& bottle = BrewUI::Make(line);
        bottle.GetNode().position = {72.f + id * 133.f, 0};
        bottle.SetUp(nullptr, id);
        bottles.push_back(&bottle);
    }
    Frames(2);
    Shoot("bottle_skins.png");
    struct Clip {
        const char* name;
        int track;
        int frames;
    };
    for (Clip clip : {Clip{"idle", 0, 120}, Clip{"shake", 0, 30}, Clip{"fly", 0, 24}, Clip{"pour", 0, 48},
                      Clip{"pop", 1, 18}, Clip{"wrong", 1, 42}, Clip{"correct", 2, 48}}) {
        for (BrewUI* bottle : bottles) {
            bottle->SetSkin();
            bottle->preview->SetAnimation(clip.track, clip.name, clip.track == 0 && std::string(clip.name) == "idle");
        }
        int step = std::max(1, clip.frames / 6);
        for (int i = 0; i < 6; ++i) {
            Frames(step);
            Shoot(std::string("clip_") + clip.name + "_" + std::to_string(i) + ".png");
        }
    }
}

}  // namespace
}  // namespace cv::test

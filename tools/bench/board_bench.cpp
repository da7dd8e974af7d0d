// The board: a stage of 40 plates and 90 screws, loaded, then played by taking a screw out every few
// frames so that plates swing, knock and fall, in simulated time, drawn for real into an offscreen window.
#include <fmt/format.h>

#include <chrono>
#include <memory>

#include "bench.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/assets/asset_store.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/board_stage.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"

namespace cv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

constexpr int kPlates = 40;
constexpr int kThreeScrewPlates = 10;  // 30 plates on two screws and 10 on three: 90 screws
constexpr double kStep = 1.0 / 60;
constexpr int kWarmFrames = 60;
constexpr int kFramesPerRemoval = 8;
constexpr int kLoads = 5;

// Bars of five in two columns of twenty rows, each row on the next layer, so neighbours overlap and
// pass through each other while plates of one layer lie apart: the board as full as a late level.
LevelData BigBoard() {
    LevelData layout;
    for (int i = 0; i < kPlates; ++i) {
        float x = i % 2 == 0 ? -2.5f : 2.5f;
        int row = i / 2;
        float y = -7.6f + 0.8f * static_cast<float>(row);
        ShapeData plate;
        plate.type = ShapeType::I5;
        plate.layer = static_cast<PhysicalLayer>(7 + i % 13);
        plate.position = {x, y, 0};
        plate.scale = {1, 1, 1};
        plate.isUsingTexture = true;
        plate.objectColor = static_cast<ObjectColor>(7 + (i * 5) % 13);
        layout.shapeDatas.push_back(plate);
        std::vector<float> offsets = i < kThreeScrewPlates ? std::vector<float>{-2, 0, 2} : std::vector<float>{-2, 2};
        for (float dx : offsets) {
            ScrewData screw;
            screw.position = {x + dx, y};
            layout.screwDatas.push_back(screw);
        }
    }
    return layout;
}

struct Run {
    std::vector<double> own;  // World::Step and FrameBuilder::Build
    std::vector<double> loads;
    int maxDrawCalls = 0;
    size_t screws = 0;
};

Run Play(const Options& options, Window& window, bool draw) {
    Run run;
    std::string data = std::string(CV_SOURCE_DIR) + "/data";
    BoardCatalogues catalogues = BoardCatalogues::Load(data + "/board");
    LevelData layout = BigBoard();
    for (int load = 0; load < kLoads; ++load) {
        World world;
        AssetStore store(AssetStore::Locate());
        store.Attach(world);
        store.LoadAtlas();
        store.pixelScale = window.Mapping().scale;
        Renderer renderer(window, store.textures);
        RigGraphic::SetDefaultLookup(world, [&store](std::string_view sprite) { return store.TrySprite(sprite); });
        RigLibrary::Of(world).SetFolder(data);
        Node& canvas = world.Root();
        canvas.pivot = {0, 0};
        canvas.size = window.CanvasSize();
        canvas.AddChild("table").Add<Image>().color = {0.2f, 0.45f, 0.5f, 1};
        BoardStage stage = BoardStage::Create(canvas);
        stage.level->catalogues = &catalogues;

        auto t0 = Clock::now();
        stage.level->SetLevelData(layout);
        stage.holder->Initialize();
        run.loads.push_back(Ms(t0, Clock::now()));
        run.screws = stage.level->screws.size();
        // Only the last stage is played; the others measure the load.
        if (load + 1 < kLoads) continue;

        FrameBuilder builder;
        size_t removed = 0;
        for (int frame = 0; frame < kWarmFrames + options.frames; ++frame) {
            if (frame >= kWarmFrames && frame % kFramesPerRemoval == 0 && removed < stage.level->screws.size()) {
                if (Screw* screw = stage.level->screws[removed++].TryGet()) screw->OnBeRemoved();
            }
            auto a = Clock::now();
            world.Step(kStep);
            builder.Build(world.Root());
            auto b = Clock::now();
            if (frame >= kWarmFrames) run.own.push_back(Ms(a, b));
            if (draw) {
                renderer.BeginFrame();
                renderer.Submit(builder.List());
                renderer.Present();
                run.maxDrawCalls = std::max(run.maxDrawCalls, renderer.DrawCalls());
            }
        }
    }
    return run;
}

void RunBoard(const Options& options, Report& report) {
    Window::Options windowOptions;
    windowOptions.offscreen = true;
    windowOptions.vsync = false;
    windowOptions.width = 540;
    windowOptions.height = 960;
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(windowOptions);
    } catch (const NoDisplay& e) {
        report.Fail(e.what());
        return;
    }
    if (AssetStore::Locate().empty()) {
        report.Fail("no baked assets (build the release first)");
        return;
    }
    Run undrawn = Play(options, *window, false);
    Run drawn = Play(options, *window, true);
    report.Note(fmt::format("{} plates, {} screws; {} frames of {:.1f} ms simulated, a screw out every {} frames",
                            kPlates, undrawn.screws, options.frames, kStep * 1000, kFramesPerRemoval));
    // As in the frame bench, the game's own time is held against the run that does not rasterise.
    report.Add("game time p50", Percentile(undrawn.own, 50), "ms");
    report.Add("game time p99", Percentile(undrawn.own, 99), "ms", 2.0);
    report.Add("game time max", Percentile(undrawn.own, 100), "ms");
    report.Add("  p99, rasterised too", Percentile(drawn.own, 99), "ms");
    report.Add("draw calls", static_cast<double>(drawn.maxDrawCalls), "", 40.0);
    std::vector<double> loads = undrawn.loads;
    loads.insert(loads.end(), drawn.loads.begin(), drawn.loads.end());
    report.Add("stage load p50", Percentile(loads, 50), "ms");
    report.Add("stage load max", Percentile(loads, 100), "ms", 50.0);
}

CV_BENCH("board", "a stage of 40 plates and 90 screws: load, then screws out, plates swinging and falling", RunBoard);

}  // namespace
}  // namespace cv::bench

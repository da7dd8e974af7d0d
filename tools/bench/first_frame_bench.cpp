// The first frame: from launching a process to its first frame presented. Until the game's App exists
// this times the engine's own start path (window, asset store, fonts, one frame), and says so.
#include <fmt/format.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench.h"
#include "engine/assets/asset_store.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cv::bench {

namespace {

constexpr const char* kLaunchVariable = "CV_BENCH_LAUNCH_NS";

// CLOCK_MONOTONIC is one clock for every process, so parent and child can subtract each other's readings.
int64_t MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

// The launched program: start the engine, open the window, load the assets, draw one frame and print
// how long after launch it was presented.
int FirstFrameChild() {
    const char* launch = std::getenv(kLaunchVariable);
    if (!launch) {
        fmt::print(stderr, "--first-frame-child is started by the first-frame bench\n");
        return 2;
    }
    try {
        World world;
        Window::Options options;
        options.offscreen = true;
        options.width = 540;
        options.height = 960;
        Window window(options);
        AssetStore store(AssetStore::Locate());
        if (!store.Folder().empty()) store.LoadAtlas();
        store.pixelScale = window.Mapping().scale;
        Renderer renderer(window, store.textures);
        Node& canvas = world.Root().AddChild("canvas");
        canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
        canvas.size = window.Mapping().canvasSize;
        Node& title = canvas.AddChild("title");
        title.size = {900, 160};
        Text& text = title.Add<Text>();
        text.Set("Cindervale");
        text.fontSize = 110;
        text.outlineWidth = 6;
        text.outlineColor = {0.29f, 0.16f, 0.07f, 1};
        Node& panel = canvas.AddChild("panel");
        panel.size = {800, 500};
        panel.Add<Image>().color = {0.9f, 0.8f, 0.6f, 1};
        world.Step(1.0 / 60);
        FrameBuilder builder;
        builder.Build(world.Root());
        renderer.BeginFrame();
        renderer.Submit(builder.List());
        renderer.Present();
        double ms = static_cast<double>(MonotonicNs() - std::atoll(launch)) / 1e6;
        fmt::print("{:.3f} {} {}\n", ms, store.SpriteCount(), store.Folder().empty() ? "-" : store.Folder());
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}\n", e.what());
        return 1;
    }
    return 0;
}

namespace {

void RunFirstFrame(const Options& options, Report& report) {
    bool app = std::filesystem::exists(std::filesystem::path(CV_SOURCE_DIR) / "src/app/app.h");
    report.Note(app ? "the game's App exists but is not timed yet: timing the engine start path"
                    : "no App yet: timing the engine start path (window, assets, fonts, one frame)");
    std::vector<double> first, exit;
    std::string folder;
    size_t sprites = 0;
    for (int run = 0; run < options.runs; ++run) {
        int64_t start = MonotonicNs();
        setenv(kLaunchVariable, std::to_string(start).c_str(), 1);
        FILE* child = popen((Quoted(options.program) + " --first-frame-child").c_str(), "r");
        if (!child) {
            report.Fail("cannot start the program");
            return;
        }
        char line[4096] = {};
        bool read = std::fgets(line, sizeof line, child) != nullptr;
        int status = pclose(child);
        exit.push_back(static_cast<double>(MonotonicNs() - start) / 1e6);
        double ms = 0;
        char where[4000] = {};
        if (!read || status != 0 || std::sscanf(line, "%lf %zu %3999s", &ms, &sprites, where) != 3) {
            report.Fail(fmt::format("the launched program failed (status {})", WEXITSTATUS(status)));
            return;
        }
        folder = where;
        first.push_back(ms);
    }
    report.Note(folder == "-" ? "no asset folder found: fonts from the system, no atlas"
                              : fmt::format("assets: {} sprites", sprites));
    report.Add("first frame p50", Percentile(first, 50), "ms", 300.0);
    report.Add("first frame max", Percentile(first, 100), "ms", 300.0);
    report.Add("launch to exit p50", Percentile(exit, 50), "ms");
}

CV_BENCH("first_frame", "launch to the first frame presented", RunFirstFrame);

}  // namespace
}  // namespace cv::bench

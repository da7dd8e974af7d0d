// Minimised: the game in its own loop, its window hidden as a minimise hides it, and the CPU time it
// takes over some seconds, read from outside.
#include <SDL.h>
#include <fmt/format.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/app.h"
#include "bench.h"
#include "child.h"
#include "engine/assets/asset_store.h"
#include "engine/render/window.h"
#include "game_run.h"

namespace cv::bench {

namespace {
constexpr double kSeconds = 8;
}  // namespace

// The game offscreen in a fresh home, a second of frames, then its window hidden: the window reports it
// as a minimise does, the game pauses, and its own loop runs on until SIGTERM ends it properly.
int MinimisedChild() {
    TempHome home;
    AppOptions options;
    options.home = home.Path();
    options.offscreen = true;
    options.width = 540;
    options.height = 960;
    App app(std::move(options));
    for (int i = 0; i < 60 && app.Running(); ++i) app.Frame(1.0 / 60);
    SDL_HideWindow(app.GetWindow().Handle());
    app.Frame(1.0 / 60);
    if (!app.GetWindow().Minimised()) {
        fmt::print(stderr, "the hidden window was not taken as minimised\n");
        return 1;
    }
    fmt::print("hidden\n");
    std::fflush(stdout);
    app.Run();
    return app.Failure().empty() ? 0 : 1;
}

namespace {

void RunMinimised(const Options& options, Report& report) {
    if (AssetStore::Locate().empty()) {
        report.Fail("no baked assets (build the release first)");
        return;
    }
    // With no sound card the mixer would not run at all; SDL's dummy device runs it as a card would.
    bool ownAudio = std::getenv("SDL_AUDIODRIVER") == nullptr;
    if (ownAudio) setenv("SDL_AUDIODRIVER", "dummy", 1);
    Child child(options.program, {"--minimised-child"});
    if (ownAudio) unsetenv("SDL_AUDIODRIVER");
    auto line = child.ReadLine();
    if (!line || *line != "hidden") {
        child.Wait();
        report.Fail("the game did not minimise: " + child.LastError());
        return;
    }
    // The pause's own work (the save synced) is over after a moment.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    double cpu0 = CpuSeconds(child.Pid());
    auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
    double cpu1 = CpuSeconds(child.Pid());
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    kill(child.Pid(), SIGTERM);
    int status = child.Wait();
    if (cpu0 < 0 || cpu1 < 0) {
        report.Fail("cannot read the game's CPU time");
        return;
    }
    if (status != 0) {
        report.Fail(
            fmt::format("the game did not quit properly on SIGTERM (status {}): {}", status, child.LastError()));
        return;
    }
    report.Note(fmt::format("{:.0f} s with the window hidden, offscreen 540x960, sound on SDL's dummy device", wall));
    report.Add("CPU while minimised", (cpu1 - cpu0) / wall * 100, "% of a core", 1.0);
}

CV_BENCH("minimised", "CPU time of the game with its window minimised", RunMinimised);

}  // namespace
}  // namespace cv::bench

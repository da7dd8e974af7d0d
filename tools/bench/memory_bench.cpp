// Memory: the game's resident memory at Home and on a level, drawn for real, against a bare SDL window of
// the same size and renderer, each in a process of its own started by the bench in the same run.
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/app.h"
#include "app/drive/driver.h"
#include "bench.h"
#include "child.h"
#include "engine/assets/asset_store.h"
#include "game_run.h"

namespace cv::bench {

namespace {
constexpr int kWidth = 540, kHeight = 960;
}  // namespace

// A plain SDL window, offscreen, with the OpenGL renderer the game asks for, cleared and presented for a
// few frames and read back once, as the game's first frames are: its resident memory is the floor, and
// the time from its launch to its first present is the first frame's. Prints both (-1 for the time when
// no launch time was handed over).
int BareWindowChild() {
    const char* launch = std::getenv(kLaunchVariable);
    double firstMs = -1;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fmt::print(stderr, "{}\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        fmt::print(stderr, "{}\n", SDL_GetError());
        return 1;
    }
    for (int frame = 0; frame < 10; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 40, 24, 12, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0 && launch) firstMs = static_cast<double>(MonotonicNs() - std::atoll(launch)) / 1e6;
    }
    uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    fmt::print("{:.1f} {:.1f} {:.3f}\n", ResidentMb(), PeakResidentMb(), firstMs);
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// The game as a returning player at level 30 has it: Home, then a level, each drawn so that every
// texture it shows is uploaded. Prints the resident memory at Home, on the level, and the peak.
int MemoryChild() {
    TempHome home;
    std::ostringstream answers;
    drive::DriveOptions options;
    options.home = home.Path();
    options.width = kWidth;
    options.height = kHeight;
    double atHome = 0, onLevel = 0;
    {
        drive::Driver driver(options, answers);
        const char* toHome[] = {"set KeyUtils.GameCount 3",
                                R"(set KeyUtils.PlayerLevelData {"levelCurrent":30,"levelPassProgress":0})",
                                "start",
                                "dismiss",
                                "until #play 30",
                                "wait 3",
                                "dismiss"};
        Drive(driver, toHome);
        App& app = *driver.Playing();
        for (int i = 0; i < 60; ++i) {
            Drive(driver, "wait 0.05");
            (void)app.Shot();
        }
        atHome = ResidentMb();
        const char* toLevel[] = {"tap #play", "wait 3", "dismiss"};
        Drive(driver, toLevel);
        for (int i = 0; i < 60; ++i) {
            Drive(driver, "wait 0.05");
            (void)app.Shot();
        }
        onLevel = ResidentMb();
        Drive(driver, "quit");
    }
    fmt::print("{:.1f} {:.1f} {:.1f}\n", atHome, onLevel, PeakResidentMb());
    std::fflush(stdout);
    return 0;
}

namespace {

void RunMemory(const Options& options, Report& report) {
    if (AssetStore::Locate().empty()) {
        report.Fail("no baked assets (build the release first)");
        return;
    }
    ChildResult bare = RunChild(options.program, {"--bare-window-child"});
    ChildResult game = RunChild(options.program, {"--memory-child"});
    double bareRss = 0, barePeak = 0, home = 0, level = 0, peak = 0;
    if (bare.status != 0 || std::sscanf(bare.out.c_str(), "%lf %lf", &bareRss, &barePeak) != 2) {
        report.Fail("the bare window did not run: " + bare.lastError);
        return;
    }
    if (game.status != 0 || std::sscanf(game.out.c_str(), "%lf %lf %lf", &home, &level, &peak) != 3) {
        report.Fail("the game did not run: " + game.lastError);
        return;
    }
    report.Note(
        fmt::format("offscreen {}x{}, OpenGL renderer; the game at level 30, every frame drawn", kWidth, kHeight));
    report.Add("resident at Home", home, "MB", std::nullopt, bareRss);
    report.Add("resident on a level", level, "MB", std::nullopt, bareRss);
    report.Add("resident above the bare window", std::max(home, level) - bareRss, "MB", 120.0);
    // The highest reading of the run, loading and decoding included, for information.
    report.Add("peak resident", peak, "MB", std::nullopt, barePeak);
}

CV_BENCH("memory", "resident memory at Home and on a level, against a bare SDL window", RunMemory);

}  // namespace
}  // namespace cv::bench

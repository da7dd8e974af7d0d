// Home: the home screen as a player returning at level 30 sees it, idle and while the path is dragged,
// in simulated time with no drawing; then every window of the catalogue opened over it, one at a time.
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string_view>

#include "app/app.h"
#include "app/drive/driver.h"
#include "app/drive/script.h"
#include "bench.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "core/windows/popup.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

constexpr double kStep = 1.0 / 60;
// A window is made on the frame after it is asked for, then grows in over half a second: all of that is
// its opening.
constexpr int kWindowFrames = 36;

// The way a returning player reaches Home, as a play script says it.
constexpr const char* kToHome[] = {
    R"(set KeyUtils.GameCount 3)",
    R"(set KeyUtils.PlayerLevelData {"levelCurrent":30,"levelPassProgress":0})",
    "start",
    "dismiss",
    "until #play 30",
    "wait 3",
    "dismiss",
};

void Drive(drive::Driver& driver, const char* line) {
    if (auto command = drive::ParseLine(line, 0)) driver.Run(*command);
}

std::vector<Placement> CataloguePlacements() {
    std::vector<Placement> placements;
    std::ifstream in(std::string(CV_SOURCE_DIR) + "/data/windows.json");
    const auto catalogue = nlohmann::ordered_json::parse(in);
    for (const auto& [name, layout] : catalogue.items()) {
        Placement placement;
        if (ParsePlacement(name, placement)) placements.push_back(placement);
    }
    return placements;
}

std::vector<Popup*> Popups(World& world) {
    std::vector<Popup*> popups;
    world.Root().GetInChildren(popups, false);
    return popups;
}

// The same player on a day when every live event runs at once: the special list opens them all, and the
// party's dated window is moved onto the bench's date (the brew's default window already holds it).
constexpr const char* kToHomeWithEvents[] = {
    R"(set KeyUtils.GameCount 3)",
    R"(set KeyUtils.PlayerLevelData {"levelCurrent":30,"levelPassProgress":0})",
    R"(remote Event_Now_NEW "1,9,1,2,3,4,5,6,7,9")",
    R"(remote Event_ChristmasParty "1,3,14,3,5,14")",
    "start",
    "dismiss",
    "until #play 30",
    "wait 3",
    "dismiss",
    "wait 1",
    "dismiss",
};

// Home's idle and dragged frames after the given way there, and, when asked, each catalogue window opened
// over it.
void MeasureHome(const Options& options, Report& report, std::span<const char* const> toHome, bool windows,
                 std::string_view label) {
    if (AssetStore::Locate().empty()) {
        report.Fail("no baked assets (build the release first)");
        return;
    }
    std::string home = (std::filesystem::temp_directory_path() / "cindervale-bench-home-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        report.Fail("cannot make a home folder");
        return;
    }
    std::ostringstream answers;
    drive::DriveOptions driveOptions;
    driveOptions.home = home;
    std::vector<double> idle, dragged, opens;
    std::string slowest;
    size_t graphics = 0;
    double slowestMs = 0;
    // The glyphs rasterised in the slowest window's frames, and the time they took.
    size_t slowestGlyphs = 0;
    double slowestGlyphMs = 0;
    {
        drive::Driver driver(driveOptions, answers);
        for (const char* line : toHome) Drive(driver, line);
        App& app = *driver.Playing();
        World& world = app.GetWorld();
        // Warm: glyphs rasterise and the first tweens start.
        for (int i = 0; i < 60; ++i) app.Frame(kStep);
        uint64_t firstFrame = world.time.frame;
        for (int i = 0; i < options.frames; ++i) {
            auto t0 = Clock::now();
            app.Frame(kStep);
            idle.push_back(Ms(t0, Clock::now()));
        }
        // A measure of nothing would pass: the world must have run and drawn the screen.
        if (world.time.frame - firstFrame != static_cast<uint64_t>(options.frames) ||
            app.LastFrame().GraphicCount() < 50) {
            report.Fail(fmt::format("Home did not run: {} frames stepped, {} graphics drawn",
                                    world.time.frame - firstFrame, app.LastFrame().GraphicCount()));
            return;
        }
        graphics = app.LastFrame().GraphicCount();
        // A finger drags the path up and down, as a player looks along it.
        Vec2 centre = world.Root().size * 0.5f;
        auto finger = [&app](InputEvent::Type type, Vec2 at) {
            InputEvent event;
            event.type = type;
            event.position = at;
            event.pointer = 1;
            app.Inject(event);
        };
        for (int i = 0; i < options.frames; ++i) {
            int phase = i % 40;
            float offset = (phase < 20 ? static_cast<float>(phase) : 40.f - static_cast<float>(phase)) * 25.f;
            if (phase == 0) finger(InputEvent::Type::PointerDown, centre);
            if (phase > 0 && phase < 39) finger(InputEvent::Type::PointerMove, centre + Vec2{0, offset});
            if (phase == 39) finger(InputEvent::Type::PointerUp, centre);
            auto t0 = Clock::now();
            app.Frame(kStep);
            dragged.push_back(Ms(t0, Clock::now()));
        }
        // Each window of the catalogue over Home: the longest of the frames that make and show it.
        for (Placement placement : windows ? CataloguePlacements() : std::vector<Placement>{}) {
            size_t before = Popups(world).size();
            MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, placement, Action());
            const GlyphCache& glyphs = AssetStore::Find()->glyphs;
            size_t glyphsBefore = glyphs.Rasterised();
            double glyphMsBefore = glyphs.RasteriseMs();
            double longest = 0;
            for (int i = 0; i < kWindowFrames; ++i) {
                auto t0 = Clock::now();
                app.Frame(kStep);
                longest = std::max(longest, Ms(t0, Clock::now()));
            }
            opens.push_back(longest);
            if (longest > slowestMs) {
                slowestMs = longest;
                slowest = PlacementName(placement);
                slowestGlyphs = glyphs.Rasterised() - glyphsBefore;
                slowestGlyphMs = glyphs.RasteriseMs() - glyphMsBefore;
            }
            std::vector<Popup*> now = Popups(world);
            for (size_t i = before; i < now.size(); ++i) now[i]->GetNode().Destroy();
            for (int i = 0; i < 30; ++i) app.Frame(kStep);
        }
        app.Quit();
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);

    report.Note(
        fmt::format("{} idle and {} dragged frames of {:.1f} ms simulated on Home at level 30{} ({} graphics){}",
                    idle.size(), dragged.size(), kStep * 1000, label, graphics,
                    windows ? fmt::format("; {} windows", opens.size()) : std::string()));
    report.Add("idle game time p50", Percentile(idle, 50), "ms");
    report.Add("idle game time p99", Percentile(idle, 99), "ms", 2.0);
    report.Add("dragged game time p99", Percentile(dragged, 99), "ms", 2.0);
    if (!windows) return;
    report.Add("window open p50", Percentile(opens, 50), "ms");
    report.Note(
        fmt::format("the slowest window's opening rasterised {} glyphs in {:.1f} ms", slowestGlyphs, slowestGlyphMs));
    report.Add(fmt::format("window open max ({})", slowest), slowestMs, "ms", 16.0);
}

void RunHome(const Options& options, Report& report) {
    MeasureHome(options, report, kToHome, true, "");
}

void RunHomeEvents(const Options& options, Report& report) {
    MeasureHome(options, report, kToHomeWithEvents, false, " with every live event running");
}

CV_BENCH("home", "Home idle and dragged, then every window of the catalogue opened over it", RunHome);
CV_BENCH("home-events", "Home idle and dragged with every live event running", RunHomeEvents);

}  // namespace
}  // namespace cv::bench

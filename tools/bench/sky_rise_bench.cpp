// Home with Ror Izev's tower open: a player at level 20 joins the run, and the tower of sky islands stands
// over Home, idle with its climber floating and while the tower is dragged up and down its islands, in
// simulated time with no drawing.
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/app.h"
#include "app/drive/driver.h"
#include "app/drive/script.h"
#include "bench.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60;

// The earlier time goes first: the result is b minus a, in fractional milliseconds.
double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Home, the run joined and the tower open, as a play script says it.
constexpr const char* kToTower[] = {
    R"(set KeyUtils.GameCount 3)",
    R"(set KeyUtils.PlayerLevelData {"levelCurrent":20,"levelPassProgress":0})",
    R"(set FirtTimeShowSkyRise 1)",
    R"(set WinStreakDataUser {"view":0,"previousWinStreak":5,"amountWinStreak":5,"idCur":2,"highestStreak":3,"idGiftHadReceived":[1]})",
    "start",
    "dismiss",
    "until #btn-sky-rise 30",
    "tap #btn-sky-rise",
    "until #start 5",
    "tap #start",
    "until \"Play\" 5",
    "wait 3",
};

// ParseLine's result is tested before it is run, so a line that gives no command leaves the driver
// untouched.
void Drive(drive::Driver& driver, const char* line) {
    if (auto command = drive::ParseLine(line, 0)) driver.Run(*command);
}

void RunSkyRise(const Options& options, Report& report) {
    if (AssetStore::Locate().empty()) {
        report.Fail("no baked assets (build the release first)");
        return;
    }
    // mkdtemp writes the real name over the six X's in place, so the path must be a writable
    // string, and `home` names the created folder afterwards.
    std::string home = (std::filesystem::temp_directory_path() / "cindervale-bench-home-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        report.Fail("cannot make a home folder");
        return;
    }
    std::ostringstream answers;
    drive::DriveOptions driveOptions;
    driveOptions.home = home;
    std::vector<double> idle, dragged;
    size_t graphics = 0;
    {
        // The driver lives only inside this block, so it is gone before its home folder is deleted
        // below.
        drive::Driver driver(driveOptions, answers);
        for (const char* line : kToTower) Drive(driver, line);
        App& app = *driver.Playing();
        World& world = app.GetWorld();
        Node* tower = world.Root().FindById("tower");
        // The node can be in the tree while hidden, so finding it is not enough: it must also be
        // active through all its parents.
        if (!tower || !tower->ActiveInHierarchy()) {
            report.Fail("the tower did not open");
            return;
        }
        // One simulated second runs untimed first, so whatever settles after opening stays out of
        // the idle samples.
        for (int i = 0; i < 60; ++i) app.Frame(kStep);
        for (int i = 0; i < options.frames; ++i) {
            auto t0 = Clock::now();
            app.Frame(kStep);
            // The clock is read before push_back runs, so growth of the vector is not counted in
            // the sample.
            idle.push_back(Ms(t0, Clock::now()));
        }
        // Taken after the last idle frame and before the first touch, so the count in the note
        // describes the tower at rest.
        graphics = app.LastFrame().GraphicCount();
        // A finger drags the tower up and down its islands.
        Vec2 centre = world.Root().size * 0.5f;
        // Every event carries the same pointer number, so the down, the moves and the up belong to
        // one finger.
        auto finger = [&app](InputEvent::Type type, Vec2 at) {
            InputEvent event;
            event.type = type;
            event.position = at;
            event.pointer = 1;
            app.Inject(event);
        };
        for (int i = 0; i < options.frames; ++i) {
            int phase = i % 40;
            // A triangle wave over 40 frames: the offset is 30 at phase 1, 600 at phase 20 and
            // back to 60 at phase 38. Phase 0 presses and phase 39 lifts at the centre itself, so
            // each cycle starts where the last one ended.
            float offset = (phase < 20 ? static_cast<float>(phase) : 40.f - static_cast<float>(phase)) * 30.f;
            if (phase == 0) finger(InputEvent::Type::PointerDown, centre);
            if (phase > 0 && phase < 39) finger(InputEvent::Type::PointerMove, centre + Vec2{0, offset});
            if (phase == 39) finger(InputEvent::Type::PointerUp, centre);
            // The finger's event is injected before the clock starts, so the sample holds the
            // frame's work and not the injection.
            auto t0 = Clock::now();
            app.Frame(kStep);
            dragged.push_back(Ms(t0, Clock::now()));
        }
        app.Quit();
    }
    std::error_code ignored;
    // The overload with an error code does not throw on a file system error, so a folder that
    // cannot be deleted does not lose the measurements.
    std::filesystem::remove_all(home, ignored);
    report.Note(fmt::format("{} idle and {} dragged frames with Ror Izev's tower open over Home ({} graphics)",
                            idle.size(), dragged.size(), graphics));
    // Idle and dragged frames are reported apart, so a slow drag cannot hide among cheap idle
    // frames.
    report.Add("tower idle game time p99", Percentile(idle, 99), "ms", 2.0);
    report.Add("tower dragged game time p99", Percentile(dragged, 99), "ms", 2.0);
}

CV_BENCH("home-sky-rise", "Home with Ror Izev's tower open, idle and dragged", RunSkyRise);

}  // namespace
}  // namespace cv::bench

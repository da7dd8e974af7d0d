// A hundred levels: a fresh save plays levels 1 to 100 in turn by their stored solutions, through every
// result screen and back Home, as a player would. At Home after each level the live nodes, tweens,
// routines, message listeners and resident memory are sampled, and the bench fails when they grow; every
// frame is timed, and the longest one outside a scene change is a figure.
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/app.h"
#include "app/drive/driver.h"
#include "bench.h"
#include "core/scene/custom_scene_manager.h"
#include "engine/assets/asset_store.h"
#include "game_run.h"

namespace cv::bench {
namespace {

constexpr int kLevels = 100;
// The samples of the first levels are left out of the trend: features open one by one until then.
constexpr int kSettledFrom = 20;

struct Sample {
    int level = 0;
    double nodes = 0, tweens = 0, routines = 0, listeners = 0, rssMb = 0;
};

// The last line the driver answered, as JSON.
nlohmann::json LastAnswer(std::ostringstream& answers) {
    std::string text = answers.str(), line;
    std::istringstream lines(text);
    std::string last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    answers.str("");
    return nlohmann::json::parse(last);
}

// Closes what covers the screen; an offer the driver's dismiss leaves is turned down as a player would.
void Dismiss(drive::Driver& driver) {
    for (int attempt = 0;; ++attempt) {
        try {
            Drive(driver, "dismiss");
            return;
        } catch (const std::exception&) {
            if (attempt == 2) throw;
        }
        auto screen = nlohmann::json::parse(driver.Screen());
        const auto& texts = screen.at("texts");
        if (std::find(texts.begin(), texts.end(), "No, thanks") != texts.end()) Drive(driver, R"(tap "No, thanks")");
    }
}

// The CPU time this thread has used, in milliseconds.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Least-squares growth per level of one reading over the settled samples.
double Slope(const std::vector<Sample>& samples, double Sample::* field) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        if (s.level < kSettledFrom) continue;
        double x = s.level, y = s.*field;
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    double d = n * sxx - sx * sx;
    return n < 3 || d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

void RunLevels(const Options&, Report& report) {
    if (AssetStore::Locate().empty()) {
        report.Fail("no baked assets (build the release first)");
        return;
    }
    TempHome home;
    std::ostringstream answers;
    drive::DriveOptions driveOptions;
    driveOptions.home = home.Path();
    std::vector<Sample> samples;
    std::vector<double> frames;
    double longest = 0;
    int longestLevel = 0;
    // What the longest frame held: the glyphs it rasterised and their time, and the screen after it.
    size_t glyphsSeen = 0, longestGlyphs = 0;
    double glyphMsSeen = 0, longestGlyphMs = 0;
    std::string longestScreen;
    // The slowest frames, with the thread's own CPU time since the frame before: a frame much longer than
    // its CPU time waited for a core, which is the machine's load and not the game's work.
    struct Slow {
        double ms, cpuMs;
        int level;
    };
    std::vector<Slow> slowest;
    double cpuSeen = ThreadCpuMs();
    int level = 1;
    std::string stopped;
    {
        drive::Driver driver(driveOptions, answers);
        bool wasSteady = false;
        driver.onFrame = [&](double ms) {
            CustomSceneManager* scenes = CustomSceneManager::Find();
            bool steady = scenes && !scenes->Changing() && scenes->CurrentScene() != SceneName::Loading;
            // A frame counts when no scene change ran before it or after it.
            size_t made = 0;
            double madeMs = 0;
            if (const AssetStore* store = AssetStore::Find()) {
                if (store->glyphs.Rasterised() < glyphsSeen) glyphsSeen = 0, glyphMsSeen = 0;  // a new start
                made = store->glyphs.Rasterised() - glyphsSeen;
                madeMs = store->glyphs.RasteriseMs() - glyphMsSeen;
                glyphsSeen = store->glyphs.Rasterised();
                glyphMsSeen = store->glyphs.RasteriseMs();
            }
            if (steady && wasSteady) {
                frames.push_back(ms);
                if (ms > longest) {
                    longest = ms, longestLevel = level;
                    longestGlyphs = made, longestGlyphMs = madeMs;
                    longestScreen = driver.Screen();
                }
            }
            double cpu = ThreadCpuMs();
            if (steady && wasSteady) {
                slowest.push_back({ms, cpu - cpuSeen, level});
                std::sort(slowest.begin(), slowest.end(), [](const Slow& a, const Slow& b) { return a.ms > b.ms; });
                if (slowest.size() > 5) slowest.pop_back();
            }
            cpuSeen = cpu;
            wasSteady = steady;
        };
        Drive(driver, "start");
        Dismiss(driver);
        for (; level <= kLevels; ++level) try {
                // A full-screen ad may come over the result; its own Continue is not the result's.
                Drive(driver, "solve");
                Dismiss(driver);
                auto screen = nlohmann::json::parse(driver.Screen());
                const auto& buttons = screen.at("buttons");
                bool plain = std::find(buttons.begin(), buttons.end(), "continue") != buttons.end();
                Drive(driver, plain ? "tap #continue" : "tap #double");
                // The coins fly, then the next level or Home comes in behind the fade.
                CustomSceneManager* scenes = nullptr;
                bool changed = false;
                for (int wait = 0; wait < 240; ++wait) {
                    Drive(driver, "wait 0.25");
                    scenes = CustomSceneManager::Find();
                    if (scenes && scenes->Changing()) changed = true;
                    if (changed && scenes && !scenes->Changing()) break;
                    // Something in the way (an ad break on leaving the level) is closed as a player would.
                    if (!changed && wait % 12 == 11) Dismiss(driver);
                }
                if (!changed || !scenes || scenes->Changing())
                    throw std::runtime_error(fmt::format("level {}: no scene came after the result", level));
                if (scenes->CurrentScene() != SceneName::Home) continue;
                Dismiss(driver);
                Drive(driver, "stats");
                auto stats = LastAnswer(answers);
                samples.push_back({level, stats.at("nodes").get<double>(), stats.at("tweens").get<double>(),
                                   stats.at("routines").get<double>(), stats.at("listeners").get<double>(),
                                   ResidentMb()});
                if (level < kLevels) Drive(driver, "tap #play");
            } catch (const std::exception& e) {
                // The figures of the levels played so far still count; the run fails with where it stopped.
                std::string screen = driver.Screen();
                stopped = fmt::format("level {}: {}; the screen: {}", level, e.what(), screen.substr(0, 400));
                break;
            }
        driver.onFrame = nullptr;
        if (driver.Playing()) Drive(driver, "quit");
    }
    if (!stopped.empty()) report.Fail(stopped);
    if (samples.size() < 10) {
        report.Fail(fmt::format("only {} returns Home were sampled", samples.size()));
        return;
    }
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    report.Note(fmt::format("levels 1 to {} by their solutions, {} returns Home sampled, {} frames timed", kLevels,
                            samples.size(), frames.size()));
    report.Note(fmt::format("at Home after level {}: {} nodes, {} tweens, {} routines, {} listeners, {:.0f} MB",
                            first.level, first.nodes, first.tweens, first.routines, first.listeners, first.rssMb));
    report.Note(fmt::format("at Home after level {}: {} nodes, {} tweens, {} routines, {} listeners, {:.0f} MB",
                            last.level, last.nodes, last.tweens, last.routines, last.listeners, last.rssMb));
    std::string nodes;
    for (const Sample& sample : samples) nodes += fmt::format(" {}:{:.0f}", sample.level, sample.nodes);
    report.Note("nodes at Home, level:count," + nodes);
    auto windows =
        nlohmann::json::parse(longestScreen.empty() ? "{}" : longestScreen).value("windows", nlohmann::json::array());
    report.Note(fmt::format("the longest frame rasterised {} glyphs in {:.1f} ms; windows after it: {}", longestGlyphs,
                            longestGlyphMs, windows.dump()));
    std::string slow;
    for (const Slow& frame : slowest)
        slow += fmt::format(" {:.1f} ms ({:.1f} on the CPU, level {});", frame.ms, frame.cpuMs, frame.level);
    report.Note("the slowest frames:" + slow);
    report.Add("frame p99, scene changes out", Percentile(frames, 99), "ms");
    report.Add(fmt::format("longest frame (level {})", longestLevel), longest, "ms", 16.0);
    // Growth per level from level kSettledFrom on, fitted: a leak of one object a level shows as 1.
    int span = kLevels - kSettledFrom;
    report.Add(fmt::format("nodes growth over {} levels", span), Slope(samples, &Sample::nodes) * span, "", 30.0);
    report.Add(fmt::format("tweens growth over {} levels", span), Slope(samples, &Sample::tweens) * span, "", 10.0);
    report.Add(fmt::format("routines growth over {} levels", span), Slope(samples, &Sample::routines) * span, "", 10.0);
    report.Add(fmt::format("listeners growth over {} levels", span), Slope(samples, &Sample::listeners) * span, "",
               10.0);
    report.Add(fmt::format("memory growth over {} levels", span), Slope(samples, &Sample::rssMb) * span, "MB", 15.0);
}

CV_BENCH("levels", "levels 1 to 100 played in turn and back Home: frames, and nothing grows", RunLevels);

}  // namespace
}  // namespace cv::bench

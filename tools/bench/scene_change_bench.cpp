// Scene changes as a player sees them: level 4's result leads straight into level 5, a level of two
// stages, behind the black fade; and a returning player at Home taps Play. The game draws every frame into
// the offscreen window, so the art pages are loaded (or found loaded) as a player's screen would load them,
// and each frame of the change is held to a sixtieth of a second, as a display's refresh holds it, so that
// work on other threads has the time it would have. Every frame from the change's request to the end of
// the fade-in is timed.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "app/drive/driver.h"
#include "bench.h"
#include "core/scene/custom_scene_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/render/renderer.h"
#include "game_run.h"

namespace cv::bench {
namespace {

// A frame is shown for a sixtieth of a second at least.
constexpr double kShownMs = 1000.0 / 60;

// Times every frame of the change that the next commands start, each held to a sixtieth of a second:
// from the frame on which the scene manager starts changing to the end of the fade-in.
class ChangeTimer {
public:
    explicit ChangeTimer(drive::Driver& driver) : driver_(driver) {
        driver_.onFrame = [this](double ms) {
            CustomSceneManager* scenes = CustomSceneManager::Find();
            bool changing = scenes && scenes->Changing();
            if (changing) started_ = true;
            if (!started_ || ended_) return;
            frames_.push_back(ms);
            if (!changing) ended_ = true;
            if (ms < kShownMs) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kShownMs - ms));
        };
    }
    ~ChangeTimer() { driver_.onFrame = nullptr; }
    ChangeTimer(const ChangeTimer&) = delete;
    ChangeTimer& operator=(const ChangeTimer&) = delete;

    // Steps until the change has ended, for 30 s of game time at most.
    bool WaitForEnd() {
        for (int wait = 0; wait < 120 && !ended_; ++wait) Drive(driver_, "wait 0.25");
        return ended_;
    }
    double Longest() const { return frames_.empty() ? 0 : *std::max_element(frames_.begin(), frames_.end()); }
    double Shown() const {
        double shown = 0;
        for (double ms : frames_) shown += std::max(ms, kShownMs);
        return shown;
    }
    size_t Count() const { return frames_.size(); }

private:
    drive::Driver& driver_;
    bool started_ = false, ended_ = false;
    std::vector<double> frames_;
};

// A returning player at level 30 at Home, as the memory bench has it, taps Play. With `ahead` off the
// level's pages are not decoded during the fade-out but on the level's first frame, as they once were.
void HomeToLevel(Report& report, bool ahead) {
    TempHome home;
    std::ostringstream answers;
    drive::DriveOptions driveOptions;
    driveOptions.home = home.Path();
    driveOptions.draw = true;
    drive::Driver driver(driveOptions, answers);
    static constexpr const char* kToHome[] = {
        "set KeyUtils.GameCount 3",
        R"(set KeyUtils.PlayerLevelData {"levelCurrent":30,"levelPassProgress":0})",
        "start",
        "dismiss",
        "until #play 30",
        "wait 3",
        "dismiss",
        "wait 1"};
    Drive(driver, kToHome);
    driver.Playing()->GetRenderer().Pages().enabled = ahead;
    ChangeTimer timer(driver);
    Drive(driver, "tap #play");
    bool ended = timer.WaitForEnd();
    CustomSceneManager* scenes = CustomSceneManager::Find();
    if (!ended || !scenes || scenes->CurrentScene() != SceneName::Gameplay) {
        report.Fail("Home's play led to no level");
        return;
    }
    if (!ahead) {
        // For comparison only: what decoding the pages ahead saves.
        report.Add("Home to a level, pages decoded on its first frame: longest frame", timer.Longest(), "ms");
        report.Add("Home to a level, pages decoded on its first frame: the change as shown", timer.Shown(), "ms");
        Drive(driver, "quit");
        return;
    }
    report.Note(
        fmt::format("Home to level 30, drawn offscreen: {} frames from the tap to the fade-in's end", timer.Count()));
    report.Add("Home to a level: longest frame", timer.Longest(), "ms", 250.0);
    report.Add("Home to a level: the change as shown", timer.Shown(), "ms", 2500.0);
    Drive(driver, "quit");
}

void RunSceneChange(const Options&, Report& report) {
    if (AssetStore::Locate().empty()) {
        report.Fail("no baked assets (build the release first)");
        return;
    }
    TempHome home;
    std::ostringstream answers;
    drive::DriveOptions driveOptions;
    driveOptions.home = home.Path();
    driveOptions.draw = true;
    drive::Driver driver(driveOptions, answers);
    static constexpr const char* kToLevel4[] = {
        R"(set KeyUtils.PlayerLevelData {"levelCurrent":4,"levelPassProgress":0})",
        "set KeyUtils.GameCount 0",
        "start",
        "tap #accept",
        R"(until "Level 4" 20)",
        "solve",
        "dismiss",
    };
    Drive(driver, kToLevel4);
    auto screen = nlohmann::json::parse(driver.Screen());
    const auto& buttons = screen.at("buttons");
    bool plain = std::find(buttons.begin(), buttons.end(), "continue") != buttons.end();

    bool ended = false;
    double longest = 0, shown = 0;
    size_t count = 0;
    {
        ChangeTimer timer(driver);
        Drive(driver, plain ? "tap #continue" : "tap #double");
        ended = timer.WaitForEnd();
        longest = timer.Longest();
        shown = timer.Shown();
        count = timer.Count();
    }
    CustomSceneManager* scenes = CustomSceneManager::Find();
    if (!ended || !scenes || scenes->CurrentScene() != SceneName::Gameplay) {
        report.Fail("level 4's collect led to no level");
        return;
    }
    Drive(driver, R"(until "Level 5" 10)");
    report.Note(
        fmt::format("level 4 to level 5, drawn offscreen: {} frames from the collect to the fade-in's end", count));
    report.Add("longest frame in the change", longest, "ms", 250.0);
    report.Add("the change as shown", shown, "ms", 2500.0);
    Drive(driver, "quit");
    HomeToLevel(report, true);
    HomeToLevel(report, false);
}

CV_BENCH("scene-change", "level 4's collect into level 5, and Home into a level, every frame drawn", RunSceneChange);

}  // namespace
}  // namespace cv::bench

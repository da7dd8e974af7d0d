// The change from one level to the next: level 4's result leads straight into level 5, a level of two
// stages, behind the black fade. The game draws every frame into the offscreen window, so the art pages
// are loaded (or found loaded) as a player's screen would load them. Every frame from the collect to the
// end of the fade-in is timed.
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/drive/driver.h"
#include "bench.h"
#include "core/scene/custom_scene_manager.h"
#include "engine/assets/asset_store.h"
#include "game_run.h"

namespace cv::bench {
namespace {

// A frame is shown for a sixtieth of a second at least.
constexpr double kShownMs = 1000.0 / 60;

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

    bool started = false, ended = false;
    std::vector<double> frames;
    driver.onFrame = [&](double ms) {
        CustomSceneManager* scenes = CustomSceneManager::Find();
        bool changing = scenes && scenes->Changing();
        if (changing) started = true;
        if (!started || ended) return;
        frames.push_back(ms);
        if (!changing) ended = true;
    };
    Drive(driver, plain ? "tap #continue" : "tap #double");
    for (int wait = 0; wait < 120 && !ended; ++wait) Drive(driver, "wait 0.25");
    driver.onFrame = nullptr;
    CustomSceneManager* scenes = CustomSceneManager::Find();
    if (!ended || !scenes || scenes->CurrentScene() != SceneName::Gameplay) {
        report.Fail("level 4's collect led to no level");
        return;
    }
    Drive(driver, R"(until "Level 5" 10)");
    double longest = *std::max_element(frames.begin(), frames.end());
    double shown = 0;
    for (double ms : frames) shown += std::max(ms, kShownMs);
    report.Note(fmt::format("level 4 to level 5, drawn offscreen: {} frames from the collect to the fade-in's end",
                            frames.size()));
    report.Add("longest frame in the change", longest, "ms", 250.0);
    report.Add("the change as shown", shown, "ms", 2500.0);
    Drive(driver, "quit");
}

CV_BENCH("scene-change", "level 4's collect into level 5, every frame drawn", RunSceneChange);

}  // namespace
}  // namespace cv::bench

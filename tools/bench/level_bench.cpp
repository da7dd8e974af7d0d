// The heaviest level: the level of the shipped catalogue whose largest stage has the most plates and
// screws, played in the real game by its stored solution, each frame timed, beside a bare Box2D world
// that follows the level's bodies and steps them alone.
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/app.h"
#include "app/drive/driver.h"
#include "bare_physics.h"
#include "bench.h"
#include "core/scene/custom_scene_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game_run.h"

namespace cv::bench {
namespace {

struct Heaviest {
    int level = 0;  // 1-based, as the player counts
    int layout = 0;
    int plates = 0, screws = 0;
};

// Layouts hold no joints: plates hang on their holes' rims alone, so plates and screws are the weight.
Heaviest FindHeaviest() {
    std::string levels = std::string(CV_SOURCE_DIR) + "/data/levels/";
    std::ifstream in(levels + "catalogue_0.json");
    const auto catalogue = nlohmann::json::parse(in);
    Heaviest heaviest;
    int index = 0;
    for (const auto& level : catalogue.at("levelStats")) {
        ++index;
        for (int layout : level.at("idStage").get<std::vector<int>>()) {
            if (layout <= 0) continue;
            std::ifstream file(levels + fmt::format("Level_{}.json", layout));
            if (!file) continue;
            const auto data = nlohmann::json::parse(file);
            int plates = static_cast<int>(data.value("shapeDatas", nlohmann::json::array()).size());
            int screws = static_cast<int>(data.value("screwDatas", nlohmann::json::array()).size());
            if (plates + screws > heaviest.plates + heaviest.screws) heaviest = {index, layout, plates, screws};
        }
    }
    return heaviest;
}

PhysicsWorld* LargestPhysics(World& world) {
    std::vector<PhysicsWorld*> worlds;
    world.Root().GetInChildren(worlds, false);
    PhysicsWorld* largest = nullptr;
    for (PhysicsWorld* physics : worlds)
        if (!largest || physics->BodyCount() > largest->BodyCount()) largest = physics;
    return largest;
}

void RunLevel(const Options&, Report& report) {
    if (AssetStore::Locate().empty()) {
        report.Fail("no baked assets (build the release first)");
        return;
    }
    Heaviest heaviest = FindHeaviest();
    if (heaviest.level == 0) {
        report.Fail("no level layouts found");
        return;
    }
    TempHome home;
    std::ostringstream answers;
    drive::DriveOptions driveOptions;
    driveOptions.home = home.Path();
    std::vector<double> own, bare;
    size_t bodies = 0;
    double longest = 0;
    std::string longestScreen;
    {
        drive::Driver driver(driveOptions, answers);
        std::string progress =
            fmt::format(R"(set KeyUtils.PlayerLevelData {{"levelCurrent":{},"levelPassProgress":0}})", heaviest.level);
        const char* toLevel[] = {"set KeyUtils.GameCount 3", progress.c_str(), "start",   "dismiss",
                                 "until #play 30",           "wait 3",         "dismiss", "tap #play"};
        Drive(driver, toLevel);
        BarePhysics physics;
        bool wasPlaying = false;
        // Only frames on the level, outside a scene change, count; each is followed by one bare step.
        driver.onFrame = [&](double ms) {
            App& app = *driver.Playing();
            CustomSceneManager* scenes = CustomSceneManager::Find();
            bool playing = scenes && !scenes->Changing() && scenes->CurrentScene() == SceneName::Gameplay;
            PhysicsWorld* world = playing ? LargestPhysics(app.GetWorld()) : nullptr;
            if (playing && wasPlaying && world) {
                own.push_back(ms);
                // What was on the screen at the slowest frame, to know where to look.
                if (ms > longest) longest = ms, longestScreen = driver.Screen();
                bare.push_back(physics.Step());
                bodies = std::max(bodies, physics.Bodies());
            } else if (world) {
                physics.Follow(*world);
            }
            wasPlaying = playing;
        };
        Drive(driver, "solve");
        driver.onFrame = nullptr;
        Drive(driver, "quit");
    }
    if (own.size() < 100) {
        report.Fail(fmt::format("level {} gave only {} frames of play", heaviest.level, own.size()));
        return;
    }
    report.Note(fmt::format(
        "level {} (its stage Level_{}: {} plates, {} screws, no joints) played by its solution: {} frames, up to "
        "{} bodies",
        heaviest.level, heaviest.layout, heaviest.plates, heaviest.screws, own.size(), bodies));
    report.Add("game time p50", Percentile(own, 50), "ms", std::nullopt, Percentile(bare, 50));
    report.Add("game time p99", Percentile(own, 99), "ms", 2.0, Percentile(bare, 99));
    report.Add("game time max", Percentile(own, 100), "ms", 16.0, Percentile(bare, 100));
    auto screen = nlohmann::json::parse(longestScreen);
    report.Note(fmt::format("the slowest frame came with the windows {}", screen.at("windows").dump()));
}

CV_BENCH("level", "the heaviest level played by its solution, against a bare Box2D world", RunLevel);

}  // namespace
}  // namespace cv::bench

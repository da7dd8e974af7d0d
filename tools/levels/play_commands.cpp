// play: the levels of the catalogue played in the real game, each by its stored solutions, through the
// driver's taps. The check replays a solution on a bare board; this proves that the game, with its
// banners, intros and windows, plays the same physics and wins.
#include <fmt/format.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "app/drive/driver.h"
#include "app/drive/script.h"
#include "command.h"
#include "gameplay/flow/level_stat.h"
#include "tool_scene.h"

namespace cv::levels {
namespace {

// A home folder of its own for one level, gone when the level has been played.
struct FreshHome {
    std::filesystem::path folder;
    FreshHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cindervale-play-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary home folder");
        folder = pattern;
    }
    ~FreshHome() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;
};

// What a player does to play level N on a save that has reached it: the first start answers the consent
// form (and, on level 1, plays the guided level itself); then the save is set at level N, and Home's
// Play starts it. `solve` plays every stage by the stored solutions, closing what opens on the way.
std::vector<std::string> PlayScript(int level) {
    std::vector<std::string> lines = {"start", "tap #accept"};
    if (level > 1) {
        lines.insert(
            lines.end(),
            {"quit", "set KeyUtils.GameCount 1",
             fmt::format(R"(set KeyUtils.PlayerLevelData {{"levelCurrent":{},"levelPassProgress":0}})", level), "start",
             "until #play 30", "dismiss", fmt::format(R"(expect "Level {}")", level), "tap #play", "until #replay 20"});
    }
    lines.insert(lines.end(), {"solve", "dismiss", R"(expect "Level Complete!")", "quit"});
    return lines;
}

// Plays one level; the reason when it is not won, else nothing.
std::optional<std::string> PlayLevel(int level) {
    FreshHome home;
    drive::DriveOptions options;
    options.home = home.folder;
    std::ostringstream answers;
    drive::Driver driver(options, answers);
    int line = 0;
    try {
        for (const std::string& text : PlayScript(level))
            if (auto command = drive::ParseLine(text, ++line)) driver.Run(*command);
    } catch (const std::exception& failure) {
        return fmt::format("{}\n{:10}   screen: {}", failure.what(), "", driver.Started() ? driver.Screen() : "none");
    }
    return std::nullopt;
}

int Play(const std::vector<std::string>& args) {
    auto catalogue = LevelControllerData::Load(LevelsFolder() / "catalogue_0.json");
    int last = catalogue ? static_cast<int>(catalogue->levelStats.size()) : 0;
    if (last == 0) throw std::runtime_error("the catalogue of levels cannot be read");
    std::vector<int> levels;
    for (const std::string& word : args) {
        int from = 0, to = 0;
        if (auto dash = word.find('-'); dash != std::string::npos && dash > 0) {
            from = ParseInt(word.substr(0, dash), "a level");
            to = ParseInt(word.substr(dash + 1), "a level");
        } else {
            from = to = ParseInt(word, "a level");
        }
        if (from < 1 || to > last || from > to)
            throw std::invalid_argument(fmt::format("the catalogue has levels 1 to {}, not {}", last, word));
        for (int n = from; n <= to; ++n) levels.push_back(n);
    }
    if (args.empty())
        for (int n = 1; n <= last; ++n) levels.push_back(n);
    // The driver plays with real drawing and no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int failed = 0;
    for (int level : levels) {
        auto started = std::chrono::steady_clock::now();
        std::optional<std::string> fault = PlayLevel(level);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::string name = fmt::format("level {}", level);
        if (fault) {
            std::printf("%-10s FAILED in the game: %s\n", name.c_str(), fault->c_str());
            ++failed;
        } else {
            std::printf("%-10s won in the game (%.0f s to play)\n", name.c_str(), seconds);
        }
        std::fflush(stdout);
    }
    std::printf("%zu levels played, %d failed\n", levels.size(), failed);
    return failed == 0 ? 0 : 1;
}

const Register play{"play", "[LEVEL|FROM-TO...]",
                    "play levels in the real game by their stored solutions, through the driver's taps", &Play};

}  // namespace
}  // namespace cv::levels

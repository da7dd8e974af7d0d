// cindervale-soak: random play over many seeds, levels and dates, with pauses, clock jumps, network changes
// and failing services. After every step nothing may have reached the frame loop and no balance may be
// negative; at the end of each seed the player must still get to Home by taps and into a level.
//
// Each seed's run is a driver script, written out when it fails, so that `cindervale-drive` replays it.
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "app/app.h"
#include "app/drive/driver.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "save_check.h"

namespace {

using Json = nlohmann::json;

// The fault that ends a seed's run, with what the player saw.
struct SoakFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SeedRun {
public:
    SeedRun(uint64_t seed, int taps) : seed_(seed), taps_(taps), random_(seed * 0x9e3779b97f4a7c15ull + 1) {}

    // Plays the seed; throws SoakFailure or the driver's failure.
    // Each step is also appended to `running` as it is taken, so that a crash leaves the script behind.
    void Play(const std::filesystem::path& home, const std::filesystem::path& running);
    std::string Script() const;
    int Taps() const { return tapped_; }

private:
    uint64_t Below(uint64_t n) { return random_() % n; }
    void Do(const std::string& line);
    Json Ask(const std::string& line);
    void Check(const std::string& after);
    void RandomStep();
    // Starts the game again after a quit, a kill or its own stop, at the moment its clock had reached.
    void StartAgain();
    // `pressFirst`: Home's play button did not take the press, so something is over it; press a way out first.
    void ReachHome(bool pressFirst);
    void ReachHomeAndLevel();
    bool TryTap(const std::string& target);

    uint64_t seed_;
    int taps_;
    std::mt19937_64 random_;
    cv::drive::DriveOptions options_;
    std::unique_ptr<cv::drive::Driver> driver_;
    std::ostringstream answers_;
    std::vector<std::string> lines_;
    std::ofstream running_;
    int tapped_ = 0;
    bool networkOn_ = true;
    // The game's clock after the last step, as a local time for the driver's `now`: the device's clock runs
    // on through a restart, where a driver's start would begin again at the seed's first moment.
    std::string lastNow_;
    // The ways out pressed while Home's play button was covered, which did not uncover it: a Skip that
    // plays an ad and leaves its panel up. Another way out goes first the next time.
    std::set<std::string> didNotUncover_;
    std::string pressedFirst_;
};

constexpr std::array kZones{"UTC", "Europe/Berlin", "Asia/Ho_Chi_Minh", "America/New_York", "+05:30", "UTC-3"};
constexpr std::array kSizes{std::pair{540, 960}, std::pair{540, 1200}, std::pair{720, 960}};
constexpr std::array kServices{"remote", "ads", "store", "database", "consent", "review"};
constexpr std::array kModes{"ok", "fail", "hang"};
constexpr uint64_t kHour = 3600, kDay = 24 * kHour;  // seconds

void SeedRun::Do(const std::string& line) {
    lines_.push_back(line);
    // Flushed at once: the script so far must survive a crash of this run.
    running_ << line << '\n' << std::flush;
    auto command = cv::drive::ParseLine(line, static_cast<int>(lines_.size()));
    if (command) driver_->Run(*command);
    if (cv::App* game = driver_->Playing(); game && game->Clock())
        lastNow_ = date::format("%FT%T", game->Clock()->LocalNow());
}

void SeedRun::StartAgain() {
    if (!lastNow_.empty()) Do("now " + lastNow_);
    Do("start");
}

Json SeedRun::Ask(const std::string& line) {
    answers_.str({});
    Do(line);
    std::string answer = answers_.str();
    return Json::parse(answer, nullptr, false);
}

void SeedRun::Check(const std::string& after) {
    cv::App* game = driver_->Playing();
    if (!game) return;
    auto faults = cv::soak::StateFaults(game->Prefs().Game());
    if (faults.empty()) return;
    lines_.push_back("# here: " + faults.front());
    throw SoakFailure(fmt::format("after {}: {}", after, faults.front()));
}

void SeedRun::RandomStep() {
    uint64_t roll = Below(100);
    if (roll < 62) {
        int taps = 5 + static_cast<int>(Below(30));
        Do(fmt::format("monkey {}", taps));
        tapped_ += taps;
    } else if (roll < 67) {
        // In the background for a while, as a phone put away; the clock may run on meanwhile.
        Do("pause");
        Do(fmt::format("wait {}", Below(5)));
        if (Below(2)) Do(fmt::format("clock {}", Below(3 * kDay)));
        Do("resume");
    } else if (roll < 72) {
        // The device's clock set forwards by up to two days, or back by up to six hours.
        long seconds = Below(3) ? static_cast<long>(Below(2 * kDay)) : -static_cast<long>(Below(6 * kHour));
        Do(fmt::format("clock {}", seconds));
    } else if (roll < 77) {
        networkOn_ = !networkOn_;
        Do(networkOn_ ? "network on" : "network off");
    } else if (roll < 85) {
        std::string service = kServices[Below(kServices.size())];
        std::string mode = kModes[Below(kModes.size())];
        if (service == "ads" && Below(4) == 0) mode = Below(2) ? "twice" : "late";
        Do(fmt::format("service {} {}", service, mode));
    } else if (roll < 90) {
        Do(fmt::format("wait {}", 1 + Below(20)));
    } else if (roll < 95) {
        Do("quit");
        StartAgain();
    } else {
        // Killed in the middle of whatever it was doing; the next start reads the save as the last
        // whole frame left it.
        Do("kill");
        StartAgain();
    }
}

bool SeedRun::TryTap(const std::string& target) {
    try {
        Do("tap " + target);
        return true;
    } catch (const cv::drive::DriveFailure& failure) {
        // A button that would not take the press in time is a player's missed tap, not a fault; what
        // reached the frame loop is.
        std::string why = failure.what();
        if (why.find("could not be pressed") == std::string::npos) throw;
        // The script replays it as the time it took: `tap` steps 1,801 frames before it gives up.
        lines_.back() = fmt::format("wait {:.4f}", 1800.5 / 60);
        lines_.push_back("# missed: tap " + target);
        running_ << "# the tap above missed: it replays as " << lines_.back() << '\n' << std::flush;
        return false;
    }
}

void SeedRun::ReachHome(bool pressFirst) {
    // The ways out a player tries: any of these, the topmost first, as a player presses what is in front.
    // Banners are left alone: they come back by themselves.
    static const std::set<std::string> kWaysOut{
        "ok",     "close",      "continue",   "collect",     "claim",        "accept",     "tap-area",  "no",
        "cancel", "close-help", "close-main", "close-popup", "reward-close", "close-late", "tut-close", "btn-continue"};
    std::set<std::string> missed;
    int boardOnlyLooks = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 120) throw SoakFailure("Home could not be reached by taps: " + driver_->Screen());
        Json screen = Ask("screen");
        const Json& buttons = screen["buttons"];
        auto has = [&](const std::string& id) {
            return std::find(buttons.begin(), buttons.end(), id) != buttons.end();
        };
        std::string scene = screen["scene"].is_string() ? screen["scene"].get<std::string>() : "";
        const Json& texts = screen["texts"];
        if (scene == "Home" && has("play") && screen["windows"].empty() && !pressFirst) {
            // Ads, panels and intros are no windows: the driver's dismiss closes them by taps.
            try {
                Do("dismiss");
                return;
            } catch (const cv::drive::DriveFailure& failure) {
                if (std::string(failure.what()).find("was not free") == std::string::npos) throw;
            }
        }
        // The guided first levels show no pause button: the only way on is to play the board, as the hand
        // shows, to its result window. A board without the button for three looks running is one of them
        // (the button is also away for a moment while a stage comes in).
        bool boardOnly = scene == "Gameplay" && screen["windows"].empty() && !has("settings") &&
                         std::find(texts.begin(), texts.end(), "AD · house placeholder") == texts.end();
        boardOnlyLooks = boardOnly ? boardOnlyLooks + 1 : 0;
        if (boardOnlyLooks == 3) {
            Do("solve");
            boardOnlyLooks = 0;
            continue;
        }
        // One press a look: a press changes what the screen offers. A button that would not take the press
        // is left alone until some other press has worked.
        std::vector<std::string> ways;
        // A full-screen ad is over everything: it goes first.
        if (std::find(texts.begin(), texts.end(), "AD · house placeholder") != texts.end())
            ways = {"continue", "close"};
        // In a level the way home comes before any close, so as not to close the pause window that offers it.
        if (scene == "Gameplay") ways.insert(ways.end(), {"giveup", "leave", "home"});
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
            if (it->is_string() && kWaysOut.count(it->get<std::string>())) ways.push_back(it->get<std::string>());
        // On the board with nothing over it: the pause window holds the way home.
        if (scene == "Gameplay") ways.push_back("settings");
        // The last resort: the first level's result offers only its double (a video, then on). Where a plain
        // collect stands beside it, that goes first: a double with no video to show only brings a message.
        ways.push_back("double");
        if (pressFirst) {
            std::vector<std::string> fresh, tried;
            for (const std::string& way : ways) (didNotUncover_.count(way) ? tried : fresh).push_back(way);
            fresh.insert(fresh.end(), tried.begin(), tried.end());
            ways = std::move(fresh);
        }
        bool tapped = false;
        for (const std::string& way : ways) {
            if (!has(way) || missed.count(way)) continue;
            if (TryTap("#" + way)) {
                tapped = true;
                if (pressFirst) pressedFirst_ = way;
                pressFirst = false;
                missed.clear();
                Do("wait 0.5");
            } else {
                missed.insert(way);
            }
            break;
        }
        if (!tapped && missed.empty()) Do("wait 1");
        if (!tapped && !missed.empty() && attempt % 10 == 9) missed.clear();
    }
}

void SeedRun::ReachHomeAndLevel() {
    // A player who has had enough of the failures: everything answers again.
    Do("network on");
    for (const char* service : kServices) Do(fmt::format("service {} ok", service));
    if (!driver_->Started()) StartAgain();
    for (int attempt = 0;; ++attempt) {
        if (attempt == 4) throw SoakFailure("no level could be entered from Home: " + driver_->Screen());
        pressedFirst_.clear();
        ReachHome(attempt > 0);
        if (TryTap("#play")) {
            for (int i = 0; i < 40; ++i) {
                Do("wait 0.5");
                if (Ask("screen")["scene"] == "Gameplay") return;
            }
        }
        if (!pressedFirst_.empty()) didNotUncover_.insert(pressedFirst_);
        // With no lives left the player waits for them.
        Do("clock 10800");
        Do("wait 2");
    }
}

void SeedRun::Play(const std::filesystem::path& home, const std::filesystem::path& running) {
    options_.home = home;
    options_.seed = seed_;
    auto [width, height] = kSizes[Below(kSizes.size())];
    options_.width = width;
    options_.height = height;
    options_.zone = kZones[Below(kZones.size())];
    // Any moment of two years, so that weeks, months, event windows and summer time all come round.
    int day = static_cast<int>(Below(730));
    auto date = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::days{day};
    std::chrono::year_month_day ymd{date};
    options_.now =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:00", static_cast<int>(ymd.year()),
                    static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), Below(24), Below(60));
    driver_ = std::make_unique<cv::drive::Driver>(options_, answers_);
    running_.open(running);
    running_ << Script() << std::flush;

    // A player somewhere along the path, with some coins; some have played before.
    Do(fmt::format(R"(set KeyUtils.PlayerLevelData {{"levelCurrent":{},"levelPassProgress":0}})", 1 + Below(100)));
    if (Below(2)) Do(fmt::format("set KeyUtils.GameCount {}", 1 + Below(40)));
    if (Below(2))
        Do(fmt::format(R"(set KeyUtils.PlayerInventoryData {{"coin":{},"ticket":{},"spinTicket":{}}})", Below(3000),
                       Below(10), Below(3)));
    Do("start");
    while (tapped_ < taps_) {
        RandomStep();
        Check(lines_.back());
    }
    ReachHomeAndLevel();
    Check("entering a level");
    Do("quit");
}

std::string SeedRun::Script() const {
    std::string script = fmt::format("# drive: --seed {} --now {} --zone {} --size {}x{}\n", seed_, options_.now,
                                     options_.zone, options_.width, options_.height);
    for (const auto& line : lines_) script += line + "\n";
    return script;
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
    CLI::App cli{
        "Random play over many seeds: no crash, no exception, no negative balance, and Home and a level "
        "still reachable by taps."};
    uint64_t first = 1;
    int seeds = 10, taps = 2000;
    std::string out = "soak-failures";
    cli.add_option("--first", first, "The first seed");
    cli.add_option("--seeds", seeds, "How many seeds, from the first on");
    cli.add_option("--taps", taps, "Random taps for each seed");
    cli.add_option("--out", out, "Where the script of a failed seed is written");
    CLI11_PARSE(cli, argc, argv);

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int failed = 0;
    long total = 0;
    for (uint64_t seed = first; seed < first + static_cast<uint64_t>(seeds); ++seed) {
        std::string pattern = (std::filesystem::temp_directory_path() / "cindervale-soak-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "cannot make a temporary home folder\n";
            return 2;
        }
        std::filesystem::path home = pattern;
        SeedRun run(seed, taps);
        std::string fault;
        std::filesystem::create_directories(out);
        std::filesystem::path running = std::filesystem::path(out) / fmt::format("seed-{}.running.drive", seed);
        try {
            run.Play(home, running);
        } catch (const std::exception& e) {
            fault = e.what();
        }
        total += run.Taps();
        if (fault.empty()) {
            std::cout << fmt::format("seed {}: {} taps, ok", seed, run.Taps()) << '\n' << std::flush;
        } else {
            ++failed;
            std::filesystem::path script = std::filesystem::path(out) / fmt::format("seed-{}.drive", seed);
            std::ofstream(script) << run.Script();
            std::cout << fmt::format("seed {}: FAILED after {} taps: {}\n  replay: cindervale-drive {}", seed,
                                     run.Taps(), fault, script.string())
                      << '\n'
                      << std::flush;
        }
        std::error_code ignored;
        std::filesystem::remove(running, ignored);
        std::filesystem::remove(out, ignored);  // only when empty
        std::filesystem::remove_all(home, ignored);
    }
    std::cout << fmt::format("{} seeds, {} taps, {} failed", seeds, total, failed) << '\n';
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "soak: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "soak: " << "an unknown failure" << "\n";
    }
    return 1;
}

// cindervale-sweep: every stored key and every remote value, in turn, missing, empty, cut short, of the
// wrong type, negative and huge. For each, the real game starts on a save made by play, every other record
// must read as it does after an undamaged start, and the player gets into a level, wins it and is back
// on the home screen. Prints one line per failing case and a table at the end; exits 1 when any fails.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/drive/driver.h"
#include "damage.h"
#include "platform/notices.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/remote/remote_config_info.h"

namespace {

using namespace cv;
using namespace cv::sweep;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Values = std::map<std::string, PreferenceValue, std::less<>>;

// The save the sweep damages: a first run through two levels, and a second start on the next day, so
// that the records of levels, lives, gifts, the home screen and its windows are all written.
const std::vector<std::string> kFirstRun = {"start", "tap #accept", "wait 2"};
const std::vector<std::string> kNextDay = {"quit", "now 2026-03-03T11:00:00", "start", "wait 2", "dismiss"};

std::string Text(const PreferenceValue& value) {
    Json json;
    std::visit([&](const auto& v) { json = v; }, value);
    return json.is_string() ? json.get<std::string>() : json.dump();
}

// Two values, from a little before where they first differ.
std::string Difference(const PreferenceValue& was, const PreferenceValue& is) {
    std::string a = Text(was), b = Text(is);
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    size_t from = at > 40 ? at - 40 : 0;
    auto part = [&](const std::string& text) {
        std::string cut = text.substr(std::min(from, text.size()), 100);
        return (from ? "..." : "") + cut + (from + 100 < text.size() ? "..." : "");
    };
    return fmt::format("{} to {}", part(a), part(b));
}

// Stored keys that hold a remote value's copy, or a number taken from it: they follow the value.
const std::multimap<std::string, std::string, std::less<>> kRemoteCopies = {
    {"AdSetting_level", "KeyUtils.RemoteAdsSettingLevel"},
    {"AdSetting_play", "KeyUtils.RemoteAdSettingPlay"},
    {"AdSetting_time_normal", "KeyUtils.RemoteAdsSettingTimeLevel"},
    {"OpenAd", "KeyUtils.RemoteOpenAds"},
    {"Daily_Challenge", "CoinWinDailyChallenge"},
    {"Daily_Challenge", "Daily_Challenge_Unlock_Level"},
};

// Cases that still fail, each with the fault it shows: printed as open, not counted against the run,
// until the fault is mended.
const std::map<std::string, std::string, std::less<>> kOpen = {};

struct Case {
    std::string key;
    bool remote = false;
    Damage damage = Damage::Missing;
    std::string Name() const { return fmt::format("{} {} {}", remote ? "remote" : "stored", key, DamageName(damage)); }
};

class Sweep {
public:
    Sweep(fs::path work, bool verbose) : work_(std::move(work)), verbose_(verbose) {}

    void MakeSave() {
        base_ = work_ / "base";
        fs::create_directories(base_);
        drive::Driver driver(Options(base_, "2026-03-02T10:00:00"), answers_);
        for (const std::string& line : kFirstRun) Run(driver, line);
        PlayLevel(driver);
        PlayLevel(driver);
        for (const std::string& line : kNextDay) Run(driver, line);
        Run(driver, "quit");
        remoteBody_ = Json::parse(std::ifstream(fs::path(CINDERVALE_SOURCE_DATA) / "remote" / "defaults.json"));
        // What an undamaged start leaves: the yardstick of every case. Records it writes anew (the offline
        // time, today's tasks drawn at random) need only be there; the others must be kept as they were.
        expected_ = StartAndRead(CopyBase("expected"), nullptr);
        Notices notices;
        Preferences prefs(PlatformPaths::UnderHome(base_).data, notices);
        for (const auto& [key, value] : expected_) {
            auto stored = prefs.Game().Values().find(key);
            if (stored != prefs.Game().Values().end() && stored->second == value) kept_.insert(key);
        }
    }

    std::vector<std::string> StoredKeys() const {
        std::vector<std::string> keys;
        Notices notices;
        Preferences prefs(PlatformPaths::UnderHome(base_).data, notices);
        for (const auto& [key, value] : prefs.Game().Values()) keys.push_back(key);
        return keys;
    }

    std::vector<std::string> RemoteKeys() const {
        std::set<std::string> keys;
        for (const auto& info : FirebaseRemoteConfigData::Shipped().infos) keys.insert(info.name);
        for (const auto& [key, value] : remoteBody_.items()) keys.insert(key);
        return {keys.begin(), keys.end()};
    }

    // The case's fault, or nothing when the game held.
    std::optional<std::string> RunCase(const Case& c) {
        fs::path home = CopyBase(fmt::format("case-{}", count_++));
        if (c.remote) {
            DamageRemote(home, c);
        } else {
            DamageStored(home, c);
        }
        std::string fault;
        try {
            Values after = StartAndRead(home, &fault);
            if (!fault.empty()) return fault;
            for (const auto& [key, value] : expected_) {
                if (Exempt(c, key)) continue;
                auto found = after.find(key);
                if (found == after.end()) return fmt::format("{} was lost", key);
                if (kept_.contains(key) && found->second != value)
                    return fmt::format("{} changed from {}", key, Difference(value, found->second));
            }
        } catch (const std::exception& e) {
            return e.what();
        }
        std::error_code ignored;
        fs::remove_all(home, ignored);
        return std::nullopt;
    }

private:
    // Each case starts a day after the save's last run, as a player coming back would.
    drive::DriveOptions Options(const fs::path& home, const char* now = "2026-03-04T09:00:00") const {
        drive::DriveOptions options;
        options.home = home;
        options.now = now;
        return options;
    }

    void Run(drive::Driver& driver, const std::string& line) {
        if (verbose_) std::cerr << "  > " << line << "\n";
        if (auto command = drive::ParseLine(line, 0)) driver.Run(*command);
    }

    fs::path CopyBase(const std::string& name) const {
        fs::path home = work_ / name;
        fs::remove_all(home);
        fs::copy(base_, home, fs::copy_options::recursive);
        return home;
    }

    // The damaged key itself, and where the game keeps a damaged record aside, may change.
    static bool Exempt(const Case& c, const std::string& key) {
        if (key == c.key || key == c.key + ".unreadable") return true;
        auto [first, last] = kRemoteCopies.equal_range(c.key);
        for (auto it = first; it != last; ++it)
            if (c.remote && it->second == key) return true;
        return false;
    }

    void DamageStored(const fs::path& home, const Case& c) const {
        Notices notices;
        Preferences prefs(PlatformPaths::UnderHome(home).data, notices);
        PreferenceValue value = prefs.Game().Values().at(c.key);
        std::optional<PreferenceValue> damaged = DamagedStored(value, c.damage);
        if (!damaged) {
            prefs.DeleteKey(c.key);
        } else if (auto* n = std::get_if<int32_t>(&*damaged)) {
            prefs.DeleteKey(c.key);
            prefs.SetInt(c.key, *n);
        } else if (auto* f = std::get_if<float>(&*damaged)) {
            prefs.DeleteKey(c.key);
            prefs.SetFloat(c.key, *f);
        } else {
            prefs.DeleteKey(c.key);
            prefs.SetString(c.key, std::get<std::string>(*damaged));
        }
        prefs.Sync();
    }

    void DamageRemote(const fs::path& home, const Case& c) const {
        Json body = remoteBody_;
        std::string text;
        if (auto found = body.find(c.key); found != body.end() && found->is_string()) text = found->get<std::string>();
        for (const auto& info : FirebaseRemoteConfigData::Shipped().infos)
            if (info.name == c.key && text.empty()) text = info.defaultValue;
        std::optional<std::string> damaged = DamagedRemote(text, c.damage);
        if (damaged) {
            body[c.key] = *damaged;
        } else {
            body.erase(c.key);
        }
        fs::path file = home / "remote.json";
        std::ofstream(file) << body.dump(1);
        PlatformPaths paths = PlatformPaths::UnderHome(home);
        fs::create_directories(paths.config);
        Json settings = {{std::string(setting::kRemoteConfigUrl), file.string()}};
        std::ofstream(paths.config / Settings::kFileName) << settings.dump();
    }

    // Starts the game on the home, reads every record once it stands, then plays a level and back.
    Values StartAndRead(const fs::path& home, std::string* fault) {
        drive::Driver driver(Options(home), answers_);
        Values values;
        try {
            Run(driver, "start");
            Run(driver, "wait 2");
            values = driver.Playing()->Prefs().Game().Values();
            PlayLevel(driver);
            Run(driver, "quit");
        } catch (const std::exception& e) {
            std::string why = fmt::format("{}; screen: {}", e.what(), driver.Screen());
            if (!fault) throw std::runtime_error(why);
            *fault = why;
        }
        return values;
    }

    // From wherever the game stands between levels (Home, or a level it went straight into), one level
    // played through and collected, until Home or the next level stands.
    void PlayLevel(drive::Driver& driver) {
        Dismiss(driver);
        if (Shows(driver, "play")) Run(driver, "tap #play");
        // Past the last level, Play offers a level at random.
        Run(driver, "wait 1");
        if (Shows(driver, "play-random")) Run(driver, "tap #play-random");
        Run(driver, "solve");
        // The result window's collect button: the plain one, or on the first level the only one.
        for (int i = 0; i < 60 && !Shows(driver, "continue") && !Shows(driver, "double"); ++i) Run(driver, "wait 0.5");
        Run(driver, Shows(driver, "continue") ? "tap #continue" : "tap #double");
        Run(driver, "wait 2");
        Run(driver, "dismiss");
        std::string scene = Json::parse(driver.Screen())["scene"];
        if (scene != "Home" && scene != "Gameplay")
            throw std::runtime_error("after a level the game stands on " + scene);
    }

    // The driver's dismiss, and the taps a player gives the tutorials it leaves alone: a feature's first
    // reward is claimed where the hand points (a save far along meets several features' intros at once).
    void Dismiss(drive::Driver& driver) {
        for (int attempt = 0;; ++attempt) {
            try {
                Run(driver, "dismiss");
                return;
            } catch (const drive::DriveFailure&) {
                if (attempt == 3 || !Shows(driver, "claim")) throw;
                Run(driver, "tap #claim");
            }
        }
    }

    bool Shows(drive::Driver& driver, std::string_view button) const {
        Json screen = Json::parse(driver.Screen());
        for (const auto& shown : screen["buttons"])
            if (shown == button) return true;
        return false;
    }

    fs::path work_;
    bool verbose_;
    fs::path base_;
    Json remoteBody_;
    Values expected_;
    std::set<std::string, std::less<>> kept_;
    std::ostringstream answers_;
    int count_ = 0;
};

fs::path FreshFolder() {
    std::string pattern = (fs::temp_directory_path() / "cindervale-sweep-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Damages every stored key and remote value in turn and checks that the game holds."};
    std::string which = "all", shard = "0/1", only;
    bool verbose = false, list = false, longForm = false;
    cli.add_option("--keys", which, "stored, remote or all")->check(CLI::IsMember({"stored", "remote", "all"}));
    cli.add_option("--shard", shard, "I/N: the I-th of N equal parts of the cases (from 0)");
    cli.add_option("--only", only, "Only the cases of this key");
    cli.add_flag("--long", longForm, "Every key with every damage (the short form gives each key two of them)");
    cli.add_flag("--list", list, "Print the cases and stop");
    cli.add_flag("--verbose", verbose, "Print every command played");
    CLI11_PARSE(cli, argc, argv);
    int shardIndex = 0, shardCount = 1;
    if (std::sscanf(shard.c_str(), "%d/%d", &shardIndex, &shardCount) != 2 || shardCount < 1 || shardIndex < 0 ||
        shardIndex >= shardCount) {
        std::cerr << "--shard takes I/N with 0 <= I < N\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    fs::path work = FreshFolder();
    struct Cleanup {
        fs::path folder;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } cleanup{work};

    Sweep sweep(work, verbose);
    try {
        sweep.MakeSave();
    } catch (const std::exception& e) {
        std::cerr << "the save to damage could not be made: " << e.what() << "\n";
        return 1;
    }
    std::vector<Case> cases;
    auto add = [&](const std::vector<std::string>& keys, bool remote) {
        for (size_t k = 0; k < keys.size(); ++k) {
            if (!only.empty() && keys[k] != only) continue;
            for (size_t d = 0; d < std::size(kDamages); ++d) {
                // The short form turns each key's two damages a step on from the last key's, so that all six
                // meet every kind of key across the list.
                if (!longForm && only.empty() && d != (2 * k) % 6 && d != (2 * k + 1) % 6) continue;
                cases.push_back({keys[k], remote, kDamages[d]});
            }
        }
    };
    if (which != "remote") add(sweep.StoredKeys(), false);
    if (which != "stored") add(sweep.RemoteKeys(), true);

    std::vector<std::pair<std::string, std::string>> failures;
    int ran = 0, open = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (static_cast<int>(i % shardCount) != shardIndex) continue;
        ++ran;
        if (list) {
            std::cout << cases[i].Name() << "\n";
            continue;
        }
        if (verbose) std::cerr << cases[i].Name() << "\n";
        if (auto known = kOpen.find(cases[i].Name()); known != kOpen.end()) {
            std::cout << "OPEN " << cases[i].Name() << ": " << known->second << std::endl;
            --ran;
            ++open;
            continue;
        }
        if (auto fault = sweep.RunCase(cases[i])) {
            std::cout << "FAIL " << cases[i].Name() << ": " << *fault << std::endl;
            failures.emplace_back(cases[i].Name(), *fault);
        }
    }
    if (list) return 0;
    std::cout << fmt::format("{} of {} cases held, {} open", ran - static_cast<int>(failures.size()), ran, open)
              << std::endl;
    for (const auto& [name, fault] : failures) std::cout << fmt::format("  {:<48} {}", name, fault) << "\n";
    return failures.empty() ? 0 : 1;
}

// cindervale-kill: kills the game with SIGKILL at random moments of play, again and again on one save.
// After each kill the save must open, every record must read, no balance may be negative, and the save
// must hold exactly what one of the child's commits held (or what it held before the child began).
//
// The child is this program again with --child: it plays the real game in the driver with random taps and
// writes the digest of each commit's state to a log, with one unbuffered write before the commit begins,
// so that a kill at any point leaves the log ahead of the save or level with it, never behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "app/drive/driver.h"
#include "platform/preferences.h"
#include "save_check.h"

namespace {

void Drive(cv::drive::Driver& driver, const std::string& line) {
    if (auto command = cv::drive::ParseLine(line, 0)) driver.Run(*command);
}

// Plays until killed. Exits 1 on anything the driver reports (an exception in the frame loop).
int RunChild(const std::filesystem::path& home, uint64_t seed, const std::string& now,
             const std::filesystem::path& digests) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int log = ::open(digests.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) {
        std::cerr << "cannot write " << digests << "\n";
        return 2;
    }
    cv::drive::DriveOptions options;
    options.home = home;
    options.seed = seed;
    options.now = now;
    options.onSaveOpened = [log](cv::Preferences& prefs) {
        prefs.beforeCommit = [log](const cv::PreferenceTable& game, const cv::PreferenceTable& shared) {
            std::string line = fmt::format("{:016x}\n", cv::soak::Digest(game, shared));
            // One write(2) reaches the kernel whole before the commit starts; a kill cannot undo it.
            if (::write(log, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::abort();
        };
    };
    std::ostringstream answers;
    cv::drive::Driver driver(options, answers);
    std::mt19937_64 random(seed);
    try {
        Drive(driver, "start");
        for (;;) {
            uint64_t roll = random() % 100;
            if (roll < 75) {
                Drive(driver, fmt::format("monkey {}", 3 + random() % 10));
            } else if (roll < 85) {
                // Pause makes the save durable: the other way a commit is made.
                Drive(driver, "pause");
                Drive(driver, "resume");
            } else if (roll < 92) {
                Drive(driver, fmt::format("clock {}", random() % 20000));
            } else if (roll < 97) {
                Drive(driver, fmt::format("wait {}", 1 + random() % 5));
            } else {
                Drive(driver, "quit");
                Drive(driver, "start");
            }
            if (!driver.Started()) Drive(driver, "start");
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\nscreen: " << driver.Screen() << "\n";
        return 1;
    }
}

std::set<uint64_t> ReadDigests(const std::filesystem::path& file) {
    std::set<uint64_t> digests;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.size() == 16) digests.insert(std::stoull(line, nullptr, 16));
    return digests;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
    CLI::App cli{"Kills the game at random moments of play and checks the save after each kill."};
    int kills = 20;
    uint64_t seed = 1;
    double longest = 4;
    std::string home, now = "2026-03-02T10:00:00", digestLog;
    bool child = false;
    cli.add_option("--kills", kills, "How many kills");
    cli.add_option("--seed", seed, "The seed of the moments and of the play");
    cli.add_option("--longest", longest, "The longest a child plays before its kill, in seconds");
    cli.add_option("--home", home, "The folder of the save (default: a new temporary folder, removed at the end)");
    cli.add_flag("--child", child, "Play until killed (the kill test starts itself so)");
    cli.add_option("--now", now, "The child's local time at start");
    cli.add_option("--digests", digestLog, "The child's log of commit digests");
    CLI11_PARSE(cli, argc, argv);

    if (child) return RunChild(home, seed, now, digestLog);

    bool ownHome = home.empty();
    if (ownHome) {
        std::string pattern = (std::filesystem::temp_directory_path() / "cindervale-kill-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "cannot make a temporary home folder\n";
            return 2;
        }
        home = pattern;
    }
    std::filesystem::path folder = home;
    std::filesystem::path data = folder / "data";
    std::filesystem::path digestFile = folder / "digests.log";
    std::filesystem::path errors = folder / "child.err";
    std::mt19937_64 random(seed);
    auto start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{10};

    // What the save held before each child began: the empty save at first.
    uint64_t before = cv::soak::Digest(cv::PreferenceTable(), cv::PreferenceTable());
    int failed = 0, matchedLast = 0, untouched = 0;
    for (int round = 0; round < kills; ++round) {
        std::filesystem::remove(digestFile);
        // Each child starts a little later than the last, so that lives, gifts and events move on.
        std::string childNow = fmt::format("{:%Y-%m-%dT%H:%M:%S}", start + std::chrono::hours{round * 5});
        std::string childSeed = std::to_string(seed * 1000003 + static_cast<uint64_t>(round));
        pid_t pid = fork();
        if (pid < 0) {
            std::cerr << "cannot fork\n";
            return 2;
        }
        if (pid == 0) {
            int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) dup2(err, 2);
            int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 1);
            execl("/proc/self/exe", "cindervale-kill", "--child", "--home", home.c_str(), "--seed", childSeed.c_str(),
                  "--now", childNow.c_str(), "--digests", digestFile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // A moment anywhere from the first steps of start-up to well into play.
        auto delay = std::chrono::microseconds(50'000 + random() % static_cast<uint64_t>(longest * 1e6));
        auto until = std::chrono::steady_clock::now() + delay;
        int status = 0;
        bool ended = false;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                ended = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!ended) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        std::vector<std::string> faults;
        if (ended || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            faults.push_back(fmt::format("the child ended by itself (status {}): {}", status, ReadAll(errors)));

        std::set<uint64_t> digests = ReadDigests(digestFile);
        cv::soak::SaveCheck check = cv::soak::CheckSave(data);
        faults.insert(faults.end(), check.faults.begin(), check.faults.end());
        bool known = digests.count(check.digest) || before == check.digest;
        if (!known)
            faults.push_back(fmt::format("the save holds {:016x}, which no commit of the child held ({} commits)",
                                         check.digest, digests.size()));
        if (faults.empty()) {
            // Where it stood: the last commit begun, or one before it when the kill came mid-commit.
            std::ifstream in(digestFile);
            std::string line, last;
            while (std::getline(in, line))
                if (line.size() == 16) last = line;
            if (!last.empty() && std::stoull(last, nullptr, 16) == check.digest) ++matchedLast;
            if (digests.empty()) ++untouched;
        } else {
            ++failed;
            std::cout << fmt::format("kill {} (after {} ms, child seed {}, now {}): FAILED", round,
                                     std::chrono::duration_cast<std::chrono::milliseconds>(delay).count(), childSeed,
                                     childNow)
                      << '\n';
            for (const auto& fault : faults) std::cout << "  " << fault << '\n';
            std::cout.flush();
            if (failed >= 5) break;
        }
        before = check.digest;
    }
    std::cout << fmt::format(
                     "{} kills, {} failed; the save held the last commit begun after {}, an earlier one "
                     "after the rest, and nothing new after {}",
                     kills, failed, matchedLast, untouched)
              << '\n';
    if (ownHome && !failed) std::filesystem::remove_all(folder);
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "kill: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "kill: " << "an unknown failure" << "\n";
    }
    return 1;
}

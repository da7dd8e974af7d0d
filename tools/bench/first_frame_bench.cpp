// The first frame: from launching the game to its first frame presented.
#include <fmt/format.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "bench.h"
#include "child.h"
#include "engine/assets/asset_store.h"
#include "game_run.h"

namespace cv::bench {

namespace {

// Makes one shell word of a path, since popen runs its command through a shell. A single quote
// cannot stand inside single quotes, so each one closes the word, adds an escaped quote and
// reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

// The launched program: the game's App, offscreen, in a fresh home folder; one frame, then how long
// after launch it was presented.
int FirstFrameChild() {
    const char* launch = std::getenv(kLaunchVariable);
    if (!launch) {
        fmt::print(stderr, "--first-frame-child is started by the first-frame bench\n");
        return 2;
    }
    std::string home = (std::filesystem::temp_directory_path() / "cindervale-bench-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        fmt::print(stderr, "cannot make a home folder\n");
        return 1;
    }
    int status = 0;
    try {
        AppOptions options;
        options.home = home;
        options.offscreen = true;
        options.width = 540;
        options.height = 960;
        options.handleSignals = false;
        App app(std::move(options));
        app.Frame(1.0 / 60);
        // Both readings come from the same system clock, so a launch at 5,000,000,000 ns and a
        // frame done at 5,180,000,000 ns give 180 ms.
        double ms = static_cast<double>(MonotonicNs() - std::atoll(launch)) / 1e6;
        const AssetStore* store = AssetStore::Find();
        // RunFirstFrame scans exactly three fields from this line, so an empty folder is written
        // as "-"; left blank, the scan would find two fields and count the run as failed.
        fmt::print("{:.3f} {} {}\n", ms, store ? store->SpriteCount() : 0,
                   store && !store->Folder().empty() ? store->Folder() : "-");
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}\n", e.what());
        status = 1;
    }
    // The App lived inside the try block, so it is already destroyed here, after an exception too,
    // and no longer uses the folder being removed.
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return status;
}

namespace {

// Every sample is a new process, so nothing held in memory carries over from one run to the next.
// The first run that fails ends the bench before any figure is added. The shell empties the error
// file at each launch, so the line quoted on failure comes from that run.
void RunFirstFrame(const Options& options, Report& report) {
    report.Note("the game's App, offscreen 540x960, a fresh home folder, one frame");
    std::vector<double> first, exit;
    std::string folder;
    size_t sprites = 0;
    std::string errors = (std::filesystem::temp_directory_path() / "cindervale-bench-first-frame.log").string();
    for (int run = 0; run < options.runs; ++run) {
        // Taken before popen, so the shell's own start counts towards both the first frame and the
        // exit time.
        int64_t start = MonotonicNs();
        setenv(kLaunchVariable, std::to_string(start).c_str(), 1);
        // The child's stderr (the sound library's complaints with no device) is shown only on failure.
        FILE* child = popen((Quoted(options.program) + " --first-frame-child 2>" + Quoted(errors)).c_str(), "r");
        if (!child) {
            report.Fail("cannot start the program");
            return;
        }
        char line[4096] = {};
        bool read = std::fgets(line, sizeof line, child) != nullptr;
        int status = pclose(child);
        // pclose has waited for the process to end, so this sample also covers the App's teardown
        // and the removal of its home folder.
        exit.push_back(static_cast<double>(MonotonicNs() - start) / 1e6);
        double ms = 0;
        char where[4000] = {};
        // The width 3999 leaves room for the terminating null in where. The sprite count and
        // folder are overwritten by each run, so the note below describes the last one.
        if (!read || status != 0 || std::sscanf(line, "%lf %zu %3999s", &ms, &sprites, where) != 3) {
            std::ifstream in(errors);
            std::string last, text;
            while (std::getline(in, text))
                if (!text.empty()) last = text;
            report.Fail(fmt::format("the launched program failed (status {}): {}", WEXITSTATUS(status), last));
            return;
        }
        folder = where;
        first.push_back(ms);
    }
    // A bare SDL window of the same size and renderer, launched the same way, to its first present.
    std::vector<double> bare;
    for (int run = 0; run < options.runs; ++run) {
        setenv(kLaunchVariable, std::to_string(MonotonicNs()).c_str(), 1);
        ChildResult child = RunChild(options.program, {"--bare-window-child"});
        double rss = 0, peak = 0, ms = 0;
        // Only the third figure is used; the two before it are scanned just to reach it, and a
        // negative time counts as a failed run.
        if (child.status != 0 || std::sscanf(child.out.c_str(), "%lf %lf %lf", &rss, &peak, &ms) != 3 || ms < 0) {
            report.Fail("the bare window did not run: " + child.lastError);
            return;
        }
        bare.push_back(ms);
    }
    // The variable was set in this process's own environment, which children started later would
    // otherwise inherit.
    unsetenv(kLaunchVariable);
    report.Note(folder == "-" ? "no asset folder found: no atlas, fonts from the system"
                              : fmt::format("assets: {} sprites", sprites));
    report.Add("first frame p50", Percentile(first, 50), "ms", 300.0, Percentile(bare, 50));
    report.Add("first frame max", Percentile(first, 100), "ms", 300.0, Percentile(bare, 100));
    report.Add("launch to exit p50", Percentile(exit, 50), "ms");
}

CV_BENCH("first_frame", "launch to the first frame presented", RunFirstFrame);

}  // namespace
}  // namespace cv::bench

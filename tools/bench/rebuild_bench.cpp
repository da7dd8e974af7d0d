// The rebuild: one game source file changed, then the release build compiles it and links the game.
#include <fmt/format.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "bench.h"

namespace cv::bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChanged = "src/engine/scene/node.cpp";  // low in the floors: everything links it

int Build(const std::string& target, bool cached) {
    // Without ccache the touched file really compiles, as an edited one would.
    std::string command = fmt::format("{}cmake --build '{}' --target '{}' -j 3 >/dev/null 2>&1",
                                      cached ? "" : "CCACHE_DISABLE=1 ", CV_BINARY_DIR, target);
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

void RunRebuild(const Options& options, Report& report) {
    fs::path source = fs::path(CV_SOURCE_DIR) / kChanged;
    if (!fs::exists(fs::path(CV_BINARY_DIR) / "build.ninja") || !fs::exists(source)) {
        report.Fail("no build tree beside this program's sources");
        return;
    }
    std::string target = options.rebuildTarget.empty() ? "cindervale" : options.rebuildTarget;
    report.Note(fmt::format("touch {}, build {} (ccache off for the build)", kChanged, target));
    if (Build(target, true) != 0) {
        report.Fail(fmt::format("{} does not build as it stands", target));
        return;
    }
    fs::last_write_time(source, fs::file_time_type::clock::now());
    auto start = std::chrono::steady_clock::now();
    int status = Build(target, false);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) {
        report.Fail(fmt::format("the rebuild of {} failed", target));
        return;
    }
    report.Add("rebuild and link", seconds, "s", 15.0);
}

CV_BENCH("rebuild", "one source file changed, compiled and linked", RunRebuild);

}  // namespace
}  // namespace cv::bench

// Installed size: the release build installed into a folder of its own, measured as `du` measures it.
#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "bench.h"
#include "game_run.h"

namespace cv::bench {
namespace {

namespace fs = std::filesystem;

// Bytes on disk, as `du` counts them: blocks, each hard-linked file once.
double DiskMb(const fs::path& root) {
    std::string out = (fs::temp_directory_path() / "cindervale-bench-du.txt").string();
    std::string command = fmt::format("du -sk '{}' >'{}' 2>/dev/null", root.string(), out);
    if (std::system(command.c_str()) != 0) return -1;
    FILE* in = std::fopen(out.c_str(), "r");
    double kb = -1;
    if (in) {
        if (std::fscanf(in, "%lf", &kb) != 1) kb = -1;
        std::fclose(in);
    }
    fs::remove(out);
    return kb < 0 ? -1 : kb / 1024;
}

bool HasGame(const fs::path& prefix) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(prefix, error); it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->path().filename() == "cindervale" && it->is_regular_file()) return true;
    return false;
}

void RunInstall(const Options&, Report& report) {
    fs::path build = CV_BINARY_DIR;
    if (!fs::exists(build / "cmake_install.cmake")) {
        report.Fail("no build tree beside this program's sources");
        return;
    }
    TempHome prefix;
    std::string command =
        fmt::format("cmake --install '{}' --prefix '{}' >/dev/null 2>&1", build.string(), prefix.Path().string());
    int status = std::system(command.c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && HasGame(prefix.Path())) {
        report.Note("cmake --install of the release build into an empty prefix");
        report.Add("installed size", DiskMb(prefix.Path()), "MB", 40.0);
        return;
    }
    // Without install rules, what an install would carry: the game, its baked assets and its data.
    fs::path game = build / "bin" / "cindervale";
    fs::path assets = build / "assets";
    fs::path data = fs::path(CV_SOURCE_DIR) / "data";
    if (!fs::exists(game) || !fs::exists(assets) || !fs::exists(data)) {
        report.Fail("the install holds no game, and the build has no game or baked assets to measure");
        return;
    }
    // The release build carries its debug information; an install ships the program stripped of it.
    fs::path stripped = prefix.Path() / "cindervale";
    std::string strip = fmt::format("strip -o '{}' '{}' >/dev/null 2>&1", stripped.string(), game.string());
    if (std::system(strip.c_str()) != 0) {
        report.Fail("cannot strip a copy of the game to measure it");
        return;
    }
    double builtMb = DiskMb(game), gameMb = DiskMb(stripped), assetsMb = DiskMb(assets), dataMb = DiskMb(data);
    report.Note("the install holds no game yet: the program stripped, the baked assets and the data folder measured");
    report.Add("  program as built", builtMb, "MB");
    report.Add("  program stripped", gameMb, "MB");
    report.Add("  baked assets", assetsMb, "MB");
    report.Add("  data", dataMb, "MB");
    report.Add("installed size", gameMb + assetsMb + dataMb, "MB", 40.0);
}

CV_BENCH("install", "the installed game's size on disk", RunInstall);

}  // namespace
}  // namespace cv::bench

// cindervale-drive: plays the real game without a window, in simulated time, from a script.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/drive/driver.h"
#include "app/side_boards.h"

namespace {
std::filesystem::path FreshHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cindervale-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary home folder");
    return pattern;
}

int Run(int argc, char** argv) {
    CLI::App cli{"Plays Cindervale without a window, in simulated time, through the same pointer path as a player."};
    cv::drive::DriveOptions options;
    std::string home, size = "540x960", script;
    cli.add_option("--home", home, "Folder for every file the game writes (default: a new temporary folder)");
    cli.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT");
    cli.add_option("--now", options.now, "The local time at start");
    cli.add_option("--zone", options.zone, "The time zone");
    cli.add_option("--locale", options.locale, "The locale");
    cli.add_option("--seed", options.seed, "The seed of every random choice");
    cli.add_flag("--test-build", options.testBuild, "Run the test build");
    cli.add_option("--layout", options.layout, "Play this board layout at once, as the level maker's test run");
    auto* mode = cli.add_option("--mode", options.mode, "Play a side board on its own: nut-merge or block-smash");
    cli.add_option("--level", options.level, "The side board's level (1 by default)")->needs(mode);
    cli.add_option("SCRIPT", script, "The script (default: standard input, a line at a time)");
    CLI11_PARSE(cli, argc, argv);

    if (!options.mode.empty() && !cv::FindSideBoard(options.mode)) {
        std::cerr << cv::CheckSideBoard(options.mode, options.level) << "\n";
        return 2;
    }
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
        options.height <= 0) {
        std::cerr << "--size takes WIDTHxHEIGHT, such as 540x960\n";
        return 2;
    }
    // The driver draws with real OpenGL and no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    options.home = home.empty() ? FreshHome() : std::filesystem::path(home);
    // A home of our own making goes when the run ends; one given to us stays for the caller to read.
    struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() {
            std::error_code ignored;
            if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
        }
    } cleanup{home.empty() ? options.home : std::filesystem::path()};

    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::cerr << "cannot read " << script << "\n";
            return 2;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;
    cv::drive::Driver driver(options, std::cout);
    std::string line;
    int number = 0;
    try {
        while (std::getline(in, line)) {
            ++number;
            if (auto command = cv::drive::ParseLine(line, number)) driver.Run(*command);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        std::cerr << "screen: " << driver.Screen() << "\n";
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // What escapes the script's own loop (a home folder that cannot be made, a game that cannot start) ends
    // the run with its reason.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "cindervale-drive: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "cindervale-drive: stopped by an unknown failure\n";
    }
    return 1;
}

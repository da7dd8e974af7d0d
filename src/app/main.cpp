/*
 * Reads the command line into AppOptions, runs the App and turns the outcome into an exit code: 0
 * for a normal end, 1 for a failure or exception, 2 for an unknown side board.
 */
#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/side_boards.h"
#include "engine/render/window.h"
#include "platform/log.h"
#include "platform/preferences.h"

int main(int argc, char** argv) {
    try {
        CLI::App cli{"Cindervale: move the screws until every wooden plate has fallen."};
        cv::AppOptions options;
        std::string home;
        cli.set_version_flag("--version", cv::App::Version());
        cli.add_option("--home", home, "Keep every file the game writes in this folder");
        cli.add_flag("--test-build", options.testBuild,
                     "The test build: no ads, rewarded videos granted at once, debug panels");
        cli.add_option("--screen", options.screen, "Show one screen's layout on its own (for looking at screens)");
        std::string layoutFolder;
        cli.add_option("--layout", options.layout, "Play this board layout at once (the level maker's test run)");
        cli.add_option("--layout-folder", layoutFolder, "The folder of that layout (the game's levels by default)");
        auto* mode = cli.add_option("--mode", options.mode, "Play a side board on its own: nut-merge or block-smash");
        // `needs` makes the parser refuse --level when --mode is absent.
        cli.add_option("--level", options.level, "The side board's level (1 by default)")->needs(mode);
        // Returns from main by itself on a parse error, and also after --help or --version.
        CLI11_PARSE(cli, argc, argv);
        // Looks at the board's name alone; CheckSideBoard is called here for its message, and a
        // known board goes on to App whatever its level.
        if (!options.mode.empty() && !cv::FindSideBoard(options.mode)) {
            cv::Log::Console(cv::CheckSideBoard(options.mode, options.level));
            return 2;
        }
        options.layoutFolder = layoutFolder;
        options.home = home;

        cv::App app(std::move(options));
        app.Run();
        // Run can also end without throwing and leave its reason in Failure.
        if (!app.Failure().empty()) {
            cv::Log::Console("Cindervale stopped: " + app.Failure());
            return 1;
        }
        return 0;
    } catch (const cv::SaveInUse& e) {
        // Handlers are tried in order, so the specific ones precede std::exception and print their
        // message without the "stopped" prefix.
        cv::Log::Console(e.what());
    } catch (const cv::NoDisplay& e) {
        cv::Log::Console(e.what());
    } catch (const std::exception& e) {
        cv::Log::Console(std::string("Cindervale stopped: ") + e.what());
    } catch (...) {
        cv::Log::Console("Cindervale stopped by an unknown failure");
    }
    return 1;
}

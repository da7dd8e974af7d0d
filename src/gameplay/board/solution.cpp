/*
 * Reads, checks and writes stored solutions as JSON, and lists the board holes that their hole
 * numbers refer to. Parsing throws on bad text; LoadSolution turns that into a log line and an
 * empty result.
 */
#include "gameplay/board/solution.h"

#include <fstream>
#include <sstream>

#include "gameplay/board/board_json.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level.h"
#include "platform/log.h"

namespace cv {

#ifndef CINDERVALE_SOURCE_DIR
// Without a build-time path, the solutions folder is looked up from the working directory.
#define CINDERVALE_SOURCE_DIR "."
#endif

namespace {
constexpr LogTag kLog{"solution"};
}

std::filesystem::path SolutionsFolder() {
    return std::filesystem::path(CINDERVALE_SOURCE_DIR) / "tools" / "levels" / "solutions";
}

Solution ParseSolution(const std::string& text, const std::string& where) {
    board_json::Json json;
    try {
        json = board_json::Json::parse(text);
    } catch (const std::exception& e) {
        throw BoardFormatError(where + " is not JSON: " + e.what());
    }
    Solution solution;
    board_json::Read(json, solution, where);
    // Only negative numbers can be refused here; the upper bounds depend on a board, which the
    // text does not carry.
    for (size_t i = 0; i < solution.moves.size(); ++i)
        if (solution.moves[i].screw < 0 || solution.moves[i].hole < 0)
            throw BoardFormatError(where + ": move " + std::to_string(i) + " has a negative index");
    return solution;
}

std::string SolutionText(const Solution& solution) {
    return board_json::Write(solution).dump(1);
}

std::optional<Solution> LoadSolution(const std::filesystem::path& folder, const std::string& name) {
    std::ifstream in(folder / (name + ".json"));
    // A file that cannot be opened gives nothing and logs nothing, unlike one that opens but does
    // not parse.
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    try {
        return ParseSolution(text.str(), name);
    } catch (const BoardFormatError& e) {
        kLog.Error("solution {} cannot be read: {}", name, e.what());
        return std::nullopt;
    }
}

bool SaveSolution(const std::filesystem::path& folder, const std::string& name, const Solution& solution) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::path file = folder / (name + ".json");
    std::filesystem::path part = folder / (name + ".json.part");
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(part);
        out << SolutionText(solution) << "\n";
        if (!out) {
            kLog.Error("solution {} cannot be written to {}", name, part.string());
            return false;
        }
    }
    // Written whole, then put in place, so that a failure never leaves half a solution.
    std::filesystem::rename(part, file, error);
    if (error) {
        kLog.Error("solution {} cannot be put in place: {}", name, error.message());
        return false;
    }
    return true;
}

// Holes that are gone or off the background are left out and take no number: if the second of
// three is off the background, the third has index 1. The order of allHoles must therefore stay as
// the board made it.
std::vector<Hole*> BoardHoles(const Level& level) {
    std::vector<Hole*> holes;
    for (const Ref<Hole>& hole : level.allHoles)
        if (Hole* live = hole.TryGet(); live && live->onBackground) holes.push_back(live);
    return holes;
}

}  // namespace cv

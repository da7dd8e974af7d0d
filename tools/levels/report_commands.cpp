// report: the levels in numbers (plates, screws, moves, how a careless player fares), into docs/levels.md.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "command.h"
#include "gameplay/authoring/careless.h"
#include "gameplay/authoring/solver_stages.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/level.h"
#include "gameplay/flow/level_stat.h"

#ifndef CV_SOURCE_DIR
#define CV_SOURCE_DIR "."
#endif

namespace cv::levels {
namespace {

// This is both the first line of the written section and the marker ReplaceSection looks for. If
// the wording changes, a document with the old heading gets a second section appended instead of
// having the first replaced.
constexpr const char* kHeading = "## The levels in numbers";

// The defaults describe a layout that could not be loaded, and Measure returns them untouched in
// that case. Moves start at -1 so that a missing solution differs from one with no moves.
struct LayoutNumbers {
    bool exists = false;
    int plates = 0;
    int screws = 0;
    int moves = -1;  // of the stored solution; -1 without one
    int wins = 0;    // careless runs won
    int runs = 0;
};

// Sums over a group of stages.
struct Group {
    // Each average has its own divisor: plates and screws go by the stages that are made, moves by
    // those with a solution, wins by the games played.
    int stages = 0, missing = 0, solved = 0;
    int plates = 0, screws = 0, moves = 0, wins = 0, runs = 0;
    // The minimum starts at the largest int so that the first made layout sets it. Row does not
    // print it while no stage is made.
    int minPlates = INT32_MAX, maxPlates = 0;

    void Add(const LayoutNumbers& layout) {
        ++stages;
        // A layout not made yet counts as a stage and as missing, and adds nothing to the sums, so
        // it does not pull the averages down.
        if (!layout.exists) {
            ++missing;
            return;
        }
        plates += layout.plates;
        screws += layout.screws;
        minPlates = std::min(minPlates, layout.plates);
        maxPlates = std::max(maxPlates, layout.plates);
        // Stages without a stored solution stay out of the moves average, or their -1 would be
        // added to it.
        if (layout.moves >= 0) {
            ++solved;
            moves += layout.moves;
        }
        wins += layout.wins;
        runs += layout.runs;
    }

    // One table row with the seven columns of kTableHead. For three stages, one of them missing,
    // with 10 and 14 plates in the others, made is 2 and the plates cell reads "12.0 (10-14)".
    // With 30 wins in 40 runs the last cell reads "75%".
    std::string Row(const std::string& label) const {
        int made = stages - missing;
        // Nothing made means a divisor of zero and a minimum that was never set, so the row gets
        // dashes instead.
        if (made == 0) return fmt::format("| {} | {} | 0 | - | - | - | - |\n", label, stages);
        return fmt::format("| {} | {} | {} | {:.1f} ({}-{}) | {:.1f} | {} | {} |\n", label, stages, made,
                           static_cast<double>(plates) / made, minPlates, maxPlates, static_cast<double>(screws) / made,
                           solved ? fmt::format("{:.1f}", static_cast<double>(moves) / solved) : std::string("-"),
                           runs ? fmt::format("{:.0f}%", 100.0 * wins / runs) : std::string("-"));
    }
};

// The placeholder takes the title of the first column. The columns must match both formats in Row,
// in number and in order.
constexpr const char* kTableHead =
    "| {} | Stages | Made | Plates (range) | Screws | Moves | Careless wins |\n|---|---|---|---|---|---|---|\n";

// Puts the new section where the old one stood and keeps the text around it, so a report can be
// written again into a document that has other sections.
std::string ReplaceSection(const std::string& text, const std::string& section) {
    size_t at = text.find(kHeading);
    // Without the heading the section goes at the end. The added newline gives a blank line before
    // it when the text ends in a single newline; an empty text needs none.
    if (at == std::string::npos) return text + (text.empty() || text.ends_with("\n\n") ? "" : "\n") + section;
    // The old section ends at the next second-level heading. Its own "### " headings do not match,
    // because the search wants a space after two hash signs. The text kept starts one past the
    // newline found, at the heading itself.
    size_t end = text.find("\n## ", at + 1);
    return text.substr(0, at) + section + (end == std::string::npos ? "" : text.substr(end + 1));
}

// One layout's numbers, with `runs` careless games of it within `seconds`.
LayoutNumbers Measure(const std::filesystem::path& levels, int number, float seconds, const BoardCatalogues& catalogues,
                      int runs, float pace) {
    LayoutNumbers layout;
    std::string name = fmt::format("Level_{}", number);
    auto data = LoadBuildableLevelData(levels, name, catalogues);
    // A layout that does not load returns with exists false and no runs, which Group::Add counts
    // as missing.
    if (!data) return layout;
    layout.exists = true;
    layout.plates = static_cast<int>(data->shapeDatas.size());
    layout.screws = static_cast<int>(data->screwDatas.size());
    if (auto solution = LoadSolution(SolutionsFolder(), name)) layout.moves = static_cast<int>(solution->moves.size());
    // The run number is handed over as the seed, so each layout is played with the same seeds, 1
    // to runs, and its figures can be compared with those of another report.
    for (int run = 1; run <= runs; ++run) {
        CarelessRun played = PlayCarelessly(*data, catalogues, static_cast<uint64_t>(run), pace, seconds);
        layout.wins += played.won ? 1 : 0;
        ++layout.runs;
    }
    return layout;
}

std::string Line(int number, const LayoutNumbers& layout) {
    return fmt::format("{:<10} {:2} plates, {:2} screws, {} moves, careless {} of {}", fmt::format("Level_{}", number),
                       layout.plates, layout.screws, layout.moves >= 0 ? std::to_string(layout.moves) : "no",
                       layout.wins, layout.runs);
}

// The careless games of the named layouts alone, one line each, within the time of the stage that plays
// each one; the docs are left as they are, since a few layouts make no report. A layout that cannot be
// loaded is named and makes the exit code 1.
int ReportLayouts(const std::vector<std::string>& names, const std::filesystem::path& data, int runs, float pace) {
    std::vector<int> layouts = ParseLayouts(names, data / "levels");
    // The uses are read once for all the names, as StageSecondsOf looks up in them the time each
    // layout is played in.
    auto uses = LayoutUses(data / "levels");
    BoardCatalogues catalogues = BoardCatalogues::Load(data / "board");
    int failed = 0;
    for (int number : layouts) {
        std::string name = fmt::format("Level_{}", number);
        // This load serves the error message and the time lookup below. Measure loads the layout
        // again by its number.
        auto layout = LoadBuildableLevelData(data / "levels", name, catalogues);
        if (!layout) {
            std::printf("%-10s cannot be loaded (missing or not buildable)\n", name.c_str());
            ++failed;
            continue;
        }
        float seconds = StageSecondsOf(number, *layout, uses);
        LayoutNumbers numbers = Measure(data / "levels", number, seconds, catalogues, runs, pace);
        std::printf("%s, in %.0f s at %.1f s a move\n", Line(number, numbers).c_str(), seconds, pace);
        // Output to a pipe or file is buffered, and the games can take a while, so each line is
        // pushed out as soon as it is known.
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}

// Reads the options, then goes one of two ways. With layout names it only measures those and
// prints them; without, it measures every layout in use, sums the results by difficulty and by
// tens of levels, and rewrites the section in the document.
int Report(const std::vector<std::string>& args) {
    int runs = 20;
    float pace = 1.3f;
    std::filesystem::path docs = std::filesystem::path(CV_SOURCE_DIR) / "docs" / "levels.md";
    bool outGiven = false;
    std::vector<std::string> names;  // layouts to measure on their own
    // Reads the word after option i as a number and moves i onto it, so the caller's loop steps
    // past both. A missing or unreadable word leaves used at 0. A half-read one such as "20x"
    // gives used 2 against a length of 3. Both are refused, as are numbers outside the range.
    auto numberAfter = [&](size_t& i, double low, double high) {
        std::string option = args[i];
        double value = -1;
        size_t used = 0;
        if (i + 1 < args.size()) try {
                value = std::stod(args[++i], &used);
            } catch (const std::exception&) {
                used = 0;
            }
        if (used == 0 || used != args[i].size() || value < low || value > high)
            throw std::invalid_argument(fmt::format("{} takes a number from {} to {}", option, low, high));
        return value;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--runs")
            runs = static_cast<int>(numberAfter(i, 1, 1000));
        else if (args[i] == "--pace")
            pace = static_cast<float>(numberAfter(i, 0.2, 5));
        else if (args[i] == "--out" && i + 1 < args.size()) {
            docs = args[++i];
            outGiven = true;
        } else if (args[i].starts_with("--"))
            throw std::invalid_argument("unknown argument " + args[i]);
        else
            names.push_back(args[i]);
    }
    // Checked after the loop, since the names and --out may come in either order.
    if (!names.empty() && outGiven)
        throw std::invalid_argument("--out writes the whole report; named layouts are only measured");
    std::filesystem::path data = SourceDataFolder();
    if (!names.empty()) return ReportLayouts(names, data, runs, pace);
    auto catalogue = LevelControllerData::Load(data / "levels" / "catalogue_0.json");
    if (!catalogue) throw std::runtime_error("catalogue_0.json cannot be read");
    auto uses = LayoutUses(data / "levels");
    BoardCatalogues catalogues = BoardCatalogues::Load(data / "board");

    // Keyed by layout number, so a layout shared by several stages is played once and its numbers
    // are added to each group that uses it.
    std::map<int, LayoutNumbers> numbers;
    for (const auto& [number, use] : uses) {
        LayoutNumbers& layout = numbers[number];
        layout = Measure(data / "levels", number, use.seconds, catalogues, runs, pace);
        // Progress goes to stderr, which leaves stdout with the section and the closing line.
        if (layout.exists) std::fprintf(stderr, "%s\n", Line(number, layout).c_str());
    }

    std::map<int, std::pair<Group, Group>> tens;  // first stages, second stages
    Group firstFour, normal, hard, superHard, daily;
    for (size_t n = 0; n < catalogue->levelStats.size(); ++n) {
        const LevelStat& level = catalogue->levelStats[n];
        int number = static_cast<int>(n) + 1;
        // Levels count from 1, so 1 is taken off before dividing: levels 1 to 10 share key 0 and
        // level 11 opens key 1. The row labels below turn the key back, 1 giving "11-20".
        auto& ten = tens[(number - 1) / 10];
        // A layout number not measured above gets a default entry from the map here, and so counts
        // as a stage not made.
        const LayoutNumbers& first = numbers[level.idStage[0]];
        ten.first.Add(first);
        (number <= 4 ? firstFour : normal).Add(first);
        // Only levels with a second stage reach the second group of their ten. A type other than
        // SuperHard is counted as hard.
        if (level.HasSecondStage()) {
            LevelType type = level.GetLastStageType();
            const LayoutNumbers& second = numbers[level.GetIdStage(type)];
            ten.second.Add(second);
            (type == LevelType::SuperHard ? superHard : hard).Add(second);
        }
    }
    for (const auto& [number, use] : uses)
        if (use.daily) daily.Add(numbers[number]);

    std::string section = fmt::format(
        "{}\n\nWritten by `cindervale-levels report` from catalogue 0, the layouts and their stored solutions. Moves "
        "are those of the stored solution; the careless player always frees the plate held by the fewest screws "
        "(ties, screws and holes at random) at {:.1f} s a move, {} seeded games a stage, within the stage's time. "
        "A stage whose layout is not made yet counts under Stages but not under Made.\n\n",
        kHeading, pace, runs);
    section += "### By difficulty\n\n" + fmt::format(kTableHead, "Stages of");
    section += firstFour.Row("levels 1 to 4") + normal.Row("later first stages") + hard.Row("hard second stages") +
               superHard.Row("super-hard second stages") + daily.Row("daily levels");
    section += "\n### By tens of levels\n\n" + fmt::format(kTableHead, "Levels, stage");
    for (const auto& [ten, groups] : tens) {
        section += groups.first.Row(fmt::format("{}-{}, first", ten * 10 + 1, ten * 10 + 10));
        // A ten without any second stage gets no second row, rather than a row of zeros and
        // dashes.
        if (groups.second.stages)
            section += groups.second.Row(fmt::format("{}-{}, second", ten * 10 + 1, ten * 10 + 10));
    }

    std::string text;
    // A document that cannot be opened leaves the text empty, and the section then becomes the
    // whole file. The stream lives only as long as this block, so reading is over before the file
    // is opened for writing, which empties it.
    if (std::ifstream in(docs); in) {
        std::stringstream read;
        read << in.rdbuf();
        text = read.str();
    }
    std::filesystem::create_directories(docs.parent_path());
    std::ofstream out(docs);
    out << ReplaceSection(text, section);
    if (!out) throw std::runtime_error("cannot write " + docs.string());
    std::printf("%s", section.c_str());
    std::printf("\nwritten into %s\n", docs.string().c_str());
    return 0;
}

const Register report{"report", "[LAYOUT...] [--runs N] [--pace S] [--out FILE]",
                      "the levels in numbers, with a careless player's wins, into docs/levels.md; or the "
                      "careless wins of the named layouts alone",
                      &Report};

}  // namespace
}  // namespace cv::levels

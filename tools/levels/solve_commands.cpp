// solve and check: the stored solutions of the layouts, searched for and replayed in the real physics.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "command.h"
#include "gameplay/authoring/solver.h"
#include "gameplay/authoring/solver_stages.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/level.h"

namespace cv::levels {
namespace {

// Verify counts one win for each entry, so the comparisons with 3 in Solve and Check, and the
// paces written out in the help text of `check`, have to change together with this list.
constexpr float kPaces[] = {1.0f, 1.3f, 1.6f};
// A stored solution must clear its stage within this share of the stage's time.
constexpr float kShareOfTime = 0.8f;

// A number given after an option, or a clear word about what is wrong with it.
float NumberAfter(const std::vector<std::string>& args, size_t& i, float low, float high) {
    const std::string& option = args[i];
    if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a number");
    // Moves the caller's own index onto the value, so the caller's loop goes on with the word
    // after it and does not take the number for a layout name.
    const std::string& text = args[++i];
    size_t used = 0;
    float value = 0;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // `used` catches trailing text: "1.3x" converts to 1.3 but uses 3 of its 4 characters. The
    // range test is negated so that NaN, for which both comparisons are false, is refused too. An
    // empty text leaves 0 with `used` equal to its size; the range refuses it, as both callers'
    // ranges start above 0.
    if (used != text.size() || !(value >= low && value <= high))
        throw std::invalid_argument(fmt::format("{} takes a number from {} to {}, not '{}'", option, low, high, text));
    return value;
}

std::string PaceText(float pace) {
    return fmt::format("{:.1f} s", pace);
}

// What a set of replays came to: `wins` runs from 0 to 3 and decides which solution is kept,
// `text` is the summary for the report line.
struct Verdict {
    int wins = 0;
    std::string text;
};

// Replays a solution at the three paces; one line each when `lines`.
Verdict Verify(const LevelData& layout, const Solution& solution, float limit, const BoardCatalogues& catalogues,
               const std::string& name, bool lines) {
    Verdict verdict;
    for (float pace : kPaces) {
        // The remaining paces are replayed even after a failure, so that `wins` can rank two
        // partial solutions.
        ReplayResult replay = Replay(layout, solution, pace, limit, catalogues);
        if (replay.won) ++verdict.wins;
        if (lines) {
            if (replay.won)
                std::printf("%-10s %s a move: won in %.1f s of %.0f s (%d moves)\n", name.c_str(),
                            PaceText(pace).c_str(), replay.seconds, limit, replay.movesMade);
            else
                std::printf("%-10s %s a move: FAILED, %s\n%-10s   board as left: %s\n", name.c_str(),
                            PaceText(pace).c_str(), replay.fault.c_str(), "", replay.board.c_str());
        }
        // Builds, for example, "1.0 s won in 42 s, 1.3 s failed, 1.6 s won in 55 s"; the separator
        // is left out while the text is empty.
        verdict.text += fmt::format("{}{} {}", verdict.text.empty() ? "" : ", ", PaceText(pace),
                                    replay.won ? fmt::format("won in {:.0f} s", replay.seconds) : "failed");
    }
    return verdict;
}

// Searches each layout at one pace after another and stops at the first solution that wins all
// three replays. Failing that, the find with the most wins is stored, unless the solution already
// on disk wins as often. A layout that cannot be loaded, solved or written does not stop the
// others, but it makes the result 1 instead of 0.
int Solve(const std::vector<std::string>& args) {
    std::vector<float> paces{1.3f, 1.0f, 1.6f};
    int budget = 300;
    bool missingOnly = false;
    std::vector<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--pace") {
            // The one pace replaces the whole list, but only for the search: Verify still replays
            // the find at all of kPaces.
            paces = {NumberAfter(args, i, 0.2f, 5)};
        } else if (args[i] == "--budget") {
            // The cast drops a fraction: 50.9 gives a budget of 50.
            budget = static_cast<int>(NumberAfter(args, i, 1, 100000));
        } else if (args[i] == "--missing") {
            missingOnly = true;
        } else if (args[i].starts_with("--")) {
            throw std::invalid_argument("unknown option " + args[i]);
        } else {
            names.push_back(args[i]);
        }
    }
    std::filesystem::path data = SourceDataFolder();
    std::vector<int> layouts = ParseLayouts(names, data / "levels");
    if (layouts.empty()) throw std::invalid_argument("name the layouts to solve: 12, Level_12, 12-21 or all");
    auto uses = LayoutUses(data / "levels");
    BoardCatalogues catalogues = BoardCatalogues::Load(data / "board");
    int failed = 0;
    for (int number : layouts) {
        std::string name = fmt::format("Level_{}", number);
        auto layout = LoadBuildableLevelData(data / "levels", name, catalogues);
        if (!layout) {
            std::printf("%-10s cannot be loaded (missing or not buildable)\n", name.c_str());
            ++failed;
            continue;
        }
        // A stage of 300 s gives a limit of 240 s, which holds for the search and the replays
        // alike.
        float limit = kShareOfTime * StageSecondsOf(number, *layout, uses);
        // The stored solution is replayed, not merely found, so a layout whose solution no longer
        // wins at every pace is searched again, like one that has none.
        if (missingOnly) {
            if (auto stored = LoadSolution(SolutionsFolder(), name);
                stored && Verify(*layout, *stored, limit, catalogues, name, false).wins == 3) {
                std::printf("%-10s its stored solution wins at all three paces\n", name.c_str());
                continue;
            }
        }
        auto started = std::chrono::steady_clock::now();
        std::optional<Solution> kept;
        int keptWins = 0;
        std::string keptText, lastWhy;
        int plays = 0;
        for (float pace : paces) {
            SolveOptions options;
            options.pace = pace;
            options.budget = budget;
            options.limit = limit;
            // The seed depends on the layout number alone, so a repeated run, and each pace within
            // a run, starts from the same seed.
            options.seed = static_cast<uint64_t>(number);
            // Progress goes to standard error, which leaves standard output with the result lines
            // only.
            options.progress = [&](int play, int, int bestLeft) {
                if (play % 25 == 0)
                    std::fprintf(stderr, "%s: play %d at %.1f s a move, best leaves %d plates\n", name.c_str(), play,
                                 pace, bestLeft);
            };
            SolveResult result = SolveLayout(*layout, catalogues, options);
            plays += result.plays;
            if (!result.solution) {
                lastWhy = fmt::format(
                    "at {} a move the best of {} plays left {} plates after {} moves ({})\n{:10}   "
                    "board as left: {}",
                    PaceText(pace), result.plays, result.platesLeft, result.best.size(), result.why, "", result.board);
                continue;
            }
            Verdict verdict = Verify(*layout, *result.solution, limit, catalogues, name, false);
            // A tie keeps the earlier find. A find that wins no replay is not kept at all, so its
            // layout can still end as NO SOLUTION, with the verdict given through `lastWhy`.
            if (verdict.wins > keptWins) {
                kept = result.solution;
                keptWins = verdict.wins;
                keptText = verdict.text;
            }
            if (keptWins == 3) break;
            lastWhy = "found at " + PaceText(pace) + " a move: " + verdict.text;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!kept) {
            std::printf("%-10s NO SOLUTION in %d plays (%.0f s): %s\n", name.c_str(), plays, seconds, lastWhy.c_str());
            ++failed;
            continue;
        }
        if (keptWins < 3) {
            // A partial find never replaces a stored solution that wins at as many paces.
            if (auto stored = LoadSolution(SolutionsFolder(), name)) {
                // The old solution is replayed under the same limit, so that the two counts
                // compare. At two wins each the old one stays, and the layout still counts as
                // failed.
                Verdict old = Verify(*layout, *stored, limit, catalogues, name, false);
                if (old.wins >= keptWins) {
                    std::printf("%-10s PARTLY SOLVED: %zu moves (%s); the stored solution (%s) is kept\n", name.c_str(),
                                kept->moves.size(), keptText.c_str(), old.text.c_str());
                    ++failed;
                    continue;
                }
            }
        }
        if (!SaveSolution(SolutionsFolder(), name, *kept)) {
            std::printf("%-10s solved, but the solution cannot be written\n", name.c_str());
            ++failed;
            continue;
        }
        std::printf("%-10s %s: %zu moves in %d plays (%.0f s); %s; stored\n", name.c_str(),
                    keptWins == 3 ? "solved" : "PARTLY SOLVED", kept->moves.size(), plays, seconds, keptText.c_str());
        // A partial solution has been stored by now, yet the layout counts as failed until one
        // wins at all three paces.
        if (keptWins < 3) ++failed;
    }
    return failed == 0 ? 0 : 1;
}

// Replays what is stored and writes nothing. Without names it takes the shipped layouts; a missing
// layout or solution is a failure, not a reason to stop.
int Check(const std::vector<std::string>& args) {
    std::filesystem::path data = SourceDataFolder();
    std::vector<int> layouts = args.empty() ? ShippedLayouts(data / "levels") : ParseLayouts(args, data / "levels");
    auto uses = LayoutUses(data / "levels");
    BoardCatalogues catalogues = BoardCatalogues::Load(data / "board");
    int failed = 0, checked = 0;
    for (int number : layouts) {
        std::string name = fmt::format("Level_{}", number);
        auto layout = LoadBuildableLevelData(data / "levels", name, catalogues);
        if (!layout) {
            std::printf("%-10s FAILED: the layout cannot be loaded (missing or not buildable)\n", name.c_str());
            ++failed;
            continue;
        }
        auto solution = LoadSolution(SolutionsFolder(), name);
        if (!solution) {
            std::printf("%-10s FAILED: no stored solution (run: cindervale-levels solve %d)\n", name.c_str(), number);
            ++failed;
            continue;
        }
        float limit = kShareOfTime * StageSecondsOf(number, *layout, uses);
        // Counts only the layouts that reach the replay. With 10 replayed and won and 2 turned
        // away above, the last line reads "10 layouts checked, 2 failed".
        ++checked;
        if (Verify(*layout, *solution, limit, catalogues, name, true).wins < 3) ++failed;
    }
    std::printf("%d layouts checked, %d failed\n", checked, failed);
    return failed == 0 ? 0 : 1;
}

const Register solve{"solve", "LAYOUT... [--pace S] [--budget N] [--missing]",
                     "search winning moves in the real physics and store them", &Solve};
const Register check{"check", "[LAYOUT...]", "replay the stored solutions at 1.0, 1.3 and 1.6 s a move", &Check};

}  // namespace
}  // namespace cv::levels

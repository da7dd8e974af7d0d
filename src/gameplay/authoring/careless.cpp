#include "gameplay/authoring/careless.h"

#include <algorithm>

#include "gameplay/authoring/solver_view.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/solution_player.h"

namespace cv {

namespace {
// How long the careless player waits for a hole to come free before it gives up.
constexpr double kGivesUpAfter = 10;

template <class T>
const T& AnyOf(const std::vector<T>& items, std::mt19937_64& random) {
    return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
}
}  // namespace

std::optional<SolutionMove> CarelessMove(const SolverView& view, std::mt19937_64& random) {
    // The plates it can loosen now, held by the fewest screws.
    std::vector<size_t> fewest;
    size_t least = SIZE_MAX;
    for (size_t p = 0; p < view.plates.size(); ++p) {
        bool movable = std::any_of(view.moves.begin(), view.moves.end(), [&](const SolutionMove& move) {
            const auto& pins = view.plates[p].pins;
            return std::find(pins.begin(), pins.end(), move.screw) != pins.end();
        });
        if (!movable) continue;
        size_t pins = view.plates[p].pins.size();
        if (pins < least) {
            least = pins;
            fewest.clear();
        }
        if (pins == least) fewest.push_back(p);
    }
    if (fewest.empty()) return std::nullopt;
    const auto& pins = view.plates[AnyOf(fewest, random)].pins;
    std::vector<SolutionMove> ways;
    for (const SolutionMove& move : view.moves)
        if (std::find(pins.begin(), pins.end(), move.screw) != pins.end()) ways.push_back(move);
    // A screw first, then a hole for it, so a screw with many free holes is not favoured.
    int screw = AnyOf(ways, random).screw;
    std::vector<SolutionMove> holes;
    for (const SolutionMove& move : ways)
        if (move.screw == screw) holes.push_back(move);
    return AnyOf(holes, random);
}

CarelessRun PlayCarelessly(const LevelData& layout, const BoardCatalogues& catalogues, uint64_t seed, float pace,
                           float limit) {
    std::mt19937_64 random(seed);
    BoardSandbox board(&catalogues);
    board.Load(layout);
    SolutionPlayer& player = board.AddPlayer();
    double waitingSince = -1;
    player.nextMove = [&](SolutionPlayer& self) {
        SolverView view = SolverView::Of(board.GetLevel(), self);
        if (view.plates.empty()) return SolutionPlayer::Choice::Done();
        if (auto move = CarelessMove(view, random)) {
            waitingSince = -1;
            return SolutionPlayer::Choice::Make(*move);
        }
        if (waitingSince < 0) waitingSince = board.Time();
        if (board.Time() - waitingSince > kGivesUpAfter) return SolutionPlayer::Choice::Done();
        return SolutionPlayer::Choice::WaitAFrame();
    };
    player.Play({}, pace);
    board.RunWhileLooking(player);
    double start = board.Time();
    while (!board.Cleared() && !player.Finished() && board.Time() - start < limit) board.Step();
    // Everything let go still has to fall out; a player who gave up has lost.
    while (!board.Cleared() && player.state == SolutionPlayer::State::Done && waitingSince < 0 &&
           board.Time() - start < limit)
        board.Step();
    return {board.Cleared(), player.movesMade, board.Time() - start};
}

}  // namespace cv

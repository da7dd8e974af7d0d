#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/board/level_data.h"
#include "gameplay/board/solution.h"

namespace cv {

struct BoardCatalogues;

struct SolveOptions {
    float pace = 1.3f;  // seconds a move, as the search plays it
    int budget = 300;   // plays of the board, each from the start
    float limit = 72;   // seconds the whole solution may take (80% of the stage's time)
    int width = 4;      // moves tried at one point before the search looks elsewhere
    uint64_t seed = 1;
    // Told after every play: its number, the plates left at its end and the best so far.
    std::function<void(int play, int platesLeft, int bestLeft)> progress;
};

struct SolveResult {
    std::optional<Solution> solution;  // wins at the search's pace
    int plays = 0;
    int platesLeft = 0;              // at the end of the best play, when there is no solution
    std::vector<SolutionMove> best;  // the moves of the best play
    std::string why;                 // how the best play ended
    std::string board;               // the board as the best play left it
};

// Searches for moves that clear the layout in the real physics, by taps at the pace, as the solution
// player makes them. Each play replays a prefix of the best play so far, tries another move at its
// end, and goes on by the moves that free the most (plates that fall, fewest screws put under a
// plate); a play that frees everything within the limit is the solution.
SolveResult SolveLayout(const LevelData& layout, const BoardCatalogues& catalogues, const SolveOptions& options);

}  // namespace cv

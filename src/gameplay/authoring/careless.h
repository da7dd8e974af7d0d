#pragma once
#include <cstdint>
#include <optional>
#include <random>

#include "gameplay/board/level_data.h"
#include "gameplay/board/solution.h"

namespace cv {

struct BoardCatalogues;
struct SolverView;

// The careless player: always frees the plate held by the fewest screws, by moving one of that plate's
// screws into a free board hole; ties between plates, screws and holes go at random. It never looks
// ahead, so it shows how forgiving a layout is.
std::optional<SolutionMove> CarelessMove(const SolverView& view, std::mt19937_64& random);

struct CarelessRun {
    bool won = false;
    int moves = 0;
    double seconds = 0;
};

// One careless game of the layout at a pace, within the stage's time.
CarelessRun PlayCarelessly(const LevelData& layout, const BoardCatalogues& catalogues, uint64_t seed, float pace,
                           float limit);

}  // namespace cv

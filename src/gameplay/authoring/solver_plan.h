#pragma once
#include <vector>

#include "gameplay/board/solution.h"

namespace cv {

struct SolverView;

// A plan made on the board as it stands, with the plates held still: a screw holds the plates with a
// hole cut where it sits, a plate falls when no screw holds it, and a hole takes a screw when no
// plate left covers it whole. Swinging and keys are not foreseen; the physics shows them when the
// plan is played, and the plan is made again at every move.
struct SolverPlan {
    std::vector<SolutionMove> moves;
    int freed = 0;        // plates it lets go
    bool clears = false;  // every plate
};

// The plan that lets the most plates go, in the fewest moves, looking at most `nodes` boards ahead.
SolverPlan PlanAhead(const SolverView& view, int nodes);

}  // namespace cv

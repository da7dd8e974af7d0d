#pragma once
#include <vector>

#include "gameplay/board/solution.h"

namespace cv {

class Level;
class Shape;
class SolutionPlayer;

// What a player sees of the board at the moment of a move: which screws hold which plates, which
// board holes take a screw now, and the moves that can be made.
struct SolverView {
    struct Plate {
        int index = 0;  // in the layout
        Shape* shape = nullptr;
        int layer = 0;
        std::vector<int> pins;  // screws through it, or for a plate that lies on screws, those screws
        bool resting = false;   // held by no screw through it, but lying on screws
    };
    std::vector<Plate> plates;             // still on the board and held by a screw
    int falling = 0;                       // still on the board, held by nothing
    std::vector<std::vector<int>> held;    // per screw: the plates (into `plates`) it holds
    std::vector<int> screwHole;            // per screw: the board hole it sits in, or -1
    std::vector<bool> screwUsable;         // per screw: it takes a tap now
    std::vector<int> freeHoles;            // board holes that take a screw now
    std::vector<std::vector<int>> covers;  // per board hole: the plates (into `plates`) over it
    std::vector<std::vector<int>>
        cuts;  // per board hole: the plates with a hole cut over it (a screw there holds them)
    std::vector<std::vector<int>> solid;  // per board hole: the plates that cover it whole (it takes no screw)
    std::vector<bool> bought;             // per board hole: it must be bought first (an ad hole)
    // Every move that can be made now: a usable screw that holds a plate, into a free hole.
    std::vector<SolutionMove> moves;

    static SolverView Of(Level& level, const SolutionPlayer& player);
};

}  // namespace cv

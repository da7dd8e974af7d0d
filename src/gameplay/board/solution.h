#pragma once
#include <boost/describe.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cv {

class Hole;
class Level;

// One move of a stored solution: the screw by its index in the layout, and the board hole it goes into,
// by its index among the board holes in the order the board made them (the layout's holes first, then
// one under each screw). These are the numbers the driver's `move SCREW HOLE` takes.
struct SolutionMove {
    int screw = 0;
    int hole = 0;
};
BOOST_DESCRIBE_STRUCT(SolutionMove, (), (screw, hole))

// The moves that clear one layout, in order, with no booster and no ad-locked hole.
struct Solution {
    std::vector<SolutionMove> moves;
};
BOOST_DESCRIBE_STRUCT(Solution, (), (moves))

// A solution's text; throws BoardFormatError naming the field that is wrong.
Solution ParseSolution(const std::string& text, const std::string& where);
std::string SolutionText(const Solution& solution);

// Where the stored solutions live: beside the level maker's tool in the source tree, not in the shipped
// data (the game never reads them; the driver, the proofs and the tool do).
std::filesystem::path SolutionsFolder();

// The stored solution of a layout ("Level_7" is Level_7.json in the folder). Nothing when there is none;
// a damaged file is logged with its fault.
std::optional<Solution> LoadSolution(const std::filesystem::path& folder, const std::string& name);
// Writes it as Level_N.json (the name given) into the folder, made if needed. False, logged, when it
// cannot be written.
bool SaveSolution(const std::filesystem::path& folder, const std::string& name, const Solution& solution);

// The board's holes in the order a solution counts them.
std::vector<Hole*> BoardHoles(const Level& level);

}  // namespace cv

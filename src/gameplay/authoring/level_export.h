#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "gameplay/board/level_data.h"

namespace cv {

class Hole;
class Level;
class Screw;
class Shape;

// A board's pieces written back into layout records, as the level maker exports them. Plates and holes
// give their board-space positions and screws their positions in their parent; the board applies all of
// them relative to itself, so they agree while the board and its layer containers sit at the origin.
ShapeData ExportShapeData(Shape& shape);
ScrewData ExportScrewData(Screw& screw);
HoleData ExportHoleData(Hole& hole);

// The layout of every active plate, screw and hole in the board's scene; the board's lists become them.
LevelData ExportToLevelData(Level& level, LevelType levelType);

// Writes the board's layout as "Level_{number}" into the folder, in the readable layout text. The reason
// when it cannot be written, else nothing.
std::optional<std::string> SaveToFolder(Level& level, const std::filesystem::path& levelFolder, LevelType levelType,
                                        int number);

}  // namespace cv

#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "gameplay/board/board_json.h"
#include "gameplay/board/level_data.h"

namespace cv {

// The layout text a person can read and edit: the JSON the game loads, with one plate, one hole and one
// screw to a line, fields in the record's order:
//
//     {
//      "levelType": 0,
//      "shapeDatas": [
//       {"position": {"x": -3, "y": -1.5, "z": 0}, "angle": {"x": 0, "y": 0, "z": 90}, ...},
//       ...
//      ],
//      ...
//     }
std::string LayoutText(const LevelData& level);
// The same form of a layout's JSON as it stands, numbers written as they were read.
std::string LayoutText(const board_json::Json& layout);

// Writes the text to the file through a neighbour file, so a failed write leaves the old layout whole.
// The reason when it cannot, else nothing.
std::optional<std::string> WriteTextFile(const std::filesystem::path& file, const std::string& text);

}  // namespace cv

/*
 * Converts stage layouts between JSON text and LevelData. Parsing reports bad text by throwing,
 * and the file loader turns that into a logged error and an empty result.
 */
#include "gameplay/board/level_data.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"level"};
}

void ScrewData::SetScrewType(ScrewType value) {
    // The question mark is logged for a value that matches no described enumerator.
    const char* name = boost::describe::enum_to_string(value, "?");
    kLog.Error("Screw Type: {}", name);
    screwType = value;
}

LevelData ParseLevelData(const std::string& text, const std::string& where) {
    board_json::Json json;
    try {
        json = board_json::Json::parse(text);
    } catch (const std::exception& e) {
        // Parser errors are rethrown as BoardFormatError, the one type LoadLevelData catches, with
        // the layout's name in front.
        throw BoardFormatError(where + " is not JSON: " + e.what());
    }
    LevelData level;
    board_json::Read(json, level, where);
    return level;
}

std::string LevelDataText(const LevelData& level) {
    return board_json::Write(level).dump(1);
}

std::optional<LevelData> LoadLevelData(const std::filesystem::path& folder, const std::string& name) {
    auto file = folder / (name + ".json");
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    try {
        return ParseLevelData(text.str(), name);
    } catch (const BoardFormatError& e) {
        kLog.Error("layout {} cannot be read: {}", name, e.what());
        return std::nullopt;
    }
}

}  // namespace cv

/*
 * Turns a stored board into a SmashLevel and back, and maps object kinds to names and cells to
 * block numbers. LoadSmashLevelConfig finds the file through SmashLevelPath, parses it and hands
 * its smashLevel part to SmashLevelFromJson; what throws on the way is caught there and comes back
 * as text in `why`. Reading checks the form only: whether a kind number or a position fits is left
 * to SmashBoardFault, which needs the catalogue.
 */
#include "modes/block_smash/smash_level.h"

#include <fmt/format.h>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace cv {

namespace {
// A name's place is its enum value: SmashObjectName indexes by it and SmashObjectByName casts the
// place back, so the order here must stay that of SmashObjectEnum.
constexpr std::array<std::string_view, kSmashObjectKinds> kNames = {
    "Bell1",  "Candy1", "Biscuit1", "Candy2", "Candle1", "Candle2", "Decor1",
    "Candy3", "Decor2", "Star1",    "Glove1", "Decor3",  "Sock1",   "SnowGlobe"};

Vec2 ReadCell(const nlohmann::ordered_json& json, std::string_view what) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        throw std::runtime_error(fmt::format("{} is not a pair of numbers [x, y]", what));
    return {json[0].get<float>(), json[1].get<float>()};
}
}  // namespace

std::string SmashObjectName(SmashObjectEnum kind) {
    int index = static_cast<int>(kind);
    if (index >= 0 && index < kSmashObjectKinds) return std::string(kNames[static_cast<size_t>(index)]);
    return std::to_string(index);
}

std::optional<SmashObjectEnum> SmashObjectByName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SmashObjectEnum>(i);
    return std::nullopt;
}

// The sum is truncated, not each part, so fractions can carry into the next cell: 1.6 + 0.5 gives
// column 2. Blocks count row by row: an object at (1, 2) with part (1, 0) on a board 5 wide gives
// 2 + 5 * 2 = 12. Column 5 would name a block of the next row, so the cell must already lie on the
// board.
int SmashObjectData::GetIdBlockInCoordinate(Vec2 partPos, int blocksPerColumn) const {
    int x = static_cast<int>(std::trunc(partPos.x + pos.x));
    int y = static_cast<int>(std::trunc(partPos.y + pos.y));
    return x + blocksPerColumn * y;
}

// An absent objs or blockSmashed leaves that list empty, while one bad entry throws and so gives
// up the whole board.
SmashLevel SmashLevelFromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) throw std::runtime_error("a board is a JSON object");
    SmashLevel level;
    // The JSON library holds 5.0 as a floating-point number, so only a size written like 5 passes.
    if (!json.contains("numOfCol") || !json["numOfCol"].is_number_integer())
        throw std::runtime_error("numOfCol is not a whole number");
    level.numOfCol = json["numOfCol"].get<int>();
    if (level.numOfCol < 1) throw std::runtime_error(fmt::format("numOfCol {} is not a board size", level.numOfCol));
    if (json.contains("objs")) {
        if (!json["objs"].is_array()) throw std::runtime_error("objs is not a list");
        for (const auto& entry : json["objs"]) {
            std::string where = fmt::format("object {}", level.objs.size());
            if (!entry.is_object()) throw std::runtime_error(where + " is not an object");
            SmashObjectData obj;
            // A missing objEnum comes back as null, which is neither string nor integer and ends
            // in the last branch.
            const auto& kind = entry.value("objEnum", nlohmann::ordered_json());
            // A kind by name, or by its number as the catalogue counts it (which the board check tests).
            if (kind.is_string()) {
                auto named = SmashObjectByName(kind.get<std::string>());
                if (!named) throw std::runtime_error(fmt::format("{}: no kind \"{}\"", where, kind.get<std::string>()));
                obj.objEnum = *named;
            } else if (kind.is_number_integer()) {
                obj.objEnum = static_cast<SmashObjectEnum>(kind.get<int>());
            } else {
                throw std::runtime_error(where + " has no objEnum");
            }
            obj.pos = ReadCell(entry.value("pos", nlohmann::ordered_json()), where + "'s pos");
            obj.isCollect = entry.value("isCollect", false);
            level.objs.push_back(obj);
        }
    }
    if (json.contains("blockSmashed")) {
        if (!json["blockSmashed"].is_array()) throw std::runtime_error("blockSmashed is not a list");
        for (const auto& cell : json["blockSmashed"]) level.blockSmashed.push_back(ReadCell(cell, "a smashed cell"));
    }
    return level;
}

nlohmann::ordered_json SmashLevelToJson(const SmashLevel& level) {
    nlohmann::ordered_json json;
    json["numOfCol"] = level.numOfCol;
    json["objs"] = nlohmann::ordered_json::array();
    for (const SmashObjectData& obj : level.objs) {
        // The JSON library makes an object of a brace list whose items are all pairs led by a
        // string, and an array of the two floats in pos.
        json["objs"].push_back(
            {{"objEnum", SmashObjectName(obj.objEnum)}, {"pos", {obj.pos.x, obj.pos.y}}, {"isCollect", obj.isCollect}});
    }
    json["blockSmashed"] = nlohmann::ordered_json::array();
    for (Vec2 cell : level.blockSmashed) json["blockSmashed"].push_back({cell.x, cell.y});
    return json;
}

std::filesystem::path SmashLevelPath(const std::filesystem::path& folder, int id) {
    return folder / fmt::format("SmashLevel_{}.json", id);
}

std::optional<SmashLevelConfig> LoadSmashLevelConfig(const std::filesystem::path& folder, int id, std::string& why) {
    std::filesystem::path path = SmashLevelPath(folder, id);
    std::ifstream in(path);
    if (!in) {
        why = fmt::format("no board {}", path.string());
        return std::nullopt;
    }
    try {
        auto json = nlohmann::ordered_json::parse(in);
        if (!json.is_object() || !json.contains("smashLevel")) throw std::runtime_error("it holds no smashLevel");
        return SmashLevelConfig{fmt::format("SmashLevel_{}", id), SmashLevelFromJson(json["smashLevel"])};
    } catch (const std::exception& e) {
        why = fmt::format("{}: {}", path.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace cv

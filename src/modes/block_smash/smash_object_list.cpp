/*
 * Reads the catalogue of object kinds and tests boards against it. FromJson builds a list in which
 * an entry's index is its kind, which Has and GetByName rely on; Load wraps it with the file's
 * path for error texts. SmashBoardFault then checks a parsed board against that list, and
 * SmashLevelUnplayable runs the whole chain from the files without building anything.
 */
#include "modes/block_smash/smash_object_list.h"

#include <fmt/format.h>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace cv {

SmashObjectList SmashObjectList::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object() || !json.contains("xmasObjs") || !json["xmasObjs"].is_array())
        throw std::runtime_error("the catalogue holds no xmasObjs list");
    SmashObjectList list;
    for (const auto& entry : json["xmasObjs"]) {
        size_t index = list.xmasObjs.size();
        const auto& obj = entry.value("smashObj", nlohmann::ordered_json());
        std::string where = fmt::format("entry {}", index);
        if (!obj.is_object()) throw std::runtime_error(where + " has no smashObj");
        // The list is indexed by kind, so each entry must stand in its kind's place.
        auto kind = SmashObjectByName(obj.value("objEnum", ""));
        // This also refuses a repeated kind, whose second entry cannot match its index, and an
        // entry past the last kind. A list that stops early passes, and Has then answers false for
        // the kinds left out.
        if (!kind || static_cast<size_t>(*kind) != index)
            throw std::runtime_error(
                fmt::format("{} is not {}", where, SmashObjectName(static_cast<SmashObjectEnum>(index))));
        SmashObj smash(*kind, obj.value("objSprite", ""), {});
        // Without blockPos the kind covers no cell, so CollectUncovered finds nothing standing
        // over it and collects it at its first test.
        const auto& cells = obj.value("blockPos", nlohmann::ordered_json::array());
        if (!cells.is_array()) throw std::runtime_error(where + "'s blockPos is not a list");
        for (const auto& cell : cells) {
            if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number() || !cell[1].is_number())
                throw std::runtime_error(where + " has a cell that is not [x, y]");
            smash.blockPos.push_back({cell[0].get<float>(), cell[1].get<float>()});
        }
        list.xmasObjs.push_back({std::move(smash)});
    }
    return list;
}

SmashObjectList SmashObjectList::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("no catalogue {}", file.string()));
    try {
        return FromJson(nlohmann::ordered_json::parse(in));
    } catch (const std::exception& e) {
        // Parse errors of the JSON library have their own type; rethrowing gives callers one type,
        // with the path in front.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
}

std::optional<std::string> SmashBoardFault(const SmashLevel& level, const SmashObjectList& catalogue) {
    const int size = level.numOfCol;
    for (size_t i = 0; i < level.objs.size(); ++i) {
        const SmashObjectData& obj = level.objs[i];
        if (!catalogue.Has(obj.objEnum))
            return fmt::format("object {} is of kind {}, which the catalogue does not hold", i,
                               SmashObjectName(obj.objEnum));
        // A cell off the board would name a block of another row, or none at all.
        for (Vec2 cell : catalogue.GetByName(obj.objEnum).blockPos) {
            // Rounds as GetIdBlockInCoordinate does, so the cell checked is the one later tested.
            // On a board 5 wide, an object at column 3 may have a part at 1 (column 4) but not at
            // 2 (column 5). A sum of -0.4 truncates to zero and passes.
            float x = std::trunc(cell.x + obj.pos.x);
            float y = std::trunc(cell.y + obj.pos.y);
            if (x < 0 || y < 0 || x >= static_cast<float>(size) || y >= static_cast<float>(size))
                return fmt::format("object {} ({}) covers the cell ({}, {}), off the {}x{} board", i,
                                   SmashObjectName(obj.objEnum), x, y, size, size);
        }
    }
    return std::nullopt;
}

// A returned text means failure and an empty optional means the board can be played, the reverse
// of LoadSmashLevelConfig.
std::optional<std::string> SmashLevelUnplayable(const std::filesystem::path& folder, int id) {
    std::string why;
    std::optional<SmashLevelConfig> config = LoadSmashLevelConfig(folder, id, why);
    if (!config) return why;
    try {
        SmashObjectList catalogue = SmashObjectList::Load(folder / "SmashObjectList.json");
        if (auto fault = SmashBoardFault(config->smashLevel, catalogue)) return config->name + ": " + *fault;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace cv

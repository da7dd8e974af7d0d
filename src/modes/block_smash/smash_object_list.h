#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "modes/block_smash/smash_level.h"

namespace cv {

// What the catalogue knows of one kind: its picture and the cells it covers, from its top-left cell.
struct SmashObj {
    SmashObjectEnum objEnum = SmashObjectEnum::Bell1;
    std::string objSprite;
    std::vector<Vec2> blockPos;

    SmashObj() = default;
    SmashObj(SmashObjectEnum type, std::string sprite, std::vector<Vec2> cells)
        : objEnum(type), objSprite(std::move(sprite)), blockPos(std::move(cells)) {}
};

struct SmashObjectConfig {
    SmashObj smashObj;
};

// The catalogue, one entry per kind in enum order (data/modes/block_smash/SmashObjectList.json).
struct SmashObjectList {
    std::vector<SmashObjectConfig> xmasObjs;

    bool Has(SmashObjectEnum objEnum) const {
        int index = static_cast<int>(objEnum);
        return index >= 0 && index < static_cast<int>(xmasObjs.size());
    }
    // The entry of that kind; the caller checks `Has` first.
    const SmashObj& GetByName(SmashObjectEnum objEnum) const {
        return xmasObjs.at(static_cast<size_t>(objEnum)).smashObj;
    }

    // Reads the catalogue; throws std::runtime_error naming the entry that is wrong.
    static SmashObjectList FromJson(const nlohmann::ordered_json& json);
    static SmashObjectList Load(const std::filesystem::path& file);
};

// Why a board cannot be played with this catalogue (a kind it does not hold, a cell off the board), or
// nothing when it can.
std::optional<std::string> SmashBoardFault(const SmashLevel& level, const SmashObjectList& catalogue);

// Why the board "SmashLevel_" + id of that folder cannot be played there (no such file, a damaged one, a
// catalogue it does not fit), or nothing when it can.
std::optional<std::string> SmashLevelUnplayable(const std::filesystem::path& folder, int id);

// The collection test: every object not yet collected whose blocks have all been smashed is marked
// collected. `standing(block)` tells whether that block still stands. Returns the objects newly
// collected, by their index in `level.objs`.
template <class Standing>
std::vector<size_t> CollectUncovered(SmashLevel& level, const SmashObjectList& catalogue, Standing standing) {
    std::vector<size_t> collected;
    for (size_t i = 0; i < level.objs.size(); ++i) {
        SmashObjectData& obj = level.objs[i];
        if (obj.isCollect || !catalogue.Has(obj.objEnum)) continue;
        bool covered = false;
        for (Vec2 cell : catalogue.GetByName(obj.objEnum).blockPos) {
            if (standing(obj.GetIdBlockInCoordinate(cell, level.numOfCol))) {
                covered = true;
                break;
            }
        }
        if (covered) continue;
        obj.isCollect = true;
        collected.push_back(i);
    }
    return collected;
}

}  // namespace cv

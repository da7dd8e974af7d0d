#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/math.h"

namespace cv {

// The kinds of hidden object, in the order of the catalogue's entries.
enum class SmashObjectEnum : int {
    Bell1 = 0,
    Candy1 = 1,
    Biscuit1 = 2,
    Candy2 = 3,
    Candle1 = 4,
    Candle2 = 5,
    Decor1 = 6,
    Candy3 = 7,
    Decor2 = 8,
    Star1 = 9,
    Glove1 = 10,
    Decor3 = 11,
    Sock1 = 12,
    SnowGlobe = 13,
};
inline constexpr int kSmashObjectKinds = 14;

// "Bell1"; the number itself for a kind outside the list.
std::string SmashObjectName(SmashObjectEnum kind);
std::optional<SmashObjectEnum> SmashObjectByName(std::string_view name);

// One hidden object of a board: its kind and its top-left cell (column, row), rows counted downward.
struct SmashObjectData {
    SmashObjectEnum objEnum = SmashObjectEnum::Bell1;
    Vec2 pos;
    bool isCollect = false;

    SmashObjectData() = default;
    SmashObjectData(SmashObjectEnum type, Vec2 position) : objEnum(type), pos(position) {}

    void SetPos(Vec2 position) { pos = position; }
    // The block over the cell `partPos` of this object, on a board `blocksPerColumn` blocks wide.
    // Positions come from the scene unrounded, so the whole-number part counts.
    int GetIdBlockInCoordinate(Vec2 partPos, int blocksPerColumn) const;
};

// A square board of numOfCol x numOfCol blocks over its hidden objects.
struct SmashLevel {
    int numOfCol = 0;
    std::vector<SmashObjectData> objs;
    std::vector<Vec2> blockSmashed;

    SmashLevel() = default;
    SmashLevel(int columns, std::vector<SmashObjectData> objects) : numOfCol(columns), objs(std::move(objects)) {}
};

// A board as stored: data/modes/block_smash/SmashLevel_N.json.
struct SmashLevelConfig {
    std::string name;
    SmashLevel smashLevel;
};

// Reading and writing the stored form. Reading throws std::runtime_error naming what is wrong.
SmashLevel SmashLevelFromJson(const nlohmann::ordered_json& json);
nlohmann::ordered_json SmashLevelToJson(const SmashLevel& level);

// The board "SmashLevel_" + id of that folder, or nothing when there is no such file (the reason in `why`).
std::optional<SmashLevelConfig> LoadSmashLevelConfig(const std::filesystem::path& folder, int id, std::string& why);
std::filesystem::path SmashLevelPath(const std::filesystem::path& folder, int id);

}  // namespace cv

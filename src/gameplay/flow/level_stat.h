#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/board/board_enums.h"

namespace cv {

// One level of a catalogue: the layout ids of its stages by LevelType. 0 means the level has no such
// stage. A level starts with its normal stage; its second stage is the hard one when there is one,
// else the super-hard one.
struct LevelStat {
    std::array<int, 3> idStage{};

    LevelStat() = default;
    LevelStat(int stage1, int stage2, int stage3) : idStage{stage1, stage2, stage3} {}

    int GetIdStage(LevelType stage) const { return idStage[static_cast<size_t>(stage)]; }
    // The level's difficulty, which is also the type of its second stage.
    LevelType GetLastStageType() const;
    bool HasSecondStage() const { return idStage[1] != 0 || idStage[2] != 0; }
};

// A level and its type in one word, "Hard_12".
struct LevelInfo {
    int index = 0;
    LevelType type = LevelType::Normal;

    std::string Text() const;
};

// One catalogue of levels: level n is entry n - 1.
struct LevelControllerData {
    std::vector<LevelStat> levelStats;

    // Reads {"levelStats": [{"idStage": [normal, hard, superHard]}, ...]}. Nothing, with the reason in
    // the log, when the file is absent or any entry is malformed: a half-read catalogue would shift
    // every later level.
    static std::optional<LevelControllerData> Load(const std::filesystem::path& file);
    static LevelControllerData Parse(const std::string& text, const std::string& where);
};

}  // namespace cv

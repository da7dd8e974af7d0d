#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gameplay/board/board_enums.h"

namespace cv {

// How a layout is played: the tightest time any stage that plays it has, and where that is.
struct LayoutUse {
    int layout = 0;
    float seconds = 0;  // the stage's time limit
    std::string where;  // "level 5, stage 2", "daily 03-07"
    LevelType difficulty = LevelType::Normal;
    bool daily = false;
};

// Every layout that the level catalogues (catalogue_N.json) and the daily table of the levels folder
// name: a one-stage level gives 120 s, the first stage of a two-stage level 90 s, any second stage
// 180 s, a daily level its table's time.
std::map<int, LayoutUse> LayoutUses(const std::filesystem::path& levelsFolder);

struct LevelData;
// The time limit of the stage that plays the layout; for one that nothing plays yet, the tightest its
// type can have (a normal layout the first of two stages, 90 s; a hard one 180 s).
float StageSecondsOf(int layout, const LevelData& data, const std::map<int, LayoutUse>& uses);

// The layouts of the levels folder (Level_N.json), by number.
std::vector<int> ShippedLayouts(const std::filesystem::path& levelsFolder);
// Layout numbers from a person's words: "12", "Level_12", "12-21", "all" (every shipped layout).
// Throws std::invalid_argument naming a word it cannot read.
std::vector<int> ParseLayouts(const std::vector<std::string>& words, const std::filesystem::path& levelsFolder);

}  // namespace cv

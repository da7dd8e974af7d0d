#pragma once
#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

#include "core/util/reward_kinds.h"
#include "rewards/reward_tables.h"

namespace cv {

// The reward kind of a code of the designers' sheets, shared with the season pass's tables: 1 to 10 are
// the kinds Coin to UnlimitedLife, 11 is a star, 12 a ticket, and any other code c is kind c + 1 (13 a
// card ... 19 a frame), which is logged as an error.
BrennicRewardType RewardKindOfCode(int code);

// The milestones of a text table, one a line: "20,1_0_100 4_0_2" is the milestone of level 20 paying 100
// coins and 2 unscrews. After the level and a comma come the rewards, apart by white space, each
// "code_icon_value"; a code with a fraction names its icon by the fraction's digits less one (15.3 is
// the screw skin with id 2). Further fields after a second comma are not read. Every bundle offers the
// random bonus, unless it holds a skin, which must then be bought.
//
// Throws std::invalid_argument naming the line of the first line it cannot read.
std::vector<LevelProgressInfor> ParseLevelProgressText(std::string_view text);

// One version of the milestone table as data/rewards/tables/level_progress.json writes it, read back by
// RewardTables::Load.
nlohmann::ordered_json LevelProgressVersionJson(const std::vector<LevelProgressInfor>& milestones);

}  // namespace cv

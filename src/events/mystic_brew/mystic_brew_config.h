#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/reward_kinds.h"

namespace cv {

// One stage of Zerevu Devi: the popup's background and cauldron, the shelf of bottles, the hidden
// formula (one brew id per slot; its length is the stage's number of slots) and the stage's reward.
struct StageData {
    int32_t BG = 1;    // counts from 1 in the popup's background list
    int32_t Brew = 1;  // the cauldron's skin
    std::vector<int32_t> spawnBrew;
    std::vector<int32_t> orderBrew;
    BrennicRewardData reward;
};

// The stages in play order, the elixirs a fresh record starts with and the prize for finishing them all.
struct MysticBrewConfig {
    int32_t startBrew = 0;
    int32_t plusBrew = 0;  // the remote list's elixir bonus; the rules never read it
    std::vector<StageData> stageDatas;
    std::vector<BrennicRewardData> FinishReward;

    // Never fails on an index: one outside the list gives the last stage (a record that has finished
    // every stage still asks for "its" stage).
    const StageData& GetStage(int index) const;
    // The board keeps the stage's own formula, which the tutorial rewrites for the rest of the run.
    StageData& GetStage(int index) { return const_cast<StageData&>(std::as_const(*this).GetStage(index)); }
    int TotalStage() const { return static_cast<int>(stageDatas.size()); }
};

// Reward items are written {"kind": "Coin", "value": 50, "icon": 0}, as the reward tables write them.
void from_json(const nlohmann::json& in, BrennicRewardData& reward);
void to_json(nlohmann::json& out, const BrennicRewardData& reward);
void from_json(const nlohmann::json& in, StageData& stage);
// Throws std::runtime_error naming the stage at fault: no stages, or a stage that cannot be played.
void from_json(const nlohmann::json& in, MysticBrewConfig& config);

}  // namespace cv

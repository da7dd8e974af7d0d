#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/reward_kinds.h"

namespace cv {

class MassterPassDataUser;

// One tier of the season pass: the woods it needs after the tier before it, and its two bundles.
struct MasterPassInforReward {
    int32_t amountCard = 0;
    RewardGiftData masterPassFree;
    RewardGiftData masterPass;
};

// The season pass's tiers, in order; a tier is known by its index.
struct MasterPassData {
    std::vector<MasterPassInforReward> masterPassInforRewards;

    int Count() const { return static_cast<int>(masterPassInforRewards.size()); }
    // The woods of tier i alone, and of tiers 0 to i together.
    int32_t Requirement(int i) const;
    int32_t Cumulative(int i) const;
};

// One version of data/rewards/tables/season_pass.json: {"masterPassInforRewards": [{"amountCard": 0,
// "masterPassFree": gift, "masterPass": gift}, ...]}, each gift as ParseRewardGift reads it. Throws
// std::invalid_argument naming the tier of the first fault (a negative need, an empty bundle).
MasterPassData ParseMasterPassData(const nlohmann::ordered_json& version);

// The designers' sheet of tiers, one a line: "id,woods,free rewards,premium rewards", each reward
// "code_icon_value" (the code as RewardKindOfCode reads it), apart by white space. Blank lines are
// skipped, and so is a line that does not read, with its number and fault added to `faults`.
MasterPassData ParseMasterPassSheet(std::string_view text, std::vector<std::string>& faults);

// One version of the shipped table, as ParseMasterPassData reads it back.
nlohmann::ordered_json MasterPassVersionJson(const MasterPassData& table);

// What a tier shows: whether it is reached, whether the season's woods cover it, and its two cells.
struct TierState {
    bool unlocked = false;
    bool enough = false;
    bool freeClaimed = false;
    bool freeClaimable = false;
    bool vipClaimed = false;
    bool vipClaimable = false;
    // The tier's own bar: value over target. A tier of no woods is full.
    float fillValue = 0;
    float fillTarget = 1;
};
TierState TierStateOf(const MasterPassData& table, const MassterPassDataUser& data, int i);

// The pass's progress as the window's header and the home button show it: the tier number, "real/target"
// and the fill. A tier of no woods shows "0/0" and a full bar; a completed table its last tier, full.
struct PassProgress {
    int number = 0;
    int real = 0;
    int target = 0;
    float fill = 0;
    bool completed = false;
};
PassProgress PassProgressOf(const MasterPassData& table, const MassterPassDataUser& data);

}  // namespace cv

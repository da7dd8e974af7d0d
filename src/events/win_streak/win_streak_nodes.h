#pragma once
#include <cstdint>

#include "core/util/reward_kinds.h"

namespace cv {

// One node of the tower, as the tower list shows it (the top node first).
struct NodeData {
    int32_t id = 0;
    int32_t levelTarget = 0;
    RewardGiftData rewardGiftData;
};

// Where the streak stands between its node and the next.
struct StreakInfo {
    int32_t levelPassedInStreak = 0;           // wins beyond the current node's target
    int32_t levelRequireToReachNewStreak = 0;  // wins from this node's target to the next's; 0 on the top
    int32_t currentStake = 0;

    float GetFillAmount() const {
        if (levelPassedInStreak == 0 || levelRequireToReachNewStreak == 0) return 0;
        return static_cast<float>(levelPassedInStreak) / static_cast<float>(levelRequireToReachNewStreak);
    }
};

}  // namespace cv

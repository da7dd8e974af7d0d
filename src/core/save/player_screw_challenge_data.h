#pragma once
#include <cstdint>

#include "core/save/save_module.h"

namespace cv {

struct ScrewChallengeData {
    int32_t indexCurrent = 0;  // the current target, 0 to 4
    int32_t goldScrewCurrentNumber = 0;
    int32_t previousGoldScrewNumber = 0;                   // the count last shown to the player
    int32_t coinRewardLevel = 0;                           // coins paid per won level
    InsertionMap<int32_t, bool> screwChallengeRewardData;  // target index -> claimed
};
BOOST_DESCRIBE_STRUCT(ScrewChallengeData, (),
                      (indexCurrent, goldScrewCurrentNumber, previousGoldScrewNumber, coinRewardLevel,
                       screwChallengeRewardData))

// The screw challenge: gold screws collected towards five targets (GameConstant's
// targetsScrewChallengeReward), each claimed once.
class PlayerScrewChallengeData : public SaveModule<ScrewChallengeData> {
public:
    static constexpr int32_t kTargets = 5;

    PlayerScrewChallengeData();

    int32_t GetIndexCurrent() const { return data.indexCurrent; }
    // Moves to the next target; stays at the last.
    void UpdateIndex();
    void AddGoldScrew(int32_t value);
    int32_t GetCurrentGoldScrew() const { return data.goldScrewCurrentNumber; }
    int32_t GetPreviousGoldScrewNumber() const { return data.previousGoldScrewNumber; }
    bool IsCanUpdatePreviousGoldScrew() const { return data.previousGoldScrewNumber < data.goldScrewCurrentNumber; }
    void UpdatePreviousGoldScrewNumber();
    bool GetIsReceivedReward(int32_t index) const;
    // Claims the current target and starts counting afresh towards the next one; after the last
    // target the index stays on it.
    void ReceivedReward();
    void SetCoinLevelReward(int32_t value);
    int32_t GetCoinLevelReward() const { return data.coinRewardLevel; }
};

}  // namespace cv

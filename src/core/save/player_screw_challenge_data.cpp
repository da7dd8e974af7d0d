/*
 * Keeps the progress of the screw challenge: gold screws add up, the shown count catches up with
 * them, and a claim marks the current target, zeroes both counts and moves on. Changes go to the
 * record in memory first and are then saved whole.
 */
#include "core/save/player_screw_challenge_data.h"

#include "core/prefs/key_utils.h"
#include "core/save/save_math.h"

namespace cv {

PlayerScrewChallengeData::PlayerScrewChallengeData() : SaveModule(KeyUtils::ScrewChallengeData, false) {
    Load([] {
        ScrewChallengeData fresh;
        fresh.coinRewardLevel = 15;
        // A claim marks an entry that exists and adds none, so each target needs its entry from
        // the start.
        for (int32_t target = 0; target < kTargets; ++target) fresh.screwChallengeRewardData[target] = false;
        return fresh;
    });
}

void PlayerScrewChallengeData::UpdateIndex() {
    // Index 4 is the last of the five targets.
    if (data.indexCurrent >= kTargets - 1) return;
    ++data.indexCurrent;
    Save();
}

void PlayerScrewChallengeData::AddGoldScrew(int32_t value) {
    data.goldScrewCurrentNumber = SaturatingAdd(data.goldScrewCurrentNumber, value);
    Save();
}

void PlayerScrewChallengeData::UpdatePreviousGoldScrewNumber() {
    if (!IsCanUpdatePreviousGoldScrew()) return;
    data.previousGoldScrewNumber = data.goldScrewCurrentNumber;
    Save();
}

bool PlayerScrewChallengeData::GetIsReceivedReward(int32_t index) const {
    // A target without an entry counts as not claimed.
    const bool* claimed = data.screwChallengeRewardData.Find(index);
    return claimed && *claimed;
}

void PlayerScrewChallengeData::ReceivedReward() {
    // Must come before the index moves, or the claim would land on the next target.
    if (bool* claimed = data.screwChallengeRewardData.Find(data.indexCurrent)) *claimed = true;
    data.goldScrewCurrentNumber = 0;
    data.previousGoldScrewNumber = 0;
    if (data.indexCurrent < kTargets - 1) ++data.indexCurrent;
    Save();
}

void PlayerScrewChallengeData::SetCoinLevelReward(int32_t value) {
    data.coinRewardLevel = value;
    Save();
}

}  // namespace cv

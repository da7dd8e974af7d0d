#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "events/models/collectible.h"

namespace cv {

// Which party a manager runs: the autumn pumpkin smash or the winter reindeer smash. Only the keys of
// the manager and the scheduler's id differ between them.
enum class BreakObjectsEventType : int { PumpkinSmash = 0, ChristmasSmash = 1 };

std::string_view NameOf(BreakObjectsEventType type);

// The party's tunables: the candy a won level gives and the candy each stage needs on its own (not a
// running total; the list's length is the number of stages). `rewards` holds one bundle per stage.
// The claim of stage i is the preference `rewardKey` + i, shared by both parties.
struct PumpkinConfig : CollectibleConfig {
    int32_t candyWinPerLevel = 0;
    std::vector<int32_t> stagesGetReward;
    std::string rewardKey = "pumpkinRW";

    int TotalStage() const { return static_cast<int>(stagesGetReward.size()); }
    // The stage being filled for a candy score: the number of stages once all are full.
    int CurrenStage(int64_t score) const;
    // The candy that stage needs; 1 once all are full.
    int32_t RangeStage(int64_t score) const;
    // The candy still missing in that stage; 0 once all are full.
    int32_t GetCandyNeedForNextStage(int64_t score) const;

    std::string ClaimKey(int stage) const { return rewardKey + std::to_string(stage); }
    bool IsClaim(int stage) const;
    void SetClaimReward(int stage) const;
    void ClearAllReward() const;
    // Some stage below `stage` has no claim flag.
    bool HasUnclaimReward(int stage) const;
    // The first stage without a claim flag, -1 when every stage has one.
    int CurrentUnclaimReward() const;
    // That stage's bundle; none when all are claimed.
    std::optional<ProgressEventReward> GetRewardWithScore() const;
};

void from_json(const nlohmann::json& in, PumpkinConfig& config);

}  // namespace cv

#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

#include "core/util/reward_kinds.h"

namespace cv {

// The gift of each day of the daily gift, or of each step of the online-time gifts, in order.
struct FeatureReward {
    std::vector<RewardGiftData> gifts;
};

// One slot of the wheel: its weight and its gift.
struct SpinReward {
    float percent = 0;
    RewardGiftData reward;
};
struct FeatureRateReward {
    std::vector<SpinReward> gifts;
};

// The win streak's milestones, in rising order of target.
struct RewardInforWinStreak {
    RewardGiftData reward;
    int32_t levelTarget = 0;
};
struct FeatureMileStoneReward {
    std::vector<RewardInforWinStreak> rewards;

    // Entries must exist: an index outside the list throws std::out_of_range.
    const RewardGiftData& GetRewardGiftData(int index) const { return rewards.at(static_cast<size_t>(index)).reward; }
    int32_t GetLevelTarget(int index) const { return rewards.at(static_cast<size_t>(index)).levelTarget; }
    int32_t GetLastLevel() const { return rewards.at(rewards.size() - 1).levelTarget; }
    const RewardGiftData& GetRewardFinalLevel() const { return rewards.at(rewards.size() - 1).reward; }
};

// The level-milestone gifts.
struct LevelProgressInfor {
    int32_t levelTarget = 0;
    RewardGiftData reward;
};
struct FeatureLevelProgressReward {
    std::vector<LevelProgressInfor> rewards;
};

// Every version of the seven features' reward tables, as data/rewards/tables/*.json give them. The
// daily challenge's and the season pass's tables are read by those features; here they are kept whole.
struct RewardTables {
    std::vector<FeatureReward> dailyReward;
    std::vector<FeatureRateReward> spinReward;
    std::vector<nlohmann::ordered_json> dailyChallengeReward;
    std::vector<nlohmann::ordered_json> masterPassReward;
    std::vector<FeatureReward> onlineReward;
    std::vector<FeatureMileStoneReward> winstreakReward;
    std::vector<FeatureLevelProgressReward> levelProgressReward;

    // A file that cannot be read leaves its list empty (those features keep their own tables), with a
    // log line naming the file and the fault; the others still load.
    static RewardTables Load(const std::filesystem::path& folder);
    static std::filesystem::path DefaultFolder();
};

// One gift as the tables write it: {"holder": "Chest", "x2": true, "mustBuy": false, "random": false,
// "rewards": [{"kind": "Coin", "value": 50, "icon": 0}, ...]}. Throws on a gift that is not so.
RewardGiftData ParseRewardGift(const nlohmann::ordered_json& gift);

}  // namespace cv

/*
 * Turns a candy score into a place along the party's stages and keeps the stage claims as device
 * preferences. The score queries share one walk over the stage needs. The claim queries read the
 * flags and know nothing of the score, so a caller has to check for itself that an unclaimed stage
 * has been reached.
 */
#include "events/party/pumpkin_config.h"

#include <stdexcept>

#include "core/prefs/device.h"
#include "events/framework/event_config.h"
#include "platform/preferences.h"

namespace cv {

std::string_view NameOf(BreakObjectsEventType type) {
    return type == BreakObjectsEventType::PumpkinSmash ? "PumpkinSmash" : "ChristmasSmash";
}

namespace {

// Where the walk along the stages stops for a score: the stage index and the candy left over in it.
struct StageWalk {
    int stage = 0;
    int64_t rest = 0;
};

// With needs 10, 20 and 30, a score of 25 stops at stage 1 with 15 in it, so 5 are missing; a
// score of exactly 10 is already stage 1 with nothing in it. Past the last stage the index equals
// the list's length and the rest is the surplus.
StageWalk Walk(const std::vector<int32_t>& stages, int64_t score) {
    StageWalk walk{0, score};
    for (int32_t need : stages) {
        if (walk.rest < need) return walk;
        walk.rest -= need;
        ++walk.stage;
    }
    return walk;
}

}  // namespace

int PumpkinConfig::CurrenStage(int64_t score) const {
    return Walk(stagesGetReward, score).stage;
}

int32_t PumpkinConfig::RangeStage(int64_t score) const {
    StageWalk walk = Walk(stagesGetReward, score);
    if (walk.stage >= TotalStage()) return 1;
    return stagesGetReward[static_cast<size_t>(walk.stage)];
}

int32_t PumpkinConfig::GetCandyNeedForNextStage(int64_t score) const {
    StageWalk walk = Walk(stagesGetReward, score);
    if (walk.stage >= TotalStage()) return 0;
    return static_cast<int32_t>(stagesGetReward[static_cast<size_t>(walk.stage)] - walk.rest);
}

bool PumpkinConfig::IsClaim(int stage) const {
    return Device::Prefs().HasKey(ClaimKey(stage));
}

void PumpkinConfig::SetClaimReward(int stage) const {
    Device::Prefs().SetInt(ClaimKey(stage), 1);
}

void PumpkinConfig::ClearAllReward() const {
    for (int i = 0; i < TotalStage(); ++i) Device::Prefs().DeleteKey(ClaimKey(i));
}

bool PumpkinConfig::HasUnclaimReward(int stage) const {
    for (int i = 0; i < stage && i < TotalStage(); ++i)
        if (!IsClaim(i)) return true;
    return false;
}

int PumpkinConfig::CurrentUnclaimReward() const {
    for (int i = 0; i < TotalStage(); ++i)
        if (!IsClaim(i)) return i;
    return -1;
}

std::optional<ProgressEventReward> PumpkinConfig::GetRewardWithScore() const {
    // Goes by the flags alone, so this can be a stage the candy has not filled yet.
    int stage = CurrentUnclaimReward();
    if (stage < 0 || stage >= static_cast<int>(rewards.size())) return std::nullopt;
    return rewards[static_cast<size_t>(stage)];
}

void from_json(const nlohmann::json& in, PumpkinConfig& config) {
    from_json(in, static_cast<CollectibleConfig&>(config));
    config.candyWinPerLevel = in.value("candyWinPerLevel", 0);
    config.stagesGetReward = in.value("stagesGetReward", std::vector<int32_t>{});
    // A need of 0 would let the walk pass a stage without any candy, so loading fails instead.
    for (int32_t need : config.stagesGetReward)
        if (need < 1) throw std::runtime_error("a stage needs no candy");
    config.rewardKey = in.value("rewardKey", std::string("pumpkinRW"));
}

}  // namespace cv

#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "events/framework/my_range.h"
#include "events/framework/progress_event.h"

namespace cv {

// A removal table entry: for levels ending in one of `levelIds`, how many players leave at one result,
// one range per phase.
struct FTPPhase {
    std::vector<int32_t> levelIds;
    std::vector<MyRange> phaseRanges;
};

struct FTProgressConfig : ProgressEventConfig {
    static constexpr std::string_view kPath = "FTProgressConfig";

    int32_t _totalPlayer = 0;
    int32_t _totalStage = 0;
    int32_t levelRequirePhase2 = 0;  // compared with the current level - 1
    int32_t levelRequirePhase3 = 0;
    std::vector<ProgressEventReward> _rewards;
    std::vector<FTPPhase> phase;

    ProgressEventReward GetReward(int) const override { return {}; }
    std::vector<ProgressEventReward> GetRewards() const override { return _rewards; }
    // How many players leave at one result, for the player's current level.
    int GetRandomRemoveBot(Random& random) const;
};

// A Treasure Hunt run, saved as the record's data.
struct FTProgressData {
    bool isStop = false;  // nothing sets it
    int32_t stage = 0;
    int32_t playerLeft = 1;
};

// Kept as types; no operation uses them.
struct FTProgressPlayer {
    bool isStop = false;
};
struct FTProgressBot {};

// The model of Treasure Hunt: a run of stages in which every won level moves the player on and thins
// out the field, and a lost level ends the run.
class FTProgress : public ProgressEvent<FTProgress> {
public:
    static constexpr std::string_view kName = "FTProgress";

    explicit FTProgress(Device& device) : ProgressEvent(device) {}

    std::optional<FTProgressConfig> config;
    std::optional<FTProgressData> data;

    void LoadConfig(std::string_view resourceName);
    void OpenNewEvent();
    void OverrideCloseTimeEvent();
    using ProgressEventBase::CreatNewEvent;
    // Starts a run once the opponents' names have come; a second start before then is ignored.
    void CreatNewEvent();
    // One level result: 0 or more won, below 0 lost.
    void UpdateEvent(const std::any& progress) override;
    void SetBreakTime() override;
    bool IsWin() override { return data && !data->isStop; }
    ProgressEventReward GetReward() override { return {}; }
    std::vector<ProgressEventReward> GetRewards() override {
        return config ? config->GetRewards() : std::vector<ProgressEventReward>{};
    }
    int TotalPlayer() const { return config ? config->_totalPlayer : 1; }
    int TotalStage() const { return config ? config->_totalStage : 1; }
    int PlayerLeft() const { return data ? data->playerLeft : 1; }
    int Stage() const { return data ? data->stage : 1; }
    void SortRank() {}

    void CheckEvent() override;
    void UpdateCountTime() override;
    void EndEvent() override;

private:
    void UpdateAllPlayer();
    void Start();
    bool starting_ = false;
};

void to_json(nlohmann::json& out, const FTProgressData& run);
void from_json(const nlohmann::json& in, FTProgressData& run);
void from_json(const nlohmann::json& in, FTProgressConfig& config);

// The model of Zerevu Devi: a timed window with no leaderboard and no data of its own.
struct MiniGameConfig : ProgressEventConfig {
    static constexpr std::string_view kPath = "MiniGameConfig";
    // The rules record of the mini-game, read by its own floor.
    nlohmann::json gameconfig;

    ProgressEventReward GetReward(int) const override { return {}; }
    std::vector<ProgressEventReward> GetRewards() const override { return {}; }
};

void from_json(const nlohmann::json& in, MiniGameConfig& config);

class MiniGameProgress : public ProgressEvent<MiniGameProgress> {
public:
    static constexpr std::string_view kName = "MiniGameProgress";

    explicit MiniGameProgress(Device& device) : ProgressEvent(device) {}

    std::optional<MiniGameConfig> config;

    void LoadConfig(std::string_view resourceName);
    void OpenNewEvent();
    void OverrideCloseTimeEvent();
    using ProgressEventBase::CreatNewEvent;
    void CreatNewEvent(const std::function<void()>& done);
    void UpdateEvent(const std::any&) override {}
    bool IsWin() override { return true; }
    ProgressEventReward GetReward() override { return {}; }
    std::vector<ProgressEventReward> GetRewards() override { return {}; }
    void SetBreakTime() override;
    void UpdatePlayerInfo() {}
    void SortRank() {}

    void CheckEvent() override;
    void UpdateCountTime() override;
};

}  // namespace cv

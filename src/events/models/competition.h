#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "events/framework/my_range.h"
#include "events/framework/progress_event.h"

namespace cv {

// A Zarezo Rov speed group's pace: seconds per point below and from its mark, and for time counted in
// bulk.
struct BotSpeed {
    uint8_t markPoint = 0;
    MyRange online1;
    MyRange online2;
    MyRange offline;
};

struct CompetitionBot : ProgressEventBot {
    uint8_t amount = 0;
    BotSpeed speed;
};

// A tier with the rank it was made for (read by nothing).
struct CompetitionReward : ProgressEventReward {
    int32_t rankRequire = 0;
};

struct CompetitionConfig : ProgressEventConfig {
    int32_t cupEarnPerWin = 0;                 // points for one won level
    int32_t TotalTimeOfEventInSecond = 0;      // the whole window
    std::vector<ProgressEventReward> rewards;  // tier i for rank i + 1
    std::vector<CompetitionBot> bots;

    ProgressEventReward GetReward(int index) const override;
    std::vector<ProgressEventReward> GetRewards() const override { return rewards; }
};

// A row of the cup leaderboard. `timeCount` is not saved: it restarts whenever the rows are read back.
struct CompetitionPlayer : ProgressEventPlayer {
    bool isPlayer = false;
    int32_t speedID = 0;
    int32_t timeCount = 0;

    // One second of an online step.
    void AddTime(const BotSpeed& speed, Random& random);
    // Points for `seconds` counted in bulk.
    void AddOffline(double seconds, const BotSpeed& speed, Random& random);
    void AddScore();
};

// The model of Zarezo Rov: the player and generated opponents gain cups; the opponents one point at a
// time, at a pace that changes at their mark. One session per window.
class Competition : public ProgressEvent<Competition> {
public:
    static constexpr std::string_view kName = "Competition";

    explicit Competition(Device& device) : ProgressEvent(device) {}

    CompetitionConfig config;
    bool configLoaded = false;
    std::vector<CompetitionPlayer> competitionPlayers;

    // Reads the configuration asset once; later calls keep it.
    void LoadConfig(std::string_view resourceName);
    void OpenNewEvent();
    void OverrideCloseTimeEvent();
    using ProgressEventBase::CreatNewEvent;
    // Generates the opponents and joins; `done` runs once the session has begun. A second join while
    // the names are on their way is ignored.
    void CreatNewEvent(std::function<void()> done, bool overrideCloseTime);

    void UpdateEvent(const std::any& progress) override;
    CompetitionPlayer* GetPlayer();
    void SortRank();
    int CurrentRank() const;
    int TotalPlayer() const { return competitionPlayers.empty() ? 1 : static_cast<int>(competitionPlayers.size()); }
    const std::vector<CompetitionPlayer>& Players() const { return competitionPlayers; }
    void UpdatePlayerInfo();
    ProgressEventReward GetReward() override;
    std::vector<ProgressEventReward> GetRewards() override { return config.GetRewards(); }
    bool IsWin() override { return true; }
    void SetBotSpeed();
    void CaculateStartBotScrore();
    void CaculateOfflineBotScrore();
    void UpdateBotScore();

    void CheckEvent() override;
    void UpdateCountTime() override;
    void EndEvent() override;
    void SetBreakTime() override;

    // The rows read back from the record's data.
    void ReadRows();
    void WriteRows();

private:
    void Join(const std::vector<std::string>& names, const std::function<void()>& done, bool overrideCloseTime);
    bool joining_ = false;
};

void to_json(nlohmann::json& out, const CompetitionPlayer& row);
void from_json(const nlohmann::json& in, CompetitionPlayer& row);
void from_json(const nlohmann::json& in, BotSpeed& speed);
void from_json(const nlohmann::json& in, CompetitionConfig& config);

}  // namespace cv

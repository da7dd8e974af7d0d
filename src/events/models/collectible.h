#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "events/framework/event_config.h"
#include "events/framework/my_range.h"
#include "events/framework/progress_event.h"

namespace cv {

// A Dive Zozi speed group's pace in each of the three level phases: seconds between two score steps,
// and the points of one step.
struct BotCollectibleSpeed {
    uint8_t botAmount = 0;  // not read
    MyRange speedPhase1, scorePhase1;
    MyRange speedPhase2, scorePhase2;
    MyRange speedPhase3, scorePhase3;

    const MyRange& Speed(int phase) const { return phase >= 2 ? speedPhase3 : phase == 1 ? speedPhase2 : speedPhase1; }
    const MyRange& Score(int phase) const { return phase >= 2 ? scorePhase3 : phase == 1 ? scorePhase2 : scorePhase1; }
};

struct CollectibleBot : ProgressEventBot {
    uint8_t amount = 0;
    BotCollectibleSpeed speed;
};

struct CollectibleReward : ProgressEventReward {};

// The configuration of the collecting events (Dive Zozi, the race, the parties): reward tiers.
struct CollectibleConfig : ProgressEventConfig {
    std::vector<CollectibleReward> rewards;

    ProgressEventReward GetReward(int index) const override;
    std::vector<ProgressEventReward> GetRewards() const override;
};

// Dive Zozi's: the level thresholds of its phases and its speed groups.
struct BoltRushConfig : CollectibleConfig {
    int32_t levelrequirePhase2 = 0;
    int32_t levelrequirePhase3 = 0;
    int32_t timeBreakWin = 0;   // seconds of break after a claimed prize
    int32_t timeBreakLose = 0;  // after any other session
    std::vector<CollectibleBot> bots;

    // The phase of a current level: 0, 1 from `levelrequirePhase2`, 2 from `levelrequirePhase3`.
    int PhaseOf(int level) const;
};

// A row of a collecting leaderboard. `timeCount` is not saved.
struct CollectiblePlayer : ProgressEventPlayer {
    bool isPlayer = false;
    int32_t speedID = 0;
    int32_t timeCount = 0;

    void AddTime(int phase, const BotCollectibleSpeed& speed, Random& random);
    void AddOffline(int phase, double seconds, const BotCollectibleSpeed& speed, Random& random);
    void AddScore(int32_t points);
};

// The model of Dive Zozi (and of the collecting events of the later floors): the player and generated
// opponents collect points in steps whose pace follows the player's level phase. Sessions repeat
// within a window, with a break after each claimed one.
class Collectible : public ProgressEvent<Collectible> {
public:
    static constexpr std::string_view kName = "Collectible";

    explicit Collectible(Device& device) : ProgressEvent(device) {}

    std::unique_ptr<CollectibleConfig> config;
    std::vector<CollectiblePlayer> collectiblePlayers;

    // Reads the configuration asset once, as `C`; later calls keep it.
    template <class C = CollectibleConfig>
    void LoadConfig(std::string_view resourceName);
    void OpenNewEvent();
    void OverrideCloseTimeEvent();
    using ProgressEventBase::CreatNewEvent;
    void CreatNewEvent(std::function<void()> done);

    void UpdateEvent(const std::any& progress) override;
    // The player's row; without rows a fresh one from the profile (not stored).
    CollectiblePlayer GetPlayer() const;
    CollectiblePlayer* PlayerRow();
    void SortRank();
    int CurrentRank() const;
    int TotalPlayer() const { return collectiblePlayers.empty() ? 1 : static_cast<int>(collectiblePlayers.size()); }
    const std::vector<CollectiblePlayer>& Players() const { return collectiblePlayers; }
    std::vector<CollectiblePlayer>& Players() { return collectiblePlayers; }
    void UpdatePlayerInfo();
    ProgressEventReward GetReward() override;
    std::vector<ProgressEventReward> GetRewards() override;
    bool IsWin() override { return true; }
    // The Dive Zozi manager assigns the speed groups.
    void SetBotSpeed() {}
    void SaveBot();
    void CaculateOfflineBotScrore();
    void UpdateBotScore();
    // The phase of the player's current level (0 without a Dive Zozi configuration).
    int CurrentPhase() const;
    const BoltRushConfig* Bolt() const { return dynamic_cast<const BoltRushConfig*>(config.get()); }

    void CheckEvent() override;
    void UpdateCountTime() override;
    void EndEvent() override;
    void SetBreakTime() override;
    void SetClaimReward() override;

    void ReadRows();

protected:
    // A model built on this one (Ror Izev's) keys its records by its own class name.
    Collectible(std::string name, Device& device) : ProgressEvent(std::move(name), device) {}

private:
    void Join(const std::vector<std::string>& names, const std::function<void()>& done);
    bool joining_ = false;
};

void to_json(nlohmann::json& out, const CollectiblePlayer& row);
void from_json(const nlohmann::json& in, CollectiblePlayer& row);
void from_json(const nlohmann::json& in, BotCollectibleSpeed& speed);
void from_json(const nlohmann::json& in, CollectibleConfig& config);
void from_json(const nlohmann::json& in, BoltRushConfig& config);

template <class C>
void Collectible::LoadConfig(std::string_view resourceName) {
    if (config) return;
    std::optional<C> loaded = LoadEventConfig<C>(resourceName);
    config = std::make_unique<C>(loaded ? std::move(*loaded) : C{});
}

}  // namespace cv

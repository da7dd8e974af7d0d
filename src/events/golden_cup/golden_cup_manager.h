#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "events/framework/live_event_manager.h"
#include "events/models/competition.h"
#include "gameplay/results/result_links.h"

namespace cv {

// The parts of the Zarezo Rov window, the value of "ShowGoldenCupPopup".
enum class GoldenCupPart : int { Start = 0, Help = 1, Main = 2, Reward = 3, StartReward = 4, Result = 5 };

// Zarezo Rov, a timed cup competition against generated opponents: the player joins once per window, every
// won level adds cups, and at the close the rank decides the prize (only the winner claims it). The
// manager lives in the main scene for the whole run and owns the event's `Competition` model.
class GoldenCupManager : public LiveEventManager, public LevelResultListener {
public:
    static constexpr std::string_view kConfig = "GoldenCupConfig";
    static constexpr std::string_view keyShow = "ShowGoldenCupPopup";

    static GoldenCupManager* instance();

    Competition compe{DeviceOfCurrentWorld()};
    CompetitionConfig& compeConfig = compe.config;

    void OnCreated() override;
    void OnDestroyed() override;

    ProgressEventBase& Model() override { return compe; }
    const ProgressEventConfig& Config() const override { return compe.config; }

    // The scheduler's call: the remote list (days, cups per win, players, unlock level) and the start date.
    void OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int listType) override;
    void SetRemote(const std::vector<int>& remotes, LocalTime startDate);
    void ShowIntro() override;

    std::chrono::duration<double> RemainUntilEnd() const { return compe.TimeRemainUntilEnd(); }
    std::chrono::duration<double> RemainBreakTime() const { return compe.TimeBreakRemain(); }
    bool IsActive() const { return compe.IsActive(); }
    void OpenNewEvent();
    void OpenNewAnotherEvent();
    // The player joins; `done` runs once the opponents exist.
    void CreatNewEvent(std::function<void()> done);
    // After a won level in the normal mode: the cups, while a session runs.
    void UpdateProgress();
    void OnLevelResult(const LevelResult& result) override;
    void IncreaseCup(int amount);
    void OnClaimReward() { compe.SetClaimReward(); }
    void UpdateLeaderboard();
    ProgressEventReward Reward() { return compe.GetReward(); }
    std::vector<ProgressEventReward> Rewards() const { return compe.config.GetRewards(); }
    const std::vector<CompetitionPlayer>& Players() const { return compe.Players(); }
    const CompetitionPlayer* MyPlayers() { return compe.GetPlayer(); }
    int MyPlayerRank() const { return compe.CurrentRank(); }
    int PlayerStage() { return compe.GetPlayer() ? compe.GetPlayer()->score : 0; }
    int TotalPlayer() const { return compe.TotalPlayer(); }
    const std::optional<RewardSetting>& GetUnClaimReward() const { return compe.UnclaimReward(); }
    void ClearEvent() { compe.ClearEventInfo(); }
    void ClearReward() { compe.ClearReward(); }

    // The analytics event of a session's end, by rank.
    static std::string_view EndEventName(int rank);

protected:
    void OnEnd(bool isWin) override;

private:
    static Routine ChangeConfig(Ref<GoldenCupManager> self, std::vector<int> remotes, LocalTime startDate);
    static Device& DeviceOfCurrentWorld();
    RoutineHandle changeConfig_;
};

}  // namespace cv

#pragma once
#include <chrono>
#include <string_view>
#include <vector>

#include "core/bus/message_system.h"
#include "engine/anim/routine.h"
#include "events/framework/live_event_manager.h"
#include "events/models/ft_progress.h"

namespace cv {

struct Device;

// The parts of the Treasure Hunt window, the value of "FirstTryProgressive.ShowPopup". Lose has no page
// of its own: a lost run is shown on the islands.
enum class TreasureHuntPart : int {
    StartPopup = 0,
    HelpPopup = 1,
    FindingPlayer = 2,
    MainPopup = 3,
    Reward = 4,
    Lose = 5,
    Finish = 6
};

// One reported level result, the value of "FirstTryProgressive.UpdateRank": the window applies
// `updateAc` to the run when its island animation starts and runs `completeShowAc` (the reporter's way
// on) when the player has seen it.
struct TreasureHuntUpdateSetting {
    bool isWin = false;
    Action updateAc;
    Action completeShowAc;
};

// Treasure Hunt: an elimination race over ten islands. Every level won at the first try moves the
// player one island on and drops some of the crowd into the sea; a lost level ends the run; the last
// island shares the chest among those still standing. The manager lives in the main scene for the whole
// run and owns the event's `FTProgress` model.
class TreasureHuntManager : public LiveEventManager {
public:
    static constexpr std::string_view kConfig = "FTProgressConfig";

    static TreasureHuntManager* instance();

    FTProgress ftp{DeviceOfCurrentWorld()};

    void OnCreated() override;
    void OnDestroyed() override;

    ProgressEventBase& Model() override { return ftp; }
    const ProgressEventConfig& Config() const override;
    // The loaded configuration, or none when the asset is missing or not of this kind.
    const FTProgressConfig* ftpConfig() const { return ftp.config ? &*ftp.config : nullptr; }
    FTProgressConfig* ftpConfig() { return ftp.config ? &*ftp.config : nullptr; }

    // The scheduler's call: days to the close from `startDay`, session minutes, break minutes, unlock
    // level and the two drop-phase levels.
    void OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int listType) override;
    void SetRemote(const std::vector<int>& remotes, LocalTime startDay);
    void ShowIntro() override;
    // Without its configuration the event cannot be played, so it is never unlocked.
    bool IsUnlocked() const override;
    int GetLevelToUnlock() const { return ftpConfig() ? ftpConfig()->levelToUnlock : 0; }

    using Span = std::chrono::duration<double>;
    bool IsActive() const { return ftp.IsActive(); }
    int PlayerStage() const { return ftp.Stage(); }
    int PlayerLeft() const { return ftp.PlayerLeft(); }
    int TotalPlayer() const { return ftp.TotalPlayer(); }
    int TotalStage() const { return ftp.TotalStage(); }
    std::vector<ProgressEventReward> Rewards() { return ftp.GetRewards(); }
    ProgressEventReward Reward() { return ftp.GetReward(); }
    Span RemainUntilEnd() const { return ftp.TimeRemainUntilEnd(); }
    Span RemainBreakTime() const { return ftp.TimeBreakRemain(); }
    bool IsStandby() const { return ftp.IsBreakTime(); }
    const std::optional<RewardSetting>& UnclaimReward() const { return ftp.UnclaimReward(); }
    void SetEventState(cv::EventState state) {
        if (ftp.hasInfo()) ftp.CurrentState(state);
    }

    void OpenNewEvent();
    void OpenNewAnotherEvent();
    // The player joins: the run starts once the opponents' names have come.
    void CreatNewEvent();
    // One level result. The window that listens shows it and then runs `finishUpdateAc`; a loss ends the
    // run whether or not a window listens.
    void UpdateProgress(bool isWin, Action finishUpdateAc);
    void OnClaimReward() { ftp.SetClaimReward(); }
    // Opens the island view and reports the result a second later.
    void UpdateOnEndGame(bool isFinishFirstTry);
    void OnWin() {}
    void OnLose() {}

    void AddOpenEvent(const Object& owner, std::function<void()> action);
    void RemoveOpenEvent(const Object& owner);
    void AddStartEvent(const Object& owner, std::function<void()> action);
    void RemoveStartEvent(const Object& owner);
    void AddCloseEvent(const Object& owner, std::function<void()> action);
    void RemoveCloseEvent(const Object& owner);
    void AddStandbyEvent(const Object& owner, std::function<void()> action);
    void RemoveStandbyEvent(const Object& owner);
    void AddEndEvent(const Object& owner, std::function<void(bool)> action);
    void RemoveEndEvent(const Object& owner);

protected:
    // The run has ended: its stage and the players left are kept as the unclaimed reward. The count-down
    // goes on, so the break that follows ends in this run of the app.
    void OnEnd(bool isWin) override;

private:
    static Routine ChangeConfig(Ref<TreasureHuntManager> self, std::vector<int> remotes, LocalTime startDay);
    static Routine ReportLater(Ref<TreasureHuntManager> self, bool isFinishFirstTry);
    static Device& DeviceOfCurrentWorld();
    RoutineHandle changeConfig_;
    RoutineHandle reportLater_;
};

}  // namespace cv

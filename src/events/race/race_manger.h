#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "events/framework/live_event_manager.h"
#include "events/models/collectible.h"
#include "events/race/race_infor.h"

namespace cv {

// Zez Avez's configuration: the breaks after a claimed top-three place and after a loss, and the levels
// to win.
struct RaceConfig : CollectibleConfig {
    int32_t timeBreakWin = 0;
    int32_t timeBreakLose = 0;
    int32_t totalStage = 0;
};

void from_json(const nlohmann::json& in, RaceConfig& config);

// The race's event model. The racers live in "RaceInforPref"; the record's data is the JSON of the
// (unused) rows.
class RaceCollectible : public ProgressEvent<RaceCollectible> {
public:
    static constexpr std::string_view kName = "RaceCollectible";

    explicit RaceCollectible(Device& device) : ProgressEvent(device) {}

    std::optional<RaceConfig> config;
    std::vector<CollectiblePlayer> collectiblePlayers;

    void LoadConfig(std::string_view resourceName);
    void OpenNewEvent();
    using ProgressEventBase::CreatNewEvent;
    // Joins a session ending at `end`.
    void CreatNewEvent(LocalTime end, const std::function<void()>& done);

    void CheckEvent() override;
    void EndEvent() override;
    void SetBreakTime() override;
    void UpdateEvent(const std::any&) override;
    bool IsWin() override { return true; }
    ProgressEventReward GetReward() override { return config ? config->GetReward(0) : ProgressEventReward{}; }
    std::vector<ProgressEventReward> GetRewards() override {
        return config ? config->GetRewards() : std::vector<ProgressEventReward>{};
    }
    void UpdateCountTime() override;
    void SetClaimReward() override;
};

// One generated racer of the roster.
struct UserFakeEntry {
    int32_t idUser = 0;
    std::string nameUser;
    int32_t avataUser = 0;
    int32_t frameUser = 0;
};

// The pace of one racer slot: seconds per level, first and second pace and the pace while away.
struct TimeToWinRace {
    int32_t levelUseTime1 = 0;
    int32_t time1_1 = 0, time1_2 = 0;
    int32_t time2_1 = 0, time2_2 = 0;
    int32_t time3_1 = 1, time3_2 = 1;
};

// Zez Avez: the player against four generated racers, first to a target number of won levels. The
// racers move on their own clocks, also while the game is closed; the first three places win a chest.
class RaceManger : public LiveEventManager {
public:
    static constexpr std::string_view kConfig = "RaceConfig 1";
    static constexpr std::string_view kRaceInfor = "RaceInforPref";
    static constexpr std::string_view kStartRaceState = "StartRaceState";
    static constexpr std::string_view kRaceEnd = "RaceEnd";
    static constexpr std::string_view kLevelTarget = "LevelTargetRace";
    static constexpr std::string_view kDuration = "ValueDayEndEvnetRace";

    static RaceManger* instace();

    RaceCollectible collect{DeviceOfCurrentWorld()};
    std::vector<UserFakeEntry> userFake;
    std::vector<TimeToWinRace> timeToWinRaces;
    std::optional<RaceInfor> raceInfor;
    // Shows the intro popup; the popup sets it while it exists.
    std::function<void()> showIntroPanel;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    ProgressEventBase& Model() override { return collect; }
    const ProgressEventConfig& Config() const override;
    const RaceConfig* collectConfig() const { return collect.config ? &*collect.config : nullptr; }

    void OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int listType) override;
    void SetRemote(const std::vector<int>& remotes, LocalTime startDate);
    bool IntroDue() const override;
    void ShowIntro() override;
    void StartCountDown() override;

    void OpenNewEvent();
    void CreatNewEvent(const std::function<void()>& onCreatComplete);
    // Claims a finished race: true after a top-three place.
    void OnClaimReward(bool isTop1);
    RaceInfor& GetRaceInfor();
    void ResetRace();
    void UpdateRaceInfor(int id, int level);
    void SaveData();
    bool IsStartRace() const;
    void SetStartRace();
    void EndRace();
    LocalTime GetTimeCloseRace() const;
    void SetTimeCloseRace(LocalTime startDate, int days);
    int GetLevelTargetRace() const;
    void SetLevelTargetRace(int level);
    int GetRaceDuration() const;
    void SetRaceDuration(int minutes);
    // A level result ("Panel.ShowWin"): a won level moves the player one level on.
    void UpdateRace(bool isWin);
    bool IsActive() const { return collect.IsActive(); }
    int LevelTarget() const { return collectConfig() ? collectConfig()->totalStage : 0; }
    std::chrono::duration<double> RemainUntilEnd() const { return collect.TimeRemainUntilEnd(); }
    std::chrono::duration<double> RemainBreakTime() const { return collect.TimeBreakRemain(); }
    void UpdateProgress(int progress);
    void SetBreakTime(bool isWin);
    // The roster from a designer's text: one racer a line, "name, avatar, frame".
    void CreateData(std::string_view text);

    // The offline catch-up, once at start while a race is joined.
    void HandleJoinGame();
    // One check of the racer loop: the generated racer at that place moves on when its time has come.
    void StepRacer(size_t position);

protected:
    void OnEnd(bool) override {}

private:
    static Routine RaceCountDown(Ref<RaceManger> self);
    static Routine ChangeConfig(Ref<RaceManger> self, std::vector<int> remotes, LocalTime startDate);
    static Routine CheckWinFake(Ref<RaceManger> self);
    static Routine JoinGameLater(Ref<RaceManger> self);
    static Device& DeviceOfCurrentWorld();
    LocalTime Now() const;
    RaceInfor NewRace();
    void StoreLeaveTime();
    void StopTimedRoutines();

    RoutineHandle countDown_;
    RoutineHandle changeConfig_;
};

}  // namespace cv

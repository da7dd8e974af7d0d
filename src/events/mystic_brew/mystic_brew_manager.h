#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/bus/message_key.h"
#include "engine/anim/routine.h"
#include "events/framework/live_event_manager.h"
#include "events/models/ft_progress.h"
#include "events/mystic_brew/mystic_brew_config.h"
#include "gameplay/results/result_links.h"

namespace cv {

struct Device;

// Zerevu Devi, a calendar event with a brewing puzzle: the remote list names a window of dates, the
// player starts a session in it, every won level adds an elixir to the progress record, and the window
// (the popup) spends them on the stages. The manager lives in the main scene for the whole run and owns
// the `MiniGameProgress` model and the stages.
class MysticBrewManager : public LiveEventManager, public LevelResultListener {
public:
    static constexpr std::string_view kConfig = "MiniGameConfig";
    static constexpr std::string_view keyEvent = "MysticKey";
    // The window's own message, with its part as a whole number (the window's `MysticPart`).
    static constexpr std::string_view keyShowPopup = MessageKey::MysticBrew::ShowPopup;

    static MysticBrewManager* instance();

    MiniGameProgress miniGame{DeviceOfCurrentWorld()};
    // The stages, read from the configuration's `gameconfig` once; the tutorial's rewrite changes a
    // stage's formula here for the rest of the run.
    MysticBrewConfig brewConfig;
    bool brewConfigLoaded = false;
    std::optional<LocalTime> DayStart;
    std::optional<LocalTime> DayEnd;

    void OnCreated() override;
    void OnDestroyed() override;

    ProgressEventBase& Model() override { return miniGame; }
    const ProgressEventConfig& Config() const override;

    // The scheduler's call, only while today lies in the list's dates: start day, start month, end
    // day, end month, elixir bonus, unlock level.
    void OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int listType) override;
    void SetRemote(const std::vector<int>& remotes);
    bool IntroDue() const override;
    void ShowIntro() override;

    std::chrono::duration<double> RemainUntilEnd() const { return miniGame.TimeRemainUntilEnd(); }
    std::chrono::duration<double> RemainBreakTime() const { return miniGame.TimeBreakRemain(); }
    void EventState(cv::EventState state) { miniGame.CurrentState(state); }
    using LiveEventManager::EventState;
    void CloseEventIfNotJoin() override;
    // A won level in the normal mode: one elixir while a session runs and a record exists.
    void UpdateProgress(int progress);
    void OnLevelResult(const LevelResult& result) override;
    bool IsActive() const { return miniGame.IsActive(); }
    // The player starts a session: the old progress record goes, `onCreatComplete` runs once it exists.
    void CreatNewEvent(const std::function<void()>& onCreatComplete);
    bool IsStillCanPlay1LastTime() const;
    void ClearData();
    bool IsClaimAllGift() const;
    int CaulIronStage() const;
    bool HasUnclaimReward() const;
    bool IsEnterMysticEvent() const;
    void SetKeyEvent();
    void DeleteKeyEvent();
    void OpenNewEvent();
    void OpenNewAnotherEvent();
    void EndEvent() { miniGame.EndEvent(); }
    void OnClaimReward() { miniGame.SetClaimReward(); }
    void UpdateLeaderboard() {
        miniGame.UpdatePlayerInfo();
        miniGame.SortRank();
    }
    bool IsInTimeEvent() const;
    const std::optional<RewardSetting>& GetUnClaimReward() const { return miniGame.UnclaimReward(); }
    MiniGameProgress& MINI_GAME() { return miniGame; }

    // The event's notices; owner-bound, so a listener ends with its owner.
    void AddOpenEvent(const Object& owner, std::function<void()> listener);
    void AddStartEvent(const Object& owner, std::function<void()> listener);
    void AddCloseEvent(const Object& owner, std::function<void()> listener);
    void AddEndEvent(const Object& owner, std::function<void(bool)> listener);
    void RemoveOpenEvent(const Object& owner) { miniGame.OnOpenEvent.Disconnect(owner); }
    void RemoveStartEvent(const Object& owner) { miniGame.OnStartEvent.Disconnect(owner); }
    void RemoveCloseEvent(const Object& owner) { miniGame.OnCloseEvent.Disconnect(owner); }
    void RemoveEndEvent(const Object& owner) { miniGame.OnEndEvent.Disconnect(owner); }

    // The event's sounds.
    static void PlaySFXBottleBoke();
    static void PlaySFXCorrect();
    static void PlaySFXPropApper();
    static void PlaySFXBottleShake();
    static void PlayJumpSfx();
    static void PlaySFXWrong();
    static void PlaySFXShowItemWin();
    static void PlaySFXCauIdron();
    static void PlaySFXBookFlip();
    static void PlaySFXPour();
    static void PlaySFXReward();
    static void PlaySFXRepalce() {}

protected:
    void OnEnd(bool isWin) override;

private:
    static Routine ChangeConfig(Ref<MysticBrewManager> self, std::vector<int> remotes);
    static Device& DeviceOfCurrentWorld();
    void LoadStages();
    RoutineHandle changeConfig_;
    MiniGameConfig missing_;  // read while the asset is missing
};

}  // namespace cv

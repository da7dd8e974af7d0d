#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "events/framework/live_event_manager.h"
#include "events/sky_rise/sky_rise_collectible.h"
#include "events/sky_rise/sky_rise_part.h"
#include "gameplay/results/result_links.h"

namespace cv {

// Ror Izev, the win-streak tower: the scheduler opens a window, the player joins, and while the run goes
// every result of the normal game moves the streak (WinStreakManage). The run ends when every tower gift
// is claimed or its time is up; gifts still outstanding when the window closes wait on the finished page.
class SkyRiseManager : public LiveEventManager, public LevelResultListener {
public:
    static constexpr std::string_view kConfig = "SkyRise1";

    static SkyRiseManager* instance();

    SkyRiseCollectible collect{DeviceOfCurrentWorld()};
    // The claimed-stage list of the collecting events; nothing in Ror Izev fills it, a run start clears it.
    std::optional<std::vector<int>> claimedStage;

    void OnCreated() override;
    void OnDestroyed() override;

    ProgressEventBase& Model() override { return collect; }
    const ProgressEventConfig& Config() const override { return *collect.config; }
    SkyRiseCollectible& COLLECTIBLE() { return collect; }

    // The scheduler's call: item 0 the days from the start day to the window's end, item 1 the unlock level.
    void OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int listType) override;
    void SetRemote(const std::vector<int>& remotes, LocalTime startDate);
    bool IntroDue() const override { return IsAbleToShowIntroInHome(); }
    bool IsAbleToShowIntroInHome() const;
    void ShowIntro() override;
    void CloseEventIfNotJoin() override;

    // One result of the normal game, won or lost.
    void UpdateProgress(bool isWin);
    void OnLevelResult(const LevelResult& result) override { UpdateProgress(result.won); }

    bool IsActive() const { return collect.IsActive(); }
    std::chrono::duration<double> RemainUntilEnd() const;
    std::chrono::duration<double> RemainUntilCloseSafe() const;
    void OpenNewEvent();
    void OpenEvent() { OpenNewEvent(); }
    void OpenNewAnotherEvent();
    void CreatNewEvent(std::function<void()> onCreatComplete = {});
    void EndEvent() { collect.EndEvent(); }
    bool IsEndSessionEvent() const;
    void SetUnclaimGiftEndEvent();
    void ClearUnClaimGift();
    bool HasUnclaimedFinishReward() const;
    bool CanShowBtn() const;
    void ClearEvent() { collect.ClearEventInfo(); }
    void ClearReward() { collect.ClearReward(); }

    // The claimed-stage list is read from the party's key and never written back.
    static constexpr std::string_view kClaimedStageKey = "PumkinClaimedRW";
    void LoadClaimedRW();
    void AddClaimedRw(int stage);
    void OnClaimReward() { AddClaimedRw(currentRWStage()); }
    int currentRWStage() const { return claimedStage ? static_cast<int>(claimedStage->size()) : 0; }
    void ClearClaimedRW() { claimedStage.reset(); }

protected:
    // The end of a run pays nothing: the tower's gifts are claimed node by node.
    void OnEnd(bool) override {}

private:
    static Routine ChangeConfig(Ref<SkyRiseManager> self, std::vector<int> remotes, LocalTime startDate);
    static Routine CloseWhenUnjoined(Ref<SkyRiseManager> self);
    static Device& DeviceOfCurrentWorld();
    void StopRoutines();
    RoutineHandle changeConfig_;
    RoutineHandle closeWait_;
};

}  // namespace cv

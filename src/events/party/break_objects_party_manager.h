#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/message_key.h"
#include "engine/anim/routine.h"
#include "events/framework/live_event_manager.h"
#include "events/party/pumpkin_collectible.h"
#include "gameplay/results/result_links.h"

namespace cv {

// The parts of the party window, the value of "ShowPumkinPartyPopup".
enum class PumkimPPart : int { Start = 0, Help = 1, Main = 2, Reward = 3, Finish = 4 };

// The seasonal party: inside its dated window every won level gives candy, the candy fills a row of
// stages, and each full stage holds a bundle the player breaks open in the party window. One manager
// runs either party (its type chooses the keys); the scheduler reaches it under both of its ids.
class BreakObjectsPartyManager : public LiveEventManager, public LevelResultListener {
public:
    static constexpr std::string_view keyShow = MessageKey::Party::ShowPopup;

    static BreakObjectsPartyManager* instance();

    BreakObjectsEventType breakObjectsEventType = BreakObjectsEventType::ChristmasSmash;
    // Made from the type when the manager is created.
    std::string eventKey;        // 1 while the party is announced in the current window
    std::string rewardKey;       // the stages claimed in this session, as a JSON list
    std::string resourceConfig;  // the configuration asset

    PumpkinCollectible collect{DeviceOfCurrentWorld()};
    // The loaded asset; none when it is missing or not a party's.
    PumpkinConfig* collectConfig = nullptr;
    // The window the scheduler handed over last.
    LocalTime DayStart{};
    LocalTime DayEnd{};
    std::optional<std::vector<int>> claimedStage;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    ProgressEventBase& Model() override { return collect; }
    const ProgressEventConfig& Config() const override;
    const PumpkinConfig& Party() const;

    // The scheduler's calls.
    void OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int listType) override;
    // [start day, start month, end day, end month, candy per win, unlock level].
    void SetRemote(const std::vector<int>& remotes);
    void CloseEventIfNotJoin() override;
    bool IntroDue() const override;
    void ShowIntro() override;

    // Joins the window's session; `done` runs once the rows are made.
    void CreatNewEvent(std::function<void()> done);
    // Adds candy to a running session; -1 is a won level's candy.
    void UpdateProgress(int progress);
    void OnLevelResult(const LevelResult& result) override;

    bool IsActive() const { return collect.IsActive(); }
    int PlayerScore() const { return collect.PlayerScore(); }
    int CurrentStage() const { return Party().CurrenStage(PlayerScore()); }
    int TotalStage() const { return Party().TotalStage(); }
    float CandyLeft() const { return static_cast<float>(Party().GetCandyNeedForNextStage(PlayerScore())); }
    float GetRangeStage() const { return static_cast<float>(Party().RangeStage(PlayerScore())); }
    // Some reached stage waits for its claim.
    bool HasUnclaimReward() const { return Party().HasUnclaimReward(CurrentStage()); }
    bool IsClaimAllGifts();
    bool CanShowBtn();
    bool HasUnclaimedFinishReward();
    std::chrono::duration<double> RemainUntilEnd() const { return collect.TimeRemainUntilEnd(); }
    std::chrono::duration<double> RemainBreakTime() const { return collect.TimeBreakRemain(); }
    // The first stage without its claim, -1 when all have one; that stage's bundle; all bundles.
    int UnclaimReward() const { return Party().CurrentUnclaimReward(); }
    std::optional<ProgressEventReward> Reward() const { return Party().GetRewardWithScore(); }
    std::vector<ProgressEventReward> Rewards() const { return Party().GetRewards(); }
    // Counts one more claimed stage in this session's list, and stores the list.
    void OnClaimReward();
    int currentRWStage();
    // Either party's dated window is on today.
    bool IsInTimeEvent() const;

    PumpkinCollectible& COLLECTIBLE() { return collect; }
    const std::optional<RewardSetting>& GetUnClaimReward() const { return collect.UnclaimReward(); }

    void OpenEvent();
    void EndEvent() { collect.EndEvent(); }
    void ClearEvent() { collect.ClearEventInfo(); }
    void ClearReward() { collect.ClearReward(); }
    bool IsEnterPumpkinEvent() const;
    void SetKeyEvent();
    void DeleteKeyEvent();

protected:
    void OnEnd(bool isWin) override;

private:
    static Device& DeviceOfCurrentWorld();
    static Routine ChangeConfig(Ref<BreakObjectsPartyManager> self, std::vector<int> remotes);
    static Routine CloseWhenLoaded(Ref<BreakObjectsPartyManager> self);
    void LoadClaimed();
    void ClearClaimedRW();
    RoutineHandle changeConfig_;
    RoutineHandle cleanUp_;
};

}  // namespace cv

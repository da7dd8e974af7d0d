#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "events/framework/live_event_manager.h"
#include "events/models/collectible.h"
#include "gameplay/results/result_links.h"

namespace cv {

// The parts of the Dive Zozi window, the value of "ShowBoltRushPopup".
enum class BoltRushPart : int {
    Help = 0,
    Main = 1,
    Progress = 2,
    Reward = 3,
    StartReward = 4,
    Start = 5,
    Result = 6,
    StartInBanner = 7,
};

// Dive Zozi, a race for bolts in short sessions: each won level adds the screws of its board, generated
// opponents collect at a pace that grows with the player's level, the rank at the session's end decides
// the prize (only the winner claims), and a break follows before the next session of the same window.
class BoltRushManager : public LiveEventManager, public LevelResultListener {
public:
    static constexpr std::string_view kConfig = "BoltRushConfig";
    static constexpr std::string_view keyShow = "ShowBoltRushPopup";

    static BoltRushManager* instance();

    Collectible collect{DeviceOfCurrentWorld()};
    // The loaded asset; absent when it is missing or of another configuration class.
    BoltRushConfig* collectConfig = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    ProgressEventBase& Model() override { return collect; }
    const ProgressEventConfig& Config() const override;

    void OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int listType) override;
    void SetRemote(const std::vector<int>& remotes, LocalTime startDate);
    void ShowIntro() override;

    std::chrono::duration<double> RemainUntilEnd() const { return collect.TimeRemainUntilEnd(); }
    std::chrono::duration<double> RemainBreakTime() const { return collect.TimeBreakRemain(); }
    bool IsActive() const { return collect.IsActive(); }
    void OpenNewEvent();
    void OpenNewAnotherEvent();
    void CreatNewEvent(std::function<void()> done);
    // After a won level in the normal mode: the screws of its board, while a session runs.
    void UpdateProgress(int bolts);
    void OnLevelResult(const LevelResult& result) override;
    // Chooses the break (after a claimed prize or not), then claims.
    void OnClaimReward(bool isWin);
    void SetBreakTime(bool isWin);
    void UpdateLeaderboard();
    ProgressEventReward Reward() { return collect.GetReward(); }
    std::vector<ProgressEventReward> Rewards() { return collect.GetRewards(); }
    const std::vector<CollectiblePlayer>& Players() const { return collect.Players(); }
    CollectiblePlayer MyPlayers() const { return collect.GetPlayer(); }
    int MyPlayerRank() const { return collect.CurrentRank(); }
    int PlayerStage() const { return collect.GetPlayer().score; }
    int TotalPlayer() const { return collect.TotalPlayer(); }
    const std::optional<RewardSetting>& GetUnClaimReward() const { return collect.UnclaimReward(); }
    Collectible& COLLECTIBLE() { return collect; }
    float TimeEvent() const { return static_cast<float>(Config().EventTimeInSeconds); }

    static std::string_view EndEventName(int rank) { return rank <= 1 ? "BoltRush_Win" : "BoltRush_Lose"; }

    // "ShowBoltRushPopup" over a screen that has no window of the event: the window is made for it, on
    // whatever screen is showing, and opens on the part asked.
    void OpenWindow(BoltRushPart part);

protected:
    void OnEnd(bool isWin) override;

private:
    static Routine ChangeConfig(Ref<BoltRushManager> self, std::vector<int> remotes, LocalTime startDate);
    static Device& DeviceOfCurrentWorld();
    void OnUpdateBot();
    void OnSetBotSpeed();
    RoutineHandle changeConfig_;
    // The frame the window was last asked for: it is made on the next one, or never (a scene change).
    std::optional<uint64_t> windowAsked_;
};

}  // namespace cv

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "rewards/reward_tables.h"

namespace cv {

class Image;
class Node;
class PointWinStreak;
class Text;

// The win streak on Home: the streak's count, the next milestone with its target and gift, the streak
// icons flying into the screw after a won level, the claim of a reached milestone through the reward
// window, and then the home entrance chain goes on. Nothing in the game enters it yet; the message
// "WinStreak.ShowWidget" does.
class WinStreakPanel : public Popup {
public:
    static constexpr std::string_view kLayout = "events/win_streak/panel";
    // Its entry (bool: hand Home on when done), which nothing in the game sends yet.
    static constexpr std::string_view kShowKey = "WinStreak.ShowWidget";

    static WinStreakPanel* instace();
    // Stands the widget, hidden, on the home screen.
    static WinStreakPanel& Place(Node& home);
    // The last level result was a win; each result overwrites it.
    static bool& justWin();

    std::vector<PointWinStreak*> points;
    FeatureMileStoneReward winStreakRewardData;
    Text* timeRemain = nullptr;
    Text* winStreaktxt = nullptr;
    Text* winStreaktxtTop = nullptr;
    bool hasAnimReciveGift = false;
    Node* screw = nullptr;
    Image* progress = nullptr;
    Node* startPosEf = nullptr;
    Node* bgr = nullptr;
    Node* tooltip = nullptr;
    bool firstShow = false;
    bool isSetHomeState = false;
    bool isShowTooltip = false;
    // The designers' milestone sheet for CreateData.
    std::string data;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void HandleWinStreakEntrance(bool isSetNextHomeState);
    void Init();
    void ShowPublic(bool isSetHomeState);
    void MoveScrew(float value, float duration);
    void ResetStateHome();
    void HandleTracking();
    static bool IsTracking(int level);
    void OnClickHide();
    void ShowTooltip();
    void Handle(bool win) { justWin() = win; }
    bool IsResetStreak(int /*id*/) const { return true; }
    // Replaces the milestone table from `data`: "name,tokens,target" a line. Throws std::invalid_argument
    // naming the line it cannot read.
    void CreateData();
    // The closing count-down; stopping the routine cancels it.
    static Routine WaitChangeScene(Ref<WinStreakPanel> self);

    // The milestone shown: the row after the streak's node, or the last row.
    int MilestoneRow() const;
    // The fill of the progress bar, 0..1.
    float Fill() const;

private:
    static Routine SetUp(Ref<WinStreakPanel> self, bool isSetNextHomeState);
    static Routine DelayForReward(Ref<WinStreakPanel> self);
    void ShowEntry(bool entry);
    void ShowRequested(bool isSetNextHomeState) { HandleWinStreakEntrance(isSetNextHomeState); }
};

}  // namespace cv

#pragma once
#include <string_view>
#include <vector>

#include "core/util/reward_kinds.h"
#include "core/windows/panel.h"
#include "rewards/reward_delivery.h"

namespace cv {

class BigQuestTaskUI;
class BoxGiftOnlineReward;
class CanvasGroup;
class Image;
class Node;
class ScrollView;
class TaskInfoUI;
class Text;

// The daily quests: a row per quest of the day with its claim or its shortcut, the big quest, and the
// star bar with its five milestone gifts. It sits in the home screen with its object active and its
// body hidden, so the rows keep their state between openings; they refill at each opening and claim.
class DailyMissionPanel : public Panel {
public:
    static constexpr std::string_view kLayout = "quests/daily_mission";
    static constexpr std::string_view kRemoteKey = "Daily_Quest";

    static DailyMissionPanel* Instance();
    // The panel, hidden, under the home screen.
    static DailyMissionPanel& Place(Node& home);

    int levelUnlockDailyMission = 0;
    bool isUnlockDailyMission = false;
    Text* msgLock = nullptr;
    Node* lockElement = nullptr;
    Node* unlockElement = nullptr;
    Node* arrowDown = nullptr;
    ScrollView* scroll = nullptr;
    Node* contetnRec = nullptr;
    BigQuestTaskUI* bigQuest = nullptr;
    std::vector<TaskInfoUI*> miniQuest;
    std::vector<RewardGiftData> subRewards;
    std::vector<BoxGiftOnlineReward*> boxGiftOnlineRewards;
    Image* bar = nullptr;
    Node* parent = nullptr;
    Node* root = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Node* starPos = nullptr;
    bool canClose = false;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnQuit() override;

    // Reads the unlock level again; unlocked once the player's level has reached it.
    bool IsUnlockDailyMission();
    // A quest or a milestone waits for its claim (never while locked).
    bool checkHasNotice();
    // The home daily button: the quests once unlocked, else the daily gift.
    void OpenViaBtnInHome();
    void OnOpen() override;
    void SetUp();
    void SetUpChild(int stars);
    void SetUPProgress(int stars);
    void ClaimGift(int id);
    void EventClaimGift();
    void OnClickClose();
    void CloseNow();
    void ClickDailyBtn(int id);
    void OnChangeValue();
    // Node the stars fly to.
    Node* GetEndPos() const { return starPos; }

private:
    static Routine ScrollTop(Ref<DailyMissionPanel> self);
    void LoadRemote();
    void ShowAnimation();
    RewardDelivery request_{"a daily quest milestone"};
};

}  // namespace cv

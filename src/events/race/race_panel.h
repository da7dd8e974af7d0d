#pragma once
#include <optional>
#include <vector>

#include "core/util/reward_kinds.h"
#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "engine/scene/signal.h"
#include "platform/clock.h"

namespace cv {

class BoxGiftOnlineReward;
class CanvasGroup;
class ClockUI;
class LineUserRaceUI;
class Node;
class RewardRaceUI;
class Text;
class TutMasterPassPanel;

// The race window: the target, a line for each racer in race order with its plane, the count-down to
// the race's end and the three chests. When it finds the race complete it shows the result at once and
// claims the race: the chest of the player's place, or the lose view. The chest is granted together
// with the claim, so a game that ends before the chest has been opened has still paid it.
class RacePanel : public Popup {
public:
    static constexpr std::string_view kLayout = "events/race/panel";
    static constexpr std::string_view kTutorialKey = "FirtTimeShowRaceTut";
    static constexpr int kLines = 5;

    // The window of the running scene, or none.
    static RacePanel* instances();
    // Builds the window, hidden, under the parent (the home screen, or the level's result layer).
    static RacePanel& Place(Node& parent);

    // Raised when the window shows a completed race.
    Signal<> OnStandby;
    std::vector<LineUserRaceUI*> lineRaceUsers;
    RewardRaceUI* winRace = nullptr;
    CanvasGroup* loseRace = nullptr;
    std::vector<BoxGiftOnlineReward*> boxGifts;
    // The chest of each place 0, 1, 2.
    std::vector<RewardGiftData> rewards;
    ClockUI* clock = nullptr;
    Text* content = nullptr;
    TutMasterPassPanel* tut = nullptr;
    bool canClose = false;
    // The place the shown standings gave the player (0 to 2), if any.
    std::optional<int> place;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClickClose() override { HidePuplic(); }

    void ShowPuplic();
    void HidePuplic();
    void ResetRace();
    void ShowTut();
    void ShowTutDelay();
    void ShowTutFromBanner();
    void setUp();
    void SetUpGift();

    // The race's end as the clock counts to it: the latest time there is when the race never runs out.
    static LocalTime GetDateEnd(const std::string& endDate);
    // The player's place from the standings: its position when among the first three.
    static std::optional<int> PlaceOf(const std::vector<struct UserRace>& standings);

private:
    void LoadRewards();
    static Routine ShowWin(Ref<RacePanel> self, int place);
    static Routine ShowLose(Ref<RacePanel> self);
    static Routine TutDelay(Ref<RacePanel> self);
};

}  // namespace cv

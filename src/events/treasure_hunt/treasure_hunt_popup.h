#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/math.h"
#include "events/treasure_hunt/treasure_hunt_manager.h"
#include "events/ui/event_popup.h"

namespace cv {

class AvataPlayerUI;
class Button;
class GiftItem;
class Rig;
class Text;
class TreasureIslandUI;
class TreasurePlayerUI;

// The Treasure Hunt window: the invitation (StartPopup), how to play (HelpPopup), the crowd gathering on
// the shore (FindingPlayer), the chain of islands with the crowd on the island reached (MainPopup) and the
// shared chest (Reward). It lives in the scene and, while active, opens on "FirstTryProgressive.ShowPopup"
// and plays each reported level result ("FirstTryProgressive.UpdateRank") on the islands: a win hops the
// crowd to the next island while the last of them miss and fall into the sea; a loss drops the player in.
//
// The reporter's continuation runs once per report: at the end of a win's hops, after the claim of the
// last island's chest, or at the tap that closes a loss.
class TreasureHuntPopup : public EventPopup {
public:
    static constexpr std::string_view kLayout = "events/treasure_hunt/popup";
    static constexpr std::string_view kFirstHelp = "FirtTimeShowTreasure";
    static constexpr std::string_view kStartRig = "treasure_hunt/start";
    static constexpr std::string_view kHelpRig = "treasure_hunt/help";
    // Where each avatar stands on an island, by index; index 0 (the player) and any past the table
    // stand on the point itself. Canvas units, y down.
    static Vec2 Offset(int index);

    // The window listening in this run, or none.
    static TreasureHuntPopup* Current();

    // Start.
    Rig* popup_Ske = nullptr;
    Text* descriptionText = nullptr;
    Text* timeStartCountText = nullptr;
    Node* timer = nullptr;
    Node* playBtn = nullptr;
    // Finding players.
    Text* playerTxt = nullptr;
    Button* continueToMain = nullptr;
    std::vector<Node*> fakeAvas;
    // Main.
    Node* spawnPos = nullptr;
    std::vector<TreasureIslandUI*> islands;
    std::vector<TreasurePlayerUI*> players;
    Text* timeCountText = nullptr;
    Text* playerLeftText = nullptr;
    Text* stageText = nullptr;
    Text* messageEvent = nullptr;
    Node* resultBoard = nullptr;
    Node* inEventUI = nullptr;
    Node* loseEventUI = nullptr;
    Button* closePopup = nullptr;
    Node* closeTxt = nullptr;
    std::vector<Node*> toggleBtns;
    Node* playBtn1 = nullptr;
    int stage = 0;
    int playerLeft = 0;
    bool IsUpdating = false;
    Action completeShowAc;
    bool isWin = false;
    // Reward.
    Text* messText = nullptr;
    Text* plusText = nullptr;
    Button* tabToClaim = nullptr;
    Node* prizeHolder = nullptr;
    Text* coinPrize = nullptr;
    std::vector<GiftItem*> items;
    std::vector<AvataPlayerUI*> playerAvas;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void ShowPopup(TreasureHuntPart part);
    void UpdateNewStage(const TreasureHuntUpdateSetting& setting);

    void OnClickStartNewEvent();
    void OnContinueToMain();
    void EnterPlay();
    void OnClickCloseUI();
    void TabToClaimRewarad();
    // The test build's control: a won level, then the window closes.
    void NextIslands();

    // The players-left count the shared reward divides by.
    int SharePlayers() const;
    // An item's share: the value divided among the winners, at least 1.
    static int ShareOf(int value, int players);

protected:
    void SetUpPart(int part) override { ShowPanel(static_cast<TreasureHuntPart>(part)); }

private:
    void ShowPanel(TreasureHuntPart part);
    void ShowStart();
    void ShowFinding();
    void OnPlayersFound();
    // The islands with the crowd on the island `shownStage` reached (the shore before the first).
    void ShowMain(bool update, int shownStage, int shownLeft);
    void ShowMainUpdateFade();
    void ShowReward();
    void ShowFinish();
    void LoseReplay(int rank, int left);
    void HideAllParts();
    void SetToggles(bool shown);
    void ShowCloseLayer();
    void RefreshPanel(int s, int p);
    void RunContinuation();
    void SetMessage(int stagesLeft);
    static Routine StartCountDown(Ref<TreasureHuntPopup> self, bool standby);
    static Routine MainCountDown(Ref<TreasureHuntPopup> self);
    static Routine WinAnimation(Ref<TreasureHuntPopup> self, int s);
    static Routine LoseAnimation(Ref<TreasureHuntPopup> self, int s, int p);

    Node* flyLayer_ = nullptr;
    Node* islandGroup_ = nullptr;
    Vec2 timerRest_{}, timerStandby_{};
    // The continuation came with a reported result (a reporter waits for it), and it has run.
    bool fromReport_ = false;
    bool continuationRun_ = false;
    bool closing_ = false;
};

}  // namespace cv

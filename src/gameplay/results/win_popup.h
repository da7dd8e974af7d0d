#pragma once
#include <string>

#include "core/windows/popup.h"
#include "engine/anim/tween.h"

namespace cv {

class Button;
class CanvasGroup;
class Image;
class LevelProgressUI;
class Node;
class PlayerScrewChallengeData;
class Rig;
class Text;
struct SpriteFrame;

// The result screen of a level, won or finally lost. It records the win, logs the level, advances the
// live events and pays the level's coins (twice as many after a video), then goes on to the next level
// or home. After a loss it offers a revive for a video, a retry and the way home.
//
// Every decision it takes happens once per result: the coins are paid by the first payment only, even
// when a video's reward arrives after the plain collect, and the step after the payment runs once
// however many counters call it back.
class WinPopup : public Popup {
public:
    Node* currencyGroup = nullptr;
    Node* adIco = nullptr;
    Rig* screwAnim = nullptr;
    Rig* ribbon = nullptr;
    Node* aura = nullptr;
    Image* auraImg = nullptr;
    const SpriteFrame* winAura = nullptr;
    const SpriteFrame* loseAura = nullptr;
    Button* btnContinue = nullptr;
    Button* btnGet = nullptr;
    Button* btnHome = nullptr;
    Button* btnAddTime = nullptr;
    Button* btnRetry = nullptr;
    int coinGet = 0;
    Text* txtCoinContinue = nullptr;
    Text* txtCointGetx2 = nullptr;
    CanvasGroup* winBtnGroup = nullptr;
    CanvasGroup* loseBtnGroup = nullptr;
    Node* confettiShooterEffect = nullptr;
    Node* handTut = nullptr;
    LevelProgressUI* levelProgress = nullptr;
    // Under the result after a win in the normal mode: the live events' banners.
    Node* eventBanners = nullptr;
    PlayerScrewChallengeData* playerScrewChallengeData = nullptr;
    bool isWin = false;
    float wfsLoop = 3;
    std::string win = "win";
    std::string lose = "lose";
    std::string winRibbonIdle = "win_idle";
    std::string winRibbonLoop = "win_loop";
    std::string loseRibbonIdle = "lose_idle";
    std::string loseRibbonLoop = "lose_loop";
    float delayContinue = 1.25f;
    // The continue step has run.
    bool isReward = false;
    // The level's coins have been paid.
    bool isPaid = false;
    // A revive, a retry or the way home was taken.
    bool isLeaving = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Hide() override;

    void Showup(bool won);
    void ShowPanel();
    void SetUp();
    void UpdateEvent(bool normalMode, bool won);
    void HandelShowGiftProgress();
    void LogLevel(bool won);
    void EnableGetButton(bool enabled);
    // Pays the coins once and flies them from the pressed button; the counter's count-up then runs the
    // continue step.
    void OnReward(int coins, Node* start);
    // The revive: 120 s more and back to the board.
    void OnReward();

    void OnClickContinue();
    void OnClickGetx2();
    void OnClickAddTime();
    void OnClickRetry();
    void OnClickHome();

    // The attribution milestone of a level, or -1 for none.
    static int MilestoneIndex(int level);

private:
    void ContinueStep();
    static Routine ButtonGroups(Ref<WinPopup> self);
    static Routine ConfettiLoop(Ref<WinPopup> self);
    static Routine EnableButtonsLater(Ref<WinPopup> self, float seconds);

    Tween auraSpin_;
};

}  // namespace cv

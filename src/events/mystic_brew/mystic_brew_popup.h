#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/ref.h"
#include "events/mystic_brew/brew_mini_game_data.h"
#include "events/mystic_brew/mystic_brew_host.h"
#include "events/mystic_brew/mystic_brew_popup_part.h"
#include "events/ui/event_popup.h"

namespace cv {

class BookFlipController;
class BoxContainGIft;
class BrewRewardBox;
class Button;
class EventChest;
class GiftGroup;
class GiftItem;
class Image;
class MysticBrewManager;
class MysticBrewUI;
class ParticleEmitter;
class Rig;
class Text;
class TooltipBtn;
struct BrennicRewardData;
struct CancelToken;
struct MysticBrewConfig;
struct SpriteFrame;
struct StageData;

// Zerevu Devi's window: the invitation (Start), the attic where the stages are brewed (Main, and the
// last play after the window has closed), the help sheet and the stage-reward list over them, the final
// chest, and the end pages. Around the board of a stage it runs the stage flow: it loads the board of
// the saved stage, hears its three outcomes (right row, elixirs used up, wrong row), pays and saves each
// won stage, ends the event after the last stage or when time is up and no row can be afforded, and
// pays the final chest. It stands, hidden, on the home screen and opens on "OpenMysticMiniGame".
//
// A won stage is paid and saved at once, together with the next stage and the elixirs, so that leaving
// at any later moment can neither pay it again nor lose it; closing is refused from the win until the
// next board or the final chest stands. The last stage's save pays the final reward as well: opening
// the chest only shows it.
class MysticBrewPopup : public EventPopup, public MysticBrewHost {
public:
    static constexpr std::string_view kLayout = "events/mystic_brew/popup";
    static constexpr std::string_view kRowLayout = "events/mystic_brew/reward_row";
    static constexpr std::string_view kCauldronRig = "events/mystic_brew/cauldron";
    static constexpr std::string_view kWitchRig = "events/mystic_brew/witch";
    static constexpr std::string_view kBookRig = "events/mystic_brew/book";
    static constexpr std::string_view kHelpRig = "events/mystic_brew/help";
    // The tutorial's once-per-device flag.
    static constexpr std::string_view kTutKey = "ShowTUTMysticBrewPopup";
    // The stage bar: so wide a stage, and full once every stage is done.
    static constexpr float kBarPerStage = 48;
    static constexpr float kBarFull = 720;
    // The fewest slots a stage needs for the tutorial's lesson of the swapped bottles.
    static constexpr int kTutSlots = 3;

    std::vector<Text*> endTimeTexts;
    std::vector<Text*> closeTimeTexts;
    // The progress record of the last main opening, shared with the board.
    BrewMiniGameData data;
    Ref<MysticBrewUI> currentGame;
    Rig* cauIdron = nullptr;
    Rig* witchAnim = nullptr;
    Rig* book = nullptr;
    Image* bg = nullptr;
    BoxContainGIft* boxGift = nullptr;
    BoxContainGIft* boxGift2 = nullptr;
    Node* gameplayParent = nullptr;
    Node* fillPos = nullptr;
    Node* progressBar = nullptr;
    Text* stageLabel = nullptr;
    Text* brewLeftText = nullptr;
    BookFlipController* flipController = nullptr;
    GiftItem* previewGift = nullptr;
    Node* filterWin = nullptr;
    Text* filterText = nullptr;
    std::vector<std::string> bgSprites;
    std::vector<ParticleEmitter*> particles;
    ParticleEmitter* bookEfx = nullptr;
    bool IsSpawning = false;
    Node* rewardContent = nullptr;
    BrewRewardBox* lastRw = nullptr;
    std::vector<BrewRewardBox*> boxRws;
    Button* claimRwBtn = nullptr;
    Node* closeFinalRw = nullptr;
    Node* titleRW = nullptr;
    EventChest* rwAnim = nullptr;
    GiftGroup* giftBox = nullptr;
    Text* startTime = nullptr;
    TooltipBtn* toolBtn = nullptr;

    // The tutorial (the first visit's sequence and the last play's notice).
    bool isShowTut = false;
    Node* levelStage = nullptr;
    Node* elixirs = nullptr;
    Node* gameplay = nullptr;
    std::array<const SpriteFrame*, 3> overrideSpriteTut{};
    std::shared_ptr<cv::CancelToken> source;
    Node* tut = nullptr;

    // The window standing now, if any.
    static MysticBrewPopup* Instance();

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnFixedUpdate(float dt) override;

    // The key's handler: the part as its int.
    void Open(int part);
    void SetUp(MysticPart part);
    void Show() override;
    // Closing (the close buttons): refused while the tutorial runs, a row is checked or a won stage is
    // still on its way to the next board.
    void OnClickClose() override;
    bool CanClose() const;

    void OnClickStart();
    void OnClickHelpBtn();
    void OnClickShowReward();
    void OnClickProgress();
    void OnCloseReward();
    void OnClickClaimReward();
    void OnClickCloseFinalReward();
    void Add10Brew();
    void NextStageTool();
    void ShowTooltipNoBrew();
    // Hooks for the designer's tools; nothing in the game calls them. NextStage makes the board of the
    // saved stage on the next frame; PreviousStage and NextStaage step the saved stage by one (within the
    // stages) and make its board; ShowEffect plays the book's sparkles.
    void NextStage();
    void PreviousStage();
    void NextStaage();
    void ShowEffect();

    // The board's host.
    bool IsTut() const override { return isShowTut; }
    void PlayParticle(Node& target, int index) override;

    // The board's outcomes.
    void OnWin();
    void OnLose();
    void OnWrong();
    void FinishEvent(bool win);
    void OnShowFinalReward();

    // The grant of one reward; kinds outside the table grant nothing.
    static void ClaimReward(const BrennicRewardData& reward);
    // "MysticalBrew_Win_03": the stage counted from 1, at least two digits.
    static std::string StageEvent(std::string_view prefix, int stage);

    // The tutorial.
    void ShowTut();
    void RunTut();
    void ShowTut(Vec2 worldPosition);
    void HideTut();
    void CancelToken();
    bool IsCancelToken() const;
    // Whether the stage now shown can carry the tutorial.
    bool TutorialFits() const;

protected:
    void SetUpPart(int part) override;

private:
    MysticBrewManager* Manager() const;
    const MysticBrewConfig* Config() const;
    void OnShowStart();
    void OnShowMain();
    void OnShowReward();
    void OnShowHelpSheet();
    void OnShowFinishLastPlay();
    void CreatStagePlay();
    void CreatNewLevel();
    void SetReward();
    void ReleaseBoard();
    void OnNextAnimation();
    void OnFlyReward();
    void TurnPage();
    // Sets the book on the new stage once its page has turned (or the turn was cut short).
    void FinishTurn(bool cut);
    void StopTut();
    void SetBar(float width);
    void StepStage(int by);
    void PlayWitch(std::initializer_list<std::string_view> clips);

    static Routine LabelRefresh(Ref<MysticBrewPopup> self);
    static Routine BoardRoutine(Ref<MysticBrewPopup> self);
    static Routine NextBoard(Ref<MysticBrewPopup> self);
    static Routine CloseButtonLater(Ref<MysticBrewPopup> self);
    static Routine RunShowTut(Ref<MysticBrewPopup> self);
    static Routine LastPlayNotice(Ref<MysticBrewPopup> self);
    static Routine WinWatch(Ref<MysticBrewPopup> self);
    static Routine PourWatch(Ref<MysticBrewPopup> self);
    void PourDone();

    // A won stage waits for its next board or the final chest; closing is refused meanwhile.
    bool winPending_ = false;
    // The won row is being poured into the cauldron.
    bool pourPending_ = false;
    // The book's page is turning: its "reset" is still to come.
    bool turnPending_ = false;
    // The chest has been opened once since it showed.
    bool chestOpened_ = false;
    // The wrong-row lesson of the tutorial has ended.
    bool tutStepDone_ = false;
    // The window was opened for the last play: its record goes as soon as it starts to close.
    bool lastPlay_ = false;
    RoutineHandle tutRoutine_;
    RoutineHandle boardRoutine_;
    RoutineHandle winWatch_;
    Node* addBrew_ = nullptr;
    Node* nextStage_ = nullptr;
    std::vector<Node*> startGiftRows_;
};

}  // namespace cv

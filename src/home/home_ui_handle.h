#pragma once
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "home/home_state.h"
#include "home/home_state_queue.h"

namespace cv {

enum class LevelType;

class Button;
class FloatNoti;
class Image;
class LevelSelectDisplay;
class Node;
class PlayerLevelData;
class PlayerLiveData;
class PlayerScrewChallengeData;
class ScrollView;
class TagPlayHandler;
class Text;

// The home screen's controller: Play, Shop and Skin, the level path with the reward tag of the level
// about to be played, the queue of what is open over the screen, and the steps of the chain that runs
// over the screen each time it is entered, with their touch blocker.
class HomeUIHandle : public Component {
public:
    HomeStateQueue homstates;
    HomePopupOrder homePopupOrder = HomePopupOrder::Start;
    // Over the home screen: takes taps (and so blocks them) while its hit-testing is on.
    Image* rayCast = nullptr;
    // Play takes no taps until the path is set up.
    bool canclick = false;
    Node* home = nullptr;
    Button* btnPlay = nullptr;
    Button* btnShop = nullptr;
    Button* btnSkin = nullptr;
    Text* txtPlayLevel = nullptr;
    // The path's nodes, lowest first.
    std::vector<LevelSelectDisplay*> levelSelectDisplays;
    ScrollView* levelScrollRect = nullptr;
    Node* contentLevels = nullptr;
    Image* progressLine = nullptr;
    int levelCurrent = 0;
    TagPlayHandler* tagPlayHandler = nullptr;
    FloatNoti* floatNoti = nullptr;
    PlayerLiveData* playerLiveData = nullptr;
    PlayerLevelData* playerLevelData = nullptr;
    PlayerScrewChallengeData* playerScrewChallengeData = nullptr;
    // How long the offer step keeps the touch blocker on.
    float wfs2 = 2;
    // How far the path moves up to bring the current level over the one before it.
    static constexpr float kPathShift = 280;

    // The live controller, or none outside the home screen.
    static HomeUIHandle* Instance();
    // A level won in normal mode has advanced the events; cleared whenever the home screen goes.
    static bool& isUpdateGift();
    // Whether the entrance chain may show an event intro.
    static bool& canShowEventPopup();

    HomeState homeState() const { return homstates.Read(); }
    void SetHomeState(HomeState state) { homstates.Write(state); }

    void OnClickPlay();
    void EnterPlay();
    // Whether a level may start: a life left, or unlimited lives running.
    static bool HasALife();
    // The lives window, opened when a level may not start.
    static void ShowMoreLives();
    void OnClickShop();
    void OnClickSkin();
    // A back button's: shows the home view again in place of `obj`.
    void OnBackHome(Node& obj);
    void SetCanClick(bool value) { canclick = value; }
    static DifficultyType GetDifficultyType(LevelType levelType);

    // The entrance chain's steps.
    void SetCurrentEntranceHomePopup(HomePopupOrder popup);
    void SetNextHomeViewPopup();
    void SetCustomViewPopup(HomePopupOrder order) { SetCurrentEntranceHomePopup(order); }
    void SetEventViewPopup();
    void SetEndHomeState() { SetCurrentEntranceHomePopup(HomePopupOrder::End); }
    void SetTouchBlocker(bool on);

    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    static Routine SetupViewLevelSelect(Ref<HomeUIHandle> self);
    static Routine EntranceStep(Ref<HomeUIHandle> self, HomePopupOrder popup);
    void DrawPath();
    Ref<Node> contentRef_;
};

}  // namespace cv

#pragma once
#include <array>
#include <string>

#include "core/save/booster_type.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class CanvasGroup;
class EventSystem;
class Image;
class LevelProgress;
class Node;
class Text;
struct SpriteFrame;

// The head-up display of a level: the title with its difficulty frame, the stage dots, the clock, the
// booster row, the entry and time tutorials, the stage-start analytics event, and the test the board
// makes before it takes a tap. One per level scene.
class GameplayUI : public Component {
public:
    static GameplayUI* Instance();
    // Gives a made "hud/hud" its behaviour: the clock, the banners, the buttons and the HUD itself.
    static GameplayUI& Attach(Node& hud);

    // Set by the scene; without one, a press is tested against a frame of the whole world.
    EventSystem* eventSystem = nullptr;
    Node* topGroup = nullptr;
    Node* boosterZone = nullptr;
    Text* txtLevelTitle = nullptr;
    Image* levelFrame = nullptr;
    // Frames of a level whose second stage is hard or super-hard (also the daily challenge's).
    const SpriteFrame* hardFrame = nullptr;
    const SpriteFrame* superHardFrame = nullptr;
    CanvasGroup* timeTutPopup = nullptr;
    LevelProgress* levelProgress = nullptr;
    Node* stageGroup = nullptr;
    std::array<Node*, 2> stageCompleted{};
    Node* tutTransform = nullptr;
    Node* tutTransformv1 = nullptr;
    Text* tutText = nullptr;
    Text* tutTextv1 = nullptr;
    // MoreTime, Replay, Unscrew, Undo.
    std::array<Node*, 4> boosters{};
    // The remote "Tutorial_Gameplay" as the HUD was made: 0 is the first style of entry bubble.
    int tutType = 1;

    // A normal level's stage; lastStageType is the level's last stage (0 normal, 1 hard, 2 super-hard).
    void SetUpLevelStart(int level, int lastStageType, bool isLastStage);
    // The daily challenge and the authoring tool.
    void SetUpLevelStart(const std::string& levelText, bool hasSeveralStages, bool isLastStage);
    void LogLevel(const std::string& levelText, int stage);
    // The booster's button, or nothing for a kind without one.
    Node* GetBooster(BoosterType type) const;

    void ShowEntryTut(int step);
    void ShowEntryTut2();
    void HideEntryTut();
    void ShowTimeTut();
    void SetTimeTutInteractable();
    void CloseTimeTut();
    void OnDisableUnScrewBooster();
    // True when a press at this point lands on the HUD or a window: the board ignores it then.
    bool IsPointerOverUIObject(Vec2 press) const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowStageDots(bool on, bool lastStage);
    Tween closeTimeTut_;
};

}  // namespace cv

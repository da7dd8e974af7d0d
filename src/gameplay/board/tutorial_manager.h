#pragma once
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "gameplay/board/board_sprite.h"

namespace cv {

// The pointing hand of the first levels: it fades in where the player should tap next and rocks there.
// Once the player has finished the guided levels it stays away for good.
class TutorialManager : public Component {
public:
    static TutorialManager* Instance(World& world);

    Node* hand = nullptr;  // in board space
    BoardSprite* view = nullptr;
    Tween handRotateLoop;
    int TutorialStep = 0;  // times the hand was shown in this scene
    // The player's current level; the board's holder keeps it up to date.
    int currentLevel = 0;

    // Builds the hand under a node in board space.
    static TutorialManager& Create(Node& board);

    // Whether the guided levels are done ("KeyUtils.PlayerCompletedTutorial" is 1). Without a preference
    // store (a tool, a test) they count as done, so nothing points.
    bool TutorialCompleted() const;
    void ShowHand(Vec2 position, bool isRightHand, bool forceToShow);
    void HideHand(bool toggleTut);

    void OnCreated() override;

private:
    void StopHand();
};

}  // namespace cv

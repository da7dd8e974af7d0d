#pragma once
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "home/home_state.h"

namespace cv {

class FocusEffect;
class Image;
class LevelProgressUI;
class Node;
class Text;
class TextOutlineHandler;

// One round node of the level path: its number, its face by difficulty and progress, the difficulty
// tag above it, the ring of the current level and the chest of a milestone still to come.
class LevelSelectDisplay : public Component {
public:
    Text* txtLevel = nullptr;
    TextOutlineHandler* outline = nullptr;
    Image* view = nullptr;
    // Sprite names (scene data).
    std::string unlockLevel, lockLevel, levelCompleted, levelHard, levelSuperHard;
    Node* hardTag = nullptr;
    Node* veryHardTag = nullptr;
    FocusEffect* focusLevel = nullptr;
    // The milestone chest beside the node; may be absent.
    LevelProgressUI* levelProgress = nullptr;
    bool isPlayingAnimation = false;
    Tween sequence;
    // The last level of the catalogue; nodes past it read "Coming soon".
    int maxLevel = 0;

    // Draws the node for `level` while the player is at `levelCurrent`.
    void UpdateView(int level, int levelCurrent, DifficultyType difficultyType);
    // Once in the node's life: stops the zoom loop and puts the node back at its own size.
    void DoScaleLevelDisplay();
    // A zoom that repeats for ever, for a node that asks to be looked at.
    void ZoomLoopAnimation();

    void OnDestroyed() override;

private:
    void SetOutline(OutlineColor color);
};

}  // namespace cv

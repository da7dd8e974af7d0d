/*
 * Turns a level number, the player's level and a difficulty into the look of one path node.
 * UpdateView clears the tags and the ring first, so a node can be redrawn for another level. The
 * zoom loop lives in sequence, which both DoScaleLevelDisplay and OnDestroyed kill.
 */
#include "home/path/level_select_display.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/outline.h"
#include "home/path/focus_effect.h"
#include "rewards/milestones/level_progress_ui.h"

namespace cv {

void LevelSelectDisplay::UpdateView(int level, int levelCurrent, DifficultyType difficultyType) {
    if (hardTag) hardTag->SetActive(false);
    if (veryHardTag) veryHardTag->SetActive(false);
    if (focusLevel) focusLevel->Defocus();

    // With maxLevel 50, level 51 ends here, whatever its difficulty, and its milestone chest is
    // not updated.
    if (level > maxLevel) {
        txtLevel->Set("Coming\n soon");
        view->SetSprite(lockLevel);
        SetOutline(OutlineColor::Brown);
        view->SetNativeSize();
        return;
    }

    txtLevel->Set(std::to_string(level));
    if (levelProgress) levelProgress->HandelInHome(level);
    if (level < levelCurrent) SetOutline(OutlineColor::Green);
    bool below = level < levelCurrent;
    bool current = level == levelCurrent;
    // With the player at 12, a Hard level 11 is green and completed, 12 gets tag, ring and purple,
    // and 13 the same without the ring. An Easy 13 is locked and brown.
    switch (difficultyType) {
        case DifficultyType::Easy:
            view->SetSprite(below ? levelCompleted : unlockLevel);
            if (level > levelCurrent) {
                view->SetSprite(lockLevel);
                SetOutline(OutlineColor::Brown);
            }
            if (current) {
                SetOutline(OutlineColor::Yellow);
                if (focusLevel) focusLevel->Focus(DifficultyType::Easy);
            }
            break;
        case DifficultyType::SuperHard:
            if (!below && veryHardTag) veryHardTag->SetActive(true);
            view->SetSprite(below ? levelCompleted : levelSuperHard);
            if (current && focusLevel) focusLevel->Focus(DifficultyType::SuperHard);
            if (!below) SetOutline(OutlineColor::Orange);
            break;
        case DifficultyType::Hard:
            if (!below && hardTag) hardTag->SetActive(true);
            view->SetSprite(below ? levelCompleted : levelHard);
            if (current && focusLevel) focusLevel->Focus(DifficultyType::Hard);
            if (!below) SetOutline(OutlineColor::Purple);
            break;
    }
    // Comes after the last sprite change, since the size is taken from the sprite.
    view->SetNativeSize();
}

void LevelSelectDisplay::SetOutline(OutlineColor color) {
    // The cv:: is needed: a bare name would find this one-argument member instead.
    cv::SetOutline(outline, color);
}

void LevelSelectDisplay::DoScaleLevelDisplay() {
    if (isPlayingAnimation) return;
    isPlayingAnimation = true;
    // Killed before the scale is reset, or the loop would go on changing it.
    sequence.Kill();
    GetNode().scale = {1, 1};
}

void LevelSelectDisplay::ZoomLoopAnimation() {
    Node& node = GetNode();
    // One round takes 1.25 + 4 × 0.5 = 3.25 seconds and ends at scale 1, so it repeats without a
    // jump.
    sequence = Sequence(this)
                   .AppendInterval(1.25f)
                   .Append(DoScale(node, 1.2f, 0.5f))
                   .Append(DoScale(node, 1.f, 0.5f))
                   .Append(DoScale(node, 1.2f, 0.5f))
                   .Append(DoScale(node, 1.f, 0.5f))
                   .SetLoops(-1);
}

void LevelSelectDisplay::OnDestroyed() {
    sequence.Kill();
}

}  // namespace cv

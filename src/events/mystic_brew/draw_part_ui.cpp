/*
 * Tells whether one slot is filled, settled and marked right. The bottle is not stored but looked
 * up among the hold's children on each call, so moving a bottle to another parent is enough to
 * fill or empty a slot. The right mark is the fill at exactly 1.
 */
#include "events/mystic_brew/draw_part_ui.h"

#include "core/tutorial/tutorial_panel.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "events/mystic_brew/brew_ui.h"

namespace cv {

void DrawPartUI::OnCreated() {
    holdPos = &GetNode().Require("hold");
    progress = &GetNode().Find<Image>("progress");
}

bool DrawPartUI::HasBrew() const {
    // A bottle being destroyed no longer counts, so its slot reads as empty at once.
    for (const auto& child : holdPos->Children())
        if (!child->Destroying()) return true;
    return false;
}

bool DrawPartUI::IsNotActive() const {
    return !GetNode().ActiveSelf();
}

BrewUI* DrawPartUI::Brew() const {
    for (const auto& child : holdPos->Children())
        if (!child->Destroying()) return child->Get<BrewUI>();
    return nullptr;
}

bool DrawPartUI::IsReady() const {
    if (IsNotActive()) return true;
    BrewUI* brew = Brew();
    return brew && !brew->CanMove;
}

void DrawPartUI::SetCorrectIm() {
    // A fill tween still running would overwrite the value set below.
    KillTweens(*progress);
    progress->fillAmount = 1;
}

bool DrawPartUI::IsCorrected() const {
    // Stays false during SetCorrect's quarter-second tween, until the fill arrives at 1.
    return progress->fillAmount == 1.0f;
}

void DrawPartUI::SetCorrect(bool hasSound) {
    Image* fill = progress;
    TweenTo(fill, [fill] { return fill->fillAmount; }, [fill](float value) { fill->fillAmount = value; }, 1.0f, 0.25f);
    if (BrewUI* brew = Brew()) brew->Correct(hasSound);
}

void DrawPartUI::RemoveHightLigh() {
    if (TutorialPanel* panel = TutorialPanel::instace()) panel->RemoveHightligh(GetNode());
}

}  // namespace cv

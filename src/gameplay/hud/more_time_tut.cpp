/*
 * Animates the tutorial's pointing hand and raises the HUD clock above the dim layer while the
 * booster is shown. OnStarted fades the hand in and rocks it without end; a tap or the
 * DelayHideTut routine fades it out and lifts the clock. Leaving the screen stops the hand's
 * tweens.
 */
#include "gameplay/hud/more_time_tut.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_progress.h"

namespace cv {

namespace {

Tween FadeImage(Image& image, float to, float seconds) {
    Image* target = &image;
    return TweenTo(
        target, std::function<float()>([target] { return target->color.a; }),
        [target](float a) { target->color.a = a; }, to, seconds);
}

// The HUD is looked up on each call, so lifting or lowering the clock does nothing once the HUD is
// gone.
void LiftClock(bool lifted) {
    GameplayUI* hud = GameplayUI::Instance();
    if (!hud || !hud->levelProgress) return;
    if (lifted)
        hud->levelProgress->ShowIndicator();
    else
        hud->levelProgress->HideIndicator();
}

}  // namespace

void MoreTimeTut::OnCreated() {
    hand = &GetNode().Require("hand");
    view = &Find<Image>("hand-view");
    if (Node* bar = GetNode().FindById("description")) desBar = bar;
}

void MoreTimeTut::OnStarted() {
    StopHand();
    hand->rotation = 2;
    view->color.a = 0;
    FadeImage(*view, 1, 0.3f).SetEase(Ease::Linear);
    handRotateLoop = Sequence(this);
    handRotateLoop.Append(DoRotate(*hand, 24.f, 0.35f).SetEase(Ease::Linear))
        .Append(DoRotate(*hand, 2.f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1);
}

void MoreTimeTut::StopHand() {
    handRotateLoop.Kill();
    KillTweens(*hand);
    KillTweens(*view);
}

void MoreTimeTut::OnDeactivated() {
    StopHand();
}

void MoreTimeTut::OnDestroyed() {
    StopHand();
}

void MoreTimeTut::HideHand() {
    if (desBar) desBar->SetActive(false);
    // The fade-in may still be running, and it would fight the fade-out over the same alpha.
    StopHand();
    hand->rotation = 0;
    Node* node = hand;
    FadeImage(*view, 0, 0.35f).OnComplete([node] { node->SetActive(false); });
}

// The tutorial is touched only before the first wait. The later steps work without it, so the
// callback runs and the clock comes down even if the tutorial is destroyed meanwhile.
Routine MoreTimeTut::DelayHideTut(Ref<MoreTimeTut> self, Action callback) {
    if (MoreTimeTut* tut = self.TryGet()) tut->HideHand();
    LiftClock(true);
    co_await Seconds(1);
    if (callback) callback();
    co_await Seconds(0.5);
    LiftClock(false);
}

void MoreTimeTut::OnClickMoreTimeInTut(float, float, const Action&) {
    HideHand();
    LiftClock(true);
}

}  // namespace cv

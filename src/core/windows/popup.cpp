/*
 * Runs a window's life: finds its parts, shows and hides them, and plays the scale and fade around
 * that. PlayShowAnimation and PlayHideAnimation do not switch the content on or off themselves,
 * which is left to Show and Hide. With hasDelayHide set, both hiding animations return early until
 * the CloseDelay started by Show sets isCanClosePopUp, while Hide itself is not held back.
 */
#include "core/windows/popup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sound/audio_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace cv {

namespace {
constexpr float kAnimationSeconds = 0.5f;
}

// Missing parts fall back outward: without "zoom" the content is scaled, without "content" the
// whole node stands in. So `parent`, `root` and `canvasGroup` are set from here on, while btnClose
// may stay null.
void Popup::OnCreated() {
    Node& node = GetNode();
    canvasGroup = node.Get<CanvasGroup>();
    if (!canvasGroup) canvasGroup = &node.Add<CanvasGroup>();
    parent = node.FindById("content");
    if (!parent) parent = &node;
    root = node.FindById("zoom");
    if (!root) root = parent;
    if (Node* close = node.FindById("close")) btnClose = close->Get<Button>();
    if (btnClose) {
        // The window plays its own click as it closes.
        btnClose->silent = true;
        btnClose->OnClick(*this, [this] { OnClickClose(); });
    }
}

void Popup::OnDestroyed() {
    // Stopped where they stand, not completed: their callbacks belong to a window that is gone.
    KillTweens(*root);
    KillTweens(*canvasGroup);
    if (btnClose) KillTweens(btnClose->GetNode());
}

Routine Popup::CloseDelay(float seconds) {
    // Whole milliseconds of game time: the delay converted to an integer count of milliseconds (cut, not
    // rounded).
    co_await Seconds(std::trunc(seconds * 1000) / 1000);
    isCanClosePopUp = true;
}

void Popup::Show() {
    // The button springs in after the same delay that CloseDelay waits; without a button the
    // refusal still runs its time.
    if (hasDelayHide && btnClose) {
        Node& close = btnClose->GetNode();
        close.scale = {0, 0};
        DoScale(close, 1.f, kAnimationSeconds).SetEase(Ease::OutBack).SetDelay(timeDelayToHide);
    }
    if (hasDelayHide) Start(CloseDelay(timeDelayToHide));
    isShowing = true;
    parent->SetActive(true);
}

void Popup::Hide() {
    // Cleared before anything that may throw, so that AnyShowing stops counting the window in any
    // case.
    isShowing = false;
    try {
        parent->SetActive(false);
        if (releaseOnHide) GetNode().Destroy();
    } catch (...) {  // NOLINT(bugprone-empty-catch): deliberate, see below
        // Hiding never fails the caller: a window half gone is still gone.
    }
}

// Input is off from the call until the zero-length fade completes, then comes back before the
// callback and the 0.5 s growth, so the window takes presses while it grows. onCompleteShow
// follows the end of the scaling.
void Popup::PlayShowAnimation(Action callback) {
    root->scale = {0, 0};
    canvasGroup->interactable = false;
    CanvasGroup* group = canvasGroup;
    // A zero-length fade: the rest begins at the next tween update.
    DoFade(*group, 0.f, 0.f).OnComplete([this, group, callback = std::move(callback)] {
        group->interactable = true;
        if (callback) callback();
        DoFade(*group, 1.f, kAnimationSeconds);
        DoScale(*root, 1.f, kAnimationSeconds).SetEase(Ease::OutBack).OnComplete([this] { onCompleteShow.Emit(); });
    });
}

// The callback hangs on the fade, so if OnDestroyed kills the tweens first it does not run.
void Popup::PlayHideAnimation(Action callback) {
    if (ClosingRefused()) return;
    onStartHide.Emit();
    canvasGroup->interactable = false;
    CanvasGroup* group = canvasGroup;
    DoFade(*group, 0.f, kAnimationSeconds).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
    DoScale(*root, 0.f, kAnimationSeconds).SetEase(Ease::InBack);
}

// Jumps to the end state: no tweens, the callback runs before the return, and onStartHide is not
// emitted.
void Popup::CustomPlayHideAnimation(const Action& callback) {
    if (ClosingRefused()) return;
    canvasGroup->interactable = false;
    canvasGroup->alpha = 0;
    root->scale = {0, 0};
    if (callback) callback();
}

// Plays the sound only; a window that should close on its button has to override this.
void Popup::OnClickClose() {
    PlaySfx(SoundSfx::Click);
}

void Popup::AddEventShowCompelete(const Object& owner, std::function<void()> action) {
    onCompleteShow.Connect(owner, std::move(action));
}
void Popup::RemoveEventShowCompelete(const Object& owner) {
    onCompleteShow.Disconnect(owner);
}
void Popup::AddEventHideStart(const Object& owner, std::function<void()> action) {
    onStartHide.Connect(owner, std::move(action));
}
void Popup::RemoveEventHideStart(const Object& owner) {
    onStartHide.Disconnect(owner);
}

bool Popup::AnyShowing(World& world, const Popup* except) {
    std::vector<Popup*> popups;
    world.Root().GetInChildren(popups, false);
    return std::any_of(popups.begin(), popups.end(),
                       [except](const Popup* popup) { return popup != except && popup->isShowing; });
}

}  // namespace cv

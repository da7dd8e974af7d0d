/*
 * Fades one black image over the screen and away again, and publishes itself per world so that
 * instance() can find it. Both fades drive the same alpha through the one tween fade_, so starting
 * either first ends the other. FadeOut leaves the black showing and FadeIn hides it at its end.
 * With no image the callbacks still run, so a scene change never waits on a missing picture.
 */
#include "core/scene/black_screen.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"

namespace cv {

namespace {
struct Published {
    Ref<BlackScreen> screen;
};

void SetAlpha(Image& image, float alpha) {
    image.color.a = alpha;
}
}  // namespace

BlackScreen* BlackScreen::instance() {
    return World::Current().Statics<Published>().screen.TryGet();
}

void BlackScreen::OnCreated() {
    World::Current().Statics<Published>().screen = Ref<BlackScreen>(this);
    // The black sits below its holder: a component on the black's own node would never wake, since the
    // black starts hidden.
    if (!img) img = Ref<Image>(&GetNode().Find<Image>("black"));
    // While it shows, the black takes every press, so nothing under it reacts during a change.
    if (!GetNode().Get<Raycaster>()) GetNode().Add<Raycaster>();
    if (Image* image = img.TryGet()) {
        image->raycastTarget = true;
        image->GetNode().SetActive(false);
    }
}

void BlackScreen::OnDestroyed() {
    fade_.Kill();
}

void BlackScreen::FadeOut(Action callback) {
    Image* image = img.TryGet();
    // On this path the callback runs before FadeOut returns, so callers must have their own state
    // set before the call.
    if (isLoadingScene || !image) {
        if (callback) callback();
        return;
    }
    // The old tween stops before the alpha is reset; otherwise two tweens would write the same
    // alpha.
    fade_.Kill();
    SetAlpha(*image, 0);
    image->GetNode().SetActive(true);
    fade_ = TweenTo(
                image, [image] { return image->color.a; }, [image](float a) { SetAlpha(*image, a); }, 1.f, kFadeSeconds)
                .SetEase(Ease::Linear)
                .OnComplete([callback = std::move(callback)] {
                    if (callback) callback();
                });
}

void BlackScreen::FadeIn(Action callback) {
    Image* image = img.TryGet();
    if (isLoadingScene || !image) {
        // The first FadeIn clears the flag, so the next change is the first one drawn.
        isLoadingScene = false;
        if (image) image->GetNode().SetActive(false);
        if (callback) callback();
        return;
    }
    fade_.Kill();
    SetAlpha(*image, 1);
    image->GetNode().SetActive(true);
    fade_ = TweenTo(
                image, [image] { return image->color.a; }, [image](float a) { SetAlpha(*image, a); }, 0.f, kFadeSeconds)
                .SetEase(Ease::Linear)
                .OnComplete([image = Ref<Image>(image), callback = std::move(callback)] {
                    // Hidden before the callback runs: a callback that starts FadeOut at once
                    // shows the image again, and hiding it afterwards would undo that.
                    if (Image* shown = image.TryGet()) shown->GetNode().SetActive(false);
                    if (callback) callback();
                });
}

}  // namespace cv

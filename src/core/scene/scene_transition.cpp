/*
 * Holds two separate full-screen effects, each found through a Ref published per world.
 * SceneTransition fades the alpha of one background image. TransitionPanel plays two sequences:
 * DoAnimation closes the iris and shows the logo, then a hosted routine waits and calls OutAction,
 * which opens the iris and hides the panel. OnCreated looks up the nodes that were not assigned
 * beforehand, so it must run before any of the play methods.
 */
#include "core/scene/scene_transition.h"

#include "core/util/utility_manager.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace cv {

namespace {
struct Published {
    Ref<SceneTransition> transition;
    Ref<TransitionPanel> panel;
};

Tween FadeImage(Image& image, float to, float duration) {
    return TweenTo(&image, [&image] { return image.color.a; }, [&image](float a) { image.color.a = a; }, to, duration);
}

// The Ref is taken by value, so the routine keeps its own copy across the wait, and a panel
// destroyed in that quarter second is simply skipped.
Routine OutLater(Ref<TransitionPanel> panel) {
    co_await Seconds(0.25f);
    if (TransitionPanel* shown = panel.TryGet()) shown->OutAction();
}
}  // namespace

SceneTransition* SceneTransition::instance() {
    return World::Current().Statics<Published>().transition.TryGet();
}

void SceneTransition::OnCreated() {
    World::Current().Statics<Published>().transition = Ref<SceneTransition>(this);
    if (!background) background = Ref<Image>(&GetNode().Find<Image>("background"));
}

void SceneTransition::PlayFadeIn(Action callback) {
    Image& image = *background;
    image.GetNode().SetActive(true);
    image.color.a = 0;
    FadeImage(image, 1, 0.25f).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void SceneTransition::PlayFadeOut(float duration) {
    Image& image = *background;
    image.GetNode().SetActive(true);
    image.color.a = 1;
    // The completion holds a Ref, not the reference above, since the image may be gone when the
    // fade ends.
    FadeImage(image, 0, duration).OnComplete([shown = Ref<Image>(&image)] {
        if (Image* done = shown.TryGet()) done->GetNode().SetActive(false);
    });
}

TransitionPanel* TransitionPanel::instance() {
    return World::Current().Statics<Published>().panel.TryGet();
}

void TransitionPanel::OnCreated() {
    World::Current().Statics<Published>().panel = Ref<TransitionPanel>(this);
    Node& node = GetNode();
    if (!parent) parent = Ref<Node>(&node.Require("transition"));
    if (!mask) mask = Ref<Node>(&node.Require("mask"));
    if (!logo) logo = Ref<Image>(&node.Find<Image>("logo"));
    if (!canvasGroup) canvasGroup = Ref<CanvasGroup>(&node.Find<CanvasGroup>("transition"));
}

void TransitionPanel::DoAnimation() {
    Node& root = *parent;
    Node& iris = *mask;
    Image& picture = *logo;
    CanvasGroup& group = *canvasGroup;
    root.SetActive(true);
    group.alpha = 0.95f;
    picture.GetNode().scale = {1.1f, 1.1f};
    // Turned a quarter clockwise (our angles run clockwise), then back.
    iris.rotation = 90;
    picture.color.a = 0;
    iris.scale = {3, 3};
    Ref<TransitionPanel> self(this);
    // Append starts a new step and Join runs beside the step just added. The first step lasts 0.35
    // s, the longer of its tweens, and the logo step 0.25 s, so the panel is closed after about
    // 0.6 s.
    Sequence(this)
        .Append(DoFade(group, 1, 0.25f))
        .Join(DoScale(iris, 1.f, 0.35f).SetEase(Ease::Linear))
        .Join(DoRotate(iris, 0, 0.35f).SetEase(Ease::Linear))
        .Append(DoScale(picture.GetNode(), 1.f, 0.25f).SetEase(Ease::OutBack))
        .Join(FadeImage(picture, 1, 0.15f))
        .OnComplete([self] {
            // The pause is hosted by the UtilityManager and OutAction follows 0.25 s later. With
            // no UtilityManager, OutAction is not called from here and the panel stays shown.
            if (UtilityManager* host = UtilityManager::Instance()) host->Host(OutLater(self));
        });
}

void TransitionPanel::OutAction() {
    Node& root = *parent;
    Node& iris = *mask;
    Ref<Node> shown(&root);
    // All four tweens run together and the sequence ends after 0.5 s. The group only fades to
    // 0.95, so it is the SetActive(false) at the end that takes the panel away. InBack first pulls
    // the iris slightly below its starting scale, then opens it to 6.
    Sequence(this)
        .Append(FadeImage(*logo, 0, 0.5f))
        .Join(DoFade(*canvasGroup, 0.95f, 0.25f))
        // Turned by the angle, not the shortest way: past a full circle if need be.
        .Join(DoRotate(iris, -120, 0.5f).SetEase(Ease::Linear))
        .Join(DoScale(iris, 6.f, 0.5f).SetEase(Ease::InBack))
        .OnComplete([shown] {
            if (Node* node = shown.TryGet()) node->SetActive(false);
        });
}

}  // namespace cv

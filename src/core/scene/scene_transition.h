#pragma once
#include "core/bus/message_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class CanvasGroup;
class Image;
class Node;

// A full-screen fade of its own background. Nothing in the game opens it.
class SceneTransition : public Component {
public:
    static SceneTransition* instance();

    Ref<Image> background;

    // Shown, made clear at once, faded to opaque over 0.25 s, then the callback.
    void PlayFadeIn(Action callback);
    // Shown, opaque at once, faded to clear over `duration`, then hidden.
    void PlayFadeOut(float duration);

    void OnCreated() override;
};

// The logo iris: a mask that closes in turning, the logo pops, and the mask opens out again. Nothing in
// the game opens it.
class TransitionPanel : public Component {
public:
    static TransitionPanel* instance();

    Ref<Node> parent;
    Ref<Node> mask;
    Ref<Image> logo;
    Ref<CanvasGroup> canvasGroup;

    void DoAnimation();
    void OutAction();

    void OnCreated() override;
};

}  // namespace cv

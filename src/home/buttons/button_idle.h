#pragma once
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

// A gentle pulse for any button: it grows and shrinks back for ever while shown.
class ButtonIdle : public Component {
public:
    float delayStart = 0;
    Vec2 originalScale{1, 1};
    Vec2 targetScale{1.1f, 1.1f};
    float duration = 0.5f;
    Ease ease = Ease::Linear;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    // Stops the pulse and starts it again.
    void Test();

private:
    void Begin();
    Tween pulse_;
};

// An object shown only in the test build (a shortcut for testers); hidden otherwise.
class UnlockBtn : public Component {
public:
    void OnCreated() override;
};

}  // namespace cv

#pragma once
#include <functional>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/render/graphic.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer_handler.h"

namespace cv {

class World;

// A pressable thing: its node carries an Image (the face, which takes the press) and this component.
// A press springs the node down to `pressScale` of its resting scale; the release springs it back with
// an overshoot; the click fires on a release inside the button that did not become a drag. A button
// that is not interactable draws in greys and takes no clicks.
class Button : public Component, public PointerHandler, public DrawScope {
public:
    bool interactable = true;
    bool hasEffect = true;
    float pressScale = 0.92f;
    // Plays no click sound (the window's own close plays its sound itself, for example).
    bool silent = false;

    Signal<> onClick;
    Signal<> onDown;
    Signal<> onUp;

    template <class O>
    void OnClick(O* owner, void (O::*method)()) {
        onClick.Connect(owner, method);
    }
    void OnClick(const Object& owner, std::function<void()> listener) { onClick.Connect(owner, std::move(listener)); }

    // What every click runs first, for the game to play its click sound.
    static void SetClickHook(World& world, std::function<void(Button&)> hook);

    // Fires the click as a tap would (the driver, keyboard shortcuts).
    void Click();
    Vec2 RestingScale() const { return restingScale_; }
    void SetRestingScale(Vec2 scale);

    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void EnterScope(DrawState& state, const Node& node) const override;

protected:
    // How the button moves when pressed and released; a game button may spring its own way.
    virtual void PressEffect();
    virtual void ReleaseEffect();
    // The effect's own tween, which replaces the one before it; no other tween of the node is touched.
    void SetEffect(Tween effect) {
        effect_.Kill();
        effect_ = std::move(effect);
    }
    void StopEffect() { effect_.Kill(); }

private:
    Vec2 restingScale_{1, 1};
    bool pressed_ = false;
    Tween effect_;  // the press or release scale, the only tween of its node a button stops
};

}  // namespace cv

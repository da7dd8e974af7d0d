#include "engine/ui/button.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {

namespace {
struct ButtonHooks {
    std::function<void(Button&)> click;
};
}  // namespace

void Button::SetClickHook(World& world, std::function<void(Button&)> hook) {
    world.Statics<ButtonHooks>().click = std::move(hook);
}

void Button::OnCreated() {
    restingScale_ = GetNode().scale;
}

void Button::SetRestingScale(Vec2 scale) {
    restingScale_ = scale;
    if (!pressed_) GetNode().scale = scale;
}

void Button::OnDeactivated() {
    // A button hidden mid-press comes back at rest.
    if (pressed_ || effect_.Active()) {
        effect_.Kill();
        GetNode().scale = restingScale_;
    }
    pressed_ = false;
}

void Button::OnDestroyed() {
    KillTweens(GetNode());
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (!interactable) return;
    pressed_ = true;
    onDown.Emit();
    if (hasEffect) PressEffect();
}

// The press effect stops only its own tween: a window's pop-in of the same button, and what waits for
// its end, goes on under a finger that presses it early.
void Button::PressEffect() {
    SetEffect(DoScale(GetNode(), restingScale_ * pressScale, 0.08f).SetEase(Ease::OutQuad).SetUnscaled());
}

void Button::ReleaseEffect() {
    SetEffect(DoScale(GetNode(), restingScale_, 0.3f).SetEase(Ease::OutBack).SetUnscaled());
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (!pressed_) return;
    pressed_ = false;
    onUp.Emit();
    if (hasEffect) ReleaseEffect();
}

void Button::OnClick(const PointerEvent& event) {
    if (interactable) Click();
}

void Button::Click() {
    if (!silent) {
        if (auto& hook = GetWorld().Statics<ButtonHooks>().click) hook(*this);
    }
    onClick.Emit();
}

void Button::EnterScope(DrawState& state, const Node& node) const {
    if (interactable) return;
    state.grey = true;
    state.interactable = false;
}

}  // namespace cv

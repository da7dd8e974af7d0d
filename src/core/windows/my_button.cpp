#include "core/windows/my_button.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace cv {

void MyButton::OnCreated() {
    // The resting scale is the button's own (taken here, at creation), so that SetRestingScale, which the
    // calendar's day cells use after their entrance, moves where the spring-back ends.
    Button::OnCreated();
}

void MyButton::ReleaseEffect() {
    Vec2 initScale = RestingScale();
    StopEffect();
    GetNode().scale = initScale * 0.9f;
    SetEffect(DoScale(GetNode(), initScale, 0.4f).SetEase(Ease::OutElastic).SetUnscaled());
}

}  // namespace cv

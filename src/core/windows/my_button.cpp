#include "core/windows/my_button.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace cv {

void MyButton::OnCreated() {
    Button::OnCreated();
    initScale = GetNode().scale;
}

void MyButton::ReleaseEffect() {
    KillTweens(GetNode());
    GetNode().scale = initScale * 0.9f;
    DoScale(GetNode(), initScale, 0.4f).SetEase(Ease::OutElastic).SetUnscaled();
}

}  // namespace cv

/*
 * Shows and hides a bubble node, either at once or with a short scale tween. Taps go to the
 * group's onClick handler, while OnClickToolTip keeps its own open state in onShow.
 */
#include "home/buttons/tooltip_btn.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace cv {

void TooltipBtn::OnCreated() {
    if (!target) target = GetNode().FindById("tooltip");
    if (!toolTipMsg && target)
        if (Node* label = target->FindById("tooltip-text")) toolTipMsg = label->Get<Text>();
}

void TooltipBtn::OnActivated() {
    onShow = false;
    Hide();
}

void TooltipBtn::OnDeactivated() {
    // This also stops a running shrink, whose completion calls back into this component.
    if (target) KillTweens(*target);
}

void TooltipBtn::Show() {
    if (target) target->SetActive(true);
}

void TooltipBtn::Hide() {
    if (target) target->SetActive(false);
}

void TooltipBtn::OnShow() {
    Show();
    if (!target) return;
    KillTweens(*target);
    // The pop starts from zero, whatever scale an interrupted tween left.
    target->scale = {0, 0};
    DoScale(*target, 1.f, 0.3f).SetEase(Ease::OutBack);
}

void TooltipBtn::OnHide() {
    if (!target || !target->ActiveSelf()) return;
    KillTweens(*target);
    target->scale = {1, 1};
    // The node is switched off only after the shrink, so the animation can be seen.
    DoScale(*target, 0.f, 0.1f).OnComplete([this] { Hide(); });
}

void TooltipBtn::OnClick() {
    if (onClick) onClick(this);
}

void TooltipBtn::OnShowMsg(std::string msg) {
    // The handler may be empty; the text is set either way.
    if (onClick) onClick(this);
    if (toolTipMsg) toolTipMsg->Set(std::move(msg));
}

void TooltipBtn::HideAll() {
    if (onClick) onClick(nullptr);
}

void TooltipBtn::OnClickToolTip() {
    onShow = !onShow;
    if (onShow)
        OnShow();
    else
        OnHide();
}

}  // namespace cv

#include "events/race/race_tut_panel.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace cv {

void RaceTutPanel::OnCreated() {
    Popup::OnCreated();
    // The layout shows its content so that it can be looked at on its own; the popup waits to be asked.
    parent->SetActive(false);
}

void RaceTutPanel::ShowPublic() {
    canClose = false;
    PlayShowAnimation([this] { Show(); });
    Start(OfferClose(Ref<RaceTutPanel>(this)));
}

Routine RaceTutPanel::OfferClose(Ref<RaceTutPanel> self) {
    Node* close = self->btnClose ? &self->btnClose->GetNode() : nullptr;
    if (close) close->scale = {0, 0};
    co_await Seconds(1.5);
    if (!self.TryGet()) co_return;
    if (close) co_await DoScale(*close, 1.f, 0.5f).SetEase(Ease::OutBack);
    if (RaceTutPanel* panel = self.TryGet()) panel->canClose = true;
}

void RaceTutPanel::hidePublic() {
    if (!canClose) return;
    canClose = false;
    Popup::OnClickClose();
    PlayHideAnimation([this] { Hide(); });
}

}  // namespace cv

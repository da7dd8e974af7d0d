/*
 * Celebrates a cleared stage for two seconds and then passes control on. The message freezes the
 * clock and clears the entry tutorial, Stand zooms the banner in and waits, and Hide runs the
 * stored callback once the hide animation has ended.
 */
#include "gameplay/results/congrats_panel.h"

#include "core/bus/message_key.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/hud/level_support.h"

namespace cv {

void CongratsPanel::OnActivated() {
    MessageSystem::StartListening(MessageKey::Panel::ShowCongratsPanel, this, &CongratsPanel::OnShow);
}

void CongratsPanel::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Panel::ShowCongratsPanel, this, &CongratsPanel::OnShow);
}

void CongratsPanel::OnShow(Action callback) {
    PlayLevelSfx(SoundSfx::WinStage);
    ac = std::move(callback);
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    root->scale = {0, 0};
    Popup::Show();
    if (GameplayUI* hud = GameplayUI::Instance()) {
        hud->HideEntryTut();
        // The stage is won: a time-out under the banner would cost a life for a cleared board.
        hud->levelProgress->StageCleared();
    }
    HostRoutine(*this, Stand(Ref<CongratsPanel>(this)));
}

Routine CongratsPanel::Stand(Ref<CongratsPanel> self) {
    co_await Seconds(0.25);
    // The panel can be destroyed while the routine waits, so it is tested again after each wait.
    if (!self) co_return;
    DoScale(*self->root, 1.f, 0.5f).SetEase(Ease::OutBack);
    co_await Seconds(1.75);
    if (CongratsPanel* panel = self.TryGet()) panel->Hide();
}

void CongratsPanel::Hide() {
    PlayHideAnimation([this] {
        // The callback is taken out first and called last, when the popup is already hidden, so it
        // may show this banner again with a new callback.
        Action callback = std::move(ac);
        ac = nullptr;
        Popup::Hide();
        if (callback) callback();
    });
}

}  // namespace cv

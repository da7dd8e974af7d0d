/*
 * Plays the warning banner for hard stages, then sets up the clock with the warning duration. The
 * message stores a callback and calls Show, which picks the wording and skin and starts a fixed
 * wait of 2.5 s; Done then sets up the clock, runs the callback and lets the banner go. The timing
 * does not depend on the animation, so a missing or failing rig leaves the stage's start
 * unchanged.
 */
#include "gameplay/hud/warning_panel.h"

#include <exception>

#include "core/bus/message_key.h"
#include "core/game/game_manager.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/hud/level_rig.h"
#include "gameplay/hud/level_support.h"
#include "platform/log.h"
#include "services/native/audio_ad_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"WarningPanel"};
}

void WarningPanel::OnCreated() {
    Popup::OnCreated();
    // This may be null when the rig cannot be loaded, so Show tests it before use.
    skeletonGraphic = AttachLevelRig(GetNode().Require("banner"), "warning_banner");
}

void WarningPanel::OnActivated() {
    MessageSystem::StartListening(MessageKey::Panel::ShowWarningPanel, this, &WarningPanel::OnShow);
}

void WarningPanel::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Panel::ShowWarningPanel, this, &WarningPanel::OnShow);
}

void WarningPanel::OnShow(Action callback) {
    ac = std::move(callback);
    Show();
}

void WarningPanel::Show() {
    PlayLevelSfx(SoundSfx::Warning);
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    root->scale = {1, 1};
    Popup::Show();
    GameManager* game = GameManager::Instance();
    bool daily = game && game->IsModeDailyChallenge();
    // A daily challenge counts as super hard whatever the level's own type is.
    bool superHard = daily || LevelLinks::Current().IsSuperHardStage();
    // The line under the banner says which of the two it is.
    if (Node* hard = GetNode().FindById("hard-text")) hard->SetActive(!superHard);
    if (Node* super = GetNode().FindById("super-hard-text")) super->SetActive(superHard);
    if (skeletonGraphic) {
        try {
            skeletonGraphic->SetSkin(superHard ? "2" : "1");
            // The last showing may have left the rig in its final pose with its track still set,
            // so both are reset before the animation starts over.
            skeletonGraphic->SetToSetupPose();
            skeletonGraphic->ClearTracks();
            skeletonGraphic->SetAnimation(0, "animation", false);
        } catch (const std::exception& e) {
            kLog.Error("the warning banner cannot play: {}", e.what());
        }
    }
    HostRoutine(*this, Stand(Ref<WarningPanel>(this)));
}

Routine WarningPanel::Stand(Ref<WarningPanel> self) {
    co_await Seconds(2.5);
    // The panel may have been destroyed during the wait; then neither the clock nor the callback
    // is touched.
    if (WarningPanel* panel = self.TryGet()) panel->Done();
}

void WarningPanel::Done() {
    if (GameplayUI* hud = GameplayUI::Instance())
        hud->levelProgress->SetupView(LevelLinks::Current().DurationLevel(true));
    Action callback = std::move(ac);
    // The member is emptied before the call, so a new callback stored while the old one runs is
    // not wiped.
    ac = nullptr;
    if (callback) callback();
    // Unlike the start banner, this one fades after the clock is set up and the callback has run,
    // so the stage goes on beneath it.
    PlayHideAnimation([this] { Popup::Hide(); });
    if (AudioAdManager* audio = AudioAdManager::Instance()) audio->ShowIconAd();
}

}  // namespace cv

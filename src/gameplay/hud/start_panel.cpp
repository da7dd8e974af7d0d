/*
 * Shows the level's title for about two seconds, then hands over to play. The message stores a
 * callback and calls Show, which dresses and titles the banner and starts the Stand routine; Stand
 * zooms it in and later calls Hide. When the hide animation ends, Hidden starts the tutorial, sets
 * up the clock, runs the callback and asks for the icon ad, in that order.
 */
#include "gameplay/hud/start_panel.h"

#include "core/bus/message_key.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/hud/level_support.h"
#include "services/native/audio_ad_manager.h"

namespace cv {

void StartPanel::OnCreated() {
    Popup::OnCreated();
    if (Node* node = GetNode().FindById("banner")) startPanel1 = node->Get<Image>();
    if (Node* node = GetNode().FindById("banner-back")) startPanel2 = node->Get<Image>();
    txtlevel = &Find<Text>("level");
}

void StartPanel::OnActivated() {
    MessageSystem::StartListening(MessageKey::Panel::ShowStartPanel, this, &StartPanel::OnShow);
}

void StartPanel::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Panel::ShowStartPanel, this, &StartPanel::OnShow);
}

void StartPanel::OnShow(Action callback) {
    ac = std::move(callback);
    Show();
}

void StartPanel::Show() {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    // The banner is shown at zero size and stays unseen until Stand zooms it in a quarter of a
    // second later.
    root->scale = {0, 0};
    if (const auto& dress = LevelLinks::Current().themeStartPanel) dress(startPanel1, startPanel2, txtlevel);
    GameManager* game = GameManager::Instance();
    if (game && game->IsModeDailyChallenge()) {
        txtlevel->Set(LevelLinks::Current().DailyTitle());
    } else {
        txtlevel->Set("Level " + std::to_string(LevelLinks::Current().LevelIndex()));
    }
    Popup::Show();
    HostRoutine(*this, Stand(Ref<StartPanel>(this)));
}

Routine StartPanel::Stand(Ref<StartPanel> self) {
    co_await Seconds(0.25);
    // The routine may run on a host that outlives the panel, so the reference is tested after each
    // wait before the panel is used.
    if (!self) co_return;
    DoScale(*self->root, 1.f, 0.5f).SetEase(Ease::OutBack);
    PlayLevelSfx(SoundSfx::Woosh);
    // The zoom takes 0.5 s of this wait, which leaves the banner at full size for 1.25 s.
    co_await Seconds(1.75);
    if (StartPanel* panel = self.TryGet()) panel->Hide();
}

void StartPanel::Hide() {
    PlayLevelSfx(SoundSfx::Woosh);
    // The closing steps wait for the animation's end, so the clock is not set up while the banner
    // still covers the board.
    PlayHideAnimation([this] { Hidden(); });
}

void StartPanel::Hidden() {
    Popup::Hide();
    // The tutorial follows the level in the player's save, while the title shows the level
    // manager's index.
    ShowEntryTutorial(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent());
    if (GameplayUI* hud = GameplayUI::Instance())
        hud->levelProgress->SetupView(LevelLinks::Current().DurationLevel(false));
    // Taken first: the callback may show the banner again with a new one.
    Action callback = std::move(ac);
    ac = nullptr;
    if (callback) callback();
    if (!LevelLinks::Current().IsTutBooster())
        if (AudioAdManager* audio = AudioAdManager::Instance()) audio->ShowIconAd();
}

void StartPanel::ShowEntryTutorial(int level) {
    LevelLinks& links = LevelLinks::Current();
    GameplayUI* hud = GameplayUI::Instance();
    // A saved level of zero or below is treated as level 1. From level 4 on, nothing is shown.
    if (level <= 1) {
        links.ShowHand(true);
        if (hud) hud->ShowEntryTut(1);
        // Only the board takes touches while the first screw is shown.
        MessageSystem::TriggerEvent(MessageKey::GameConsole::EnableCanvasRaycast, false);
    } else if (level == 2) {
        links.ShowHand(false);
        if (hud) hud->ShowEntryTut(2);
    } else if (level == 3) {
        if (hud) hud->ShowTimeTut();
    }
}

}  // namespace cv

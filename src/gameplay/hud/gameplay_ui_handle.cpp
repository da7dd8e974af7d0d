/*
 * Connects the HUD's replay and settings buttons to the rest of the game. The handlers set the
 * game state to Pause where a GameManager exists, then send messages that ask for a window or a
 * scene; they open and load nothing themselves. What replay does depends on the game mode.
 */
#include "gameplay/hud/gameplay_ui_handle.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "gameplay/hud/level_support.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

struct HandleSlot {
    Ref<GameplayUIHandle> handle;
};

// Handed over as the action of the GiveupPopup request, so OnClickReplay does not send ShowGiveUp
// itself.
void AskForGiveUp() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowGiveUp, true);
}

}  // namespace

GameplayUIHandle* GameplayUIHandle::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<HandleSlot>().handle.TryGet() : nullptr;
}

void GameplayUIHandle::OnCreated() {
    World::Current().Statics<HandleSlot>().handle = Ref<GameplayUIHandle>(this);
    gameplayCanvas = &GetNode();
    btnReplay = &Find<Button>("replay");
    btnReplay->OnClick(this, &GameplayUIHandle::OnClickReplay);
    // The settings button is optional: without it btnSettings stays unset and no handler is bound,
    // whereas replay is used unchecked.
    if (Node* settings = GetNode().FindById("settings")) {
        btnSettings = settings->Get<Button>();
        if (btnSettings) btnSettings->OnClick(this, &GameplayUIHandle::OnClickSettings);
    }
}

void GameplayUIHandle::BackHome() {
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Home);
}

void GameplayUIHandle::OnClickReplay() {
    PlayLevelSfx(SoundSfx::Click);
    GameManager* game = GameManager::Instance();
    if (game) game->gameState = GameState::Pause;
    // A missing GameManager counts as normal mode, so the player is asked before anything
    // restarts.
    if (!game || game->IsModeNormal()) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::GiveupPopup, Action(AskForGiveUp));
        return;
    }
    // The daily challenge restarts at once and costs no life.
    if (MasterControl* services = MasterControl::Instance()) services->ShowInterstitialAd();
    LogLevelEnd(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent(), false, "retry");
    // Asking for the Gameplay scene again is what restarts the challenge; the ad request and the
    // end-of-level event go out before it.
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
}

void GameplayUIHandle::OnClickSettings() {
    // The in-level settings pause the level; with no such window in the catalogue the level goes on.
    World& world = World::Current();
    std::vector<WindowsManager*> managers;
    world.Root().GetInChildren(managers, true);
    // Tested before the sound and the pause, so a press that can open no window changes nothing.
    // Only the first manager found is asked.
    if (managers.empty() || !managers.front()->GetAssetReference(Placement::PausePopup)) return;
    PlayLevelSfx(SoundSfx::Click);
    if (GameManager* game = GameManager::Instance()) game->gameState = GameState::Pause;
    // ShowSettings travels as the window's action, in the same way as the give-up request.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::PausePopup,
                                Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowSettings); }));
}

}  // namespace cv

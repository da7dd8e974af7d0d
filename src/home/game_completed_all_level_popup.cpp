/*
 * Opens on a bus message, which it hears only while active, and closes through the usual close
 * path. Its own button stores the random-level preference, puts the game in normal mode and asks
 * for the gameplay scene. Showing and hiding both go through an animation that is handed the base
 * class's step as a callback.
 */
#include "home/game_completed_all_level_popup.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/scene/scene_name.h"
#include "core/sound/audio_manager.h"
#include "engine/ui/button.h"
#include "platform/preferences.h"

namespace cv {

void GameCompletedAllLevelPopup::OnCreated() {
    Popup::OnCreated();
    btnPlayRandom = &Find<Button>("play-random");
    btnPlayRandom->OnClick(*this, [this] { OnClickPlayRandom(); });
}

void GameCompletedAllLevelPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowCompletedAllLevel, this, &GameCompletedAllLevelPopup::Show);
}

void GameCompletedAllLevelPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowCompletedAllLevel, this, &GameCompletedAllLevelPopup::Show);
}

void GameCompletedAllLevelPopup::Show() {
    PlayShowAnimation([this] { Popup::Show(); });
}

void GameCompletedAllLevelPopup::Hide() {
    PlayHideAnimation([this] { Popup::Hide(); });
}

void GameCompletedAllLevelPopup::OnClickClose() {
    Popup::OnClickClose();
    Hide();
}

void GameCompletedAllLevelPopup::OnClickPlayRandom() {
    PlaySfx(SoundSfx::Click);
    // Stored before the scene change is sent, so whoever handles that message already finds the
    // preference set.
    Device::Prefs().SetInt(KeyUtils::PlayerPlayRandomLevel, 1);
    // Whatever was played last, a random level belongs to the level path.
    if (GameManager* game = GameManager::Instance()) game->gameMode = GameMode::Normal;
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
}

}  // namespace cv

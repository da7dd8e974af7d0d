/*
 * Adds pausing and a way home to the settings window. Show and OnClickClose run the base version
 * first and then set the game state, so the two must stay paired. The home button picks one of
 * three exits by the mode and the player's live offer.
 */
#include "home/settings/settings_gameplay_popup.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "gameplay/hud/gameplay_ui_handle.h"
#include "gameplay/hud/level_support.h"

namespace cv {

namespace {

void AskForTheLeaveForm() {
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowItemLose);
}

void AskForGiveUp() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowGiveUp, false);
}

}  // namespace

void SettingsGameplayPopup::OnCreated() {
    SettingsPopup::OnCreated();
    btnHome = &Find<Button>("home");
    btnHome->silent = true;
    btnHome->OnClick(this, &SettingsGameplayPopup::OnClickHome);
    // The resume button is optional in the layout; where it exists, it does the same as closing
    // the window.
    if (Node* resume = GetNode().FindById("resume")) {
        btnResume = resume->Get<Button>();
        if (btnResume) {
            btnResume->silent = true;
            btnResume->OnClick(this, &SettingsGameplayPopup::OnClickClose);
        }
    }
}

void SettingsGameplayPopup::Show() {
    SettingsPopup::Show();
    GameManager::SetState(GameState::Pause);
}

void SettingsGameplayPopup::OnClickClose() {
    SettingsPopup::OnClickClose();
    GameManager::SetState(GameState::Playing);
}

void SettingsGameplayPopup::OnClickHome() {
    PlayLevelSfx(SoundSfx::Click);
    GameManager* game = GameManager::Instance();
    // Checked first, so a daily challenge never reaches the forms below. The level's end is logged
    // before BackHome leaves it.
    if (game && game->IsModeDailyChallenge()) {
        LogLevelEnd(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent(), false, "quit_home");
        GameplayUIHandle::BackHome();
        return;
    }
    if (DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing()) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::LosePopup, Action(AskForTheLeaveForm));
        return;
    }
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::GiveupPopup, Action(AskForGiveUp));
    // Hides without going through OnClickClose, which would set the state back to Playing while
    // the player is being asked about giving up.
    SettingsPopup::Hide();
}

}  // namespace cv

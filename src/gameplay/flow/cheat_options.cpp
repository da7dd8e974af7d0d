/*
 * Connects the console page's buttons to shortcuts for coins, levels and results. The gold and
 * play actions read the number fields first, then act through saved data and bus messages; the win
 * and lose actions need a LevelManager and return early without one.
 */
#include "gameplay/flow/cheat_options.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "gameplay/flow/dev_settings.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/flow/level_manager.h"

namespace cv {

void CheatOptions::OnCreated() {
    // The page is data when it has one; the options work without it (the console's own fields).
    Node& node = GetNode();
    if (Node* field = node.FindById("cheat-value")) valueField_ = field->Get<TextInput>();
    if (Node* field = node.FindById("cheat-level")) levelField_ = field->Get<TextInput>();
    // An id with no node, or a node with no Button, is skipped, so a page may offer only some of
    // the actions.
    auto bind = [&](const char* id, void (CheatOptions::*action)()) {
        if (Node* button = node.FindById(id))
            if (auto* press = button->Get<Button>()) press->OnClick(this, action);
    };
    bind("cheat-gold", &CheatOptions::IncreaseGold);
    bind("cheat-play", &CheatOptions::PlayLevel);
    bind("cheat-win-level", &CheatOptions::WinLevel);
    bind("cheat-win-stage", &CheatOptions::WinStage);
    bind("cheat-lose", &CheatOptions::LoseLevel);
}

void CheatOptions::ReadFields() {
    // An unreadable field leaves the last number in force: after 500, typing "abc" still adds 500.
    if (valueField_)
        if (auto number = DevSettings::WholeNumber(valueField_->Value())) Value = *number;
    if (levelField_)
        if (auto number = DevSettings::WholeNumber(levelField_->Value())) Level = *number;
}

void CheatOptions::Hide() {
    CallLink(hideConsole);
}

void CheatOptions::IncreaseGold() {
    ReadFields();
    DataPlayer::GetModule<PlayerInventoryData>().AddCoin(Value);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinTextNoAction);
    Hide();
}

void CheatOptions::PlayLevel() {
    ReadFields();
    // A negative level is not saved and changes no scene, yet the console still hides. The level
    // is saved before the scene change is requested.
    if (Level >= 0) {
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(Level);
        MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
    }
    Hide();
}

void CheatOptions::WinLevel() {
    if (!LevelManager::Instance()) return;
    // The winning result is sent from the callback passed along with the window request, not
    // straight after it.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::ResultPanel,
                                Action{[] { MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, true); }});
    Hide();
}

void CheatOptions::WinStage() {
    if (!LevelManager::Instance()) return;
    CheatPassLevel();
    Hide();
}

void CheatOptions::LoseLevel() {
    if (!LevelManager::Instance()) return;
    // With a level manager but no controller nothing is lost, though the console still closes.
    if (GameplayController* controller = GameplayController::instance()) controller->GameLose();
    Hide();
}

}  // namespace cv

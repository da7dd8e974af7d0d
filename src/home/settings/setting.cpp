/*
 * Opens a settings window from a button, choosing the placement at the moment of the click. One
 * message serves both windows, because the pause window inherits its ShowSettings listener from
 * SettingsPopup.
 */
#include "home/settings/setting.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/hud/level_support.h"

namespace cv {

namespace {
void AskForSettings() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowSettings);
}
}  // namespace

void Setting::OnCreated() {
    btnClick = GetNode().Get<Button>();
    if (!btnClick) btnClick = &Find<Button>("settings");
    btnClick->silent = true;
    btnClick->OnClick(this, &Setting::OnClick);
}

void Setting::OnClick() {
    PlayLevelSfx(SoundSfx::Click);
    // A live LevelManager is the sign of being inside a level.
    Placement placement = LevelManager::Instance() ? Placement::PausePopup : Placement::SettingPopup;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, placement, Action(AskForSettings));
}

}  // namespace cv

/*
 * Connects the switches of the settings window to the saved player settings. OnCreated binds each
 * switch to its nodes, and OnStarted gives it its saved state and its action. A press then runs
 * one of the Switch methods, which write to the save data. The window opens on the ShowSettings
 * message, which it hears only while active.
 */
#include "home/settings/settings_popup.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_setting_data.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "home/settings/settings_links.h"

namespace cv {

void SettingsPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    playerSettingData = &DataPlayer::GetModule<PlayerSettingData>();
    txtVersion = &Find<Text>("version");
    txtVersion->Set("Version " + SettingsLinks::Current().version);
    soundSetting = SliderSetting::Bind(node.Require("sound"));
    musicSetting = SliderSetting::Bind(node.Require("music"));
    vibrationSetting = SliderSetting::Bind(node.Require("vibration"));
    changeThemeBtn = node.FindById("theme");
    // The theme switch is optional; without its node the record stays unbound.
    if (changeThemeBtn) changeThemeSetting = SliderSetting::Bind(*changeThemeBtn);
}

void SettingsPopup::OnStarted() {
    SetUpSliderSetting(soundSetting, playerSettingData->GetIsSound(), [this] { SwitchSound(); });
    SetUpSliderSetting(musicSetting, playerSettingData->GetIsMusic(), [this] { SwitchMusic(); });
    SetUpSliderSetting(vibrationSetting, playerSettingData->GetIsVibration(), [this] { SwitchVibration(); });
    // Must come before the theme switch is touched: its btnClick is null when the node is missing,
    // and AddListener would go through it.
    if (!changeThemeBtn) return;
    changeThemeBtn->SetActive(SettingsLinks::Current().RemoteTheme() == kSeasonalTheme);
    SetUpSliderSetting(changeThemeSetting, playerSettingData->GetThemeId() == kSeasonalTheme,
                       [this] { SwitchTheme(); });
}

void SettingsPopup::OnActivated() {
    // Show is virtual, so a derived window that overrides it has its own version called from this
    // one registration.
    MessageSystem::StartListening(MessageKey::Popup::ShowSettings, this, &SettingsPopup::Show);
}

void SettingsPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowSettings, this, &SettingsPopup::Show);
}

void SettingsPopup::SetUpSliderSetting(SliderSetting& slider, bool state, std::function<void()> action) {
    slider.AddListener(*this);
    // SetupView only draws and does not run the action, so showing the saved state at the start
    // does not flip it.
    slider.SetupView(state);
    SetUpEventCompleted(slider, std::move(action));
}

void SettingsPopup::SetUpEventCompleted(SliderSetting& slider, std::function<void()> action) {
    slider.SetEventCompleted(std::move(action));
}

// Each switch flips what is stored, not what it shows: the two cannot drift apart for long.
void SettingsPopup::SwitchSound() {
    playerSettingData->SetSound(!playerSettingData->GetIsSound());
}

void SettingsPopup::SwitchMusic() {
    playerSettingData->SetMusic(!playerSettingData->GetIsMusic());
    // The new value is stored first and then read back, so the audio manager gets the state after
    // the flip.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgm(playerSettingData->GetIsMusic());
}

void SettingsPopup::SwitchVibration() {
    playerSettingData->SetVibration(!playerSettingData->GetIsVibration());
}

void SettingsPopup::SwitchTheme() {
    int theme = playerSettingData->GetThemeId();
    // The theme read above is the one being left, so a seasonal theme here means the switch is
    // going off.
    Device::LogEvent(theme == kSeasonalTheme ? "Setting_Theme_Xmas_Off" : "Setting_Theme_Xmas_On");
    // Swaps the ids 0 and 2: 2 - 0 = 2 turns the seasonal theme on, 2 - 2 = 0 turns it off. This
    // counts on the stored id being one of the two.
    SettingsLinks::Current().ChangeTheme(kSeasonalTheme - theme);
}

void SettingsPopup::Show() {
    PlayLevelSfx(SoundSfx::OpenPopup, 1);
    PlayShowAnimation([this] { Popup::Show(); });
}

void SettingsPopup::OnClickClose() {
    Popup::OnClickClose();
    Hide();
}

void SettingsPopup::Hide() {
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv

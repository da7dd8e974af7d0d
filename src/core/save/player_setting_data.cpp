/*
 * Changes the player's settings, saving each change before a switch-off is reported to analytics.
 */
#include "core/save/player_setting_data.h"

#include "core/prefs/key_utils.h"

namespace cv {

PlayerSettingData::PlayerSettingData() : SaveModule(KeyUtils::SettingData, false) {
    // A new player starts with everything on; the struct's own false defaults apply to members
    // that a stored record lacks.
    Load([] { return SettingsData{.isMusic = true, .isSound = true, .isVibration = true, .themeId = 0}; });
}

void PlayerSettingData::SetMusic(bool isOn) {
    data.isMusic = isOn;
    Save();
    // Reported on every call with false, even when the setting was already off.
    if (!isOn) Device::LogEvent("Setting_Music_Off");
}

void PlayerSettingData::SetSound(bool isOn) {
    data.isSound = isOn;
    Save();
    if (!isOn) Device::LogEvent("Setting_Sound_Off");
}

void PlayerSettingData::SetVibration(bool isOn) {
    data.isVibration = isOn;
    Save();
    if (!isOn) Device::LogEvent("Setting_Vibra_Off");
}

void PlayerSettingData::SetThemeData(int32_t id) {
    data.themeId = id;
    Save();
}

}  // namespace cv

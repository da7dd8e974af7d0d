#pragma once
#include <cstdint>

#include "core/save/save_module.h"

namespace cv {

struct SettingsData {
    bool isMusic = false;
    bool isSound = false;
    bool isVibration = false;
    int32_t themeId = 0;
};
BOOST_DESCRIBE_STRUCT(SettingsData, (), (isMusic, isSound, isVibration, themeId))

// The player's settings. Switching one off is reported to analytics.
class PlayerSettingData : public SaveModule<SettingsData> {
public:
    PlayerSettingData();

    bool GetIsMusic() const { return data.isMusic; }
    bool GetIsSound() const { return data.isSound; }
    bool GetIsVibration() const { return data.isVibration; }
    // Stored unchanged, even for a theme without an entry: the code that indexes with it checks it.
    int32_t GetThemeId() const { return data.themeId; }
    void SetMusic(bool isOn);
    void SetSound(bool isOn);
    void SetVibration(bool isOn);
    void SetThemeData(int32_t id);
};

}  // namespace cv

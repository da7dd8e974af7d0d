#pragma once
#include <functional>

#include "core/windows/popup.h"
#include "home/settings/slider_setting.h"

namespace cv {

class Node;
class PlayerSettingData;
class Text;

// The settings of the home screen: sound effects, music, vibration and, while the seasonal theme is
// offered, the seasonal theme, with the app's version.
class SettingsPopup : public Popup {
public:
    static constexpr int kSeasonalTheme = 2;

    Text* txtVersion = nullptr;
    SliderSetting soundSetting;
    SliderSetting musicSetting;
    SliderSetting vibrationSetting;
    SliderSetting changeThemeSetting;
    Node* changeThemeBtn = nullptr;
    PlayerSettingData* playerSettingData = nullptr;

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void SetUpSliderSetting(SliderSetting& slider, bool state, std::function<void()> action);
    void SetUpEventCompleted(SliderSetting& slider, std::function<void()> action);

    void SwitchSound();
    void SwitchMusic();
    void SwitchVibration();
    void SwitchTheme();
};

}  // namespace cv

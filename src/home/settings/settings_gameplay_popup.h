#pragma once
#include "home/settings/settings_popup.h"

namespace cv {

class Button;

// The pause window of a level: the settings, and the way out of the level. It stops the level while it
// is open; leaving goes through the give-up window, through the lose window's leave form while
// unlimited lives run, or straight home in the daily challenge.
class SettingsGameplayPopup : public SettingsPopup {
public:
    Button* btnHome = nullptr;
    Button* btnResume = nullptr;

    void OnCreated() override;
    void Show() override;
    void OnClickClose() override;
    void OnClickHome();
};

}  // namespace cv

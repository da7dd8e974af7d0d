#pragma once
#include "core/windows/popup.h"

namespace cv {

class Button;
class Text;

// The older level-failed window: try again (for a life), or continue for a video. Nothing in the game
// opens it; it answers "Popup.ShowLevelFailed" with its replay form or its failed form.
class LevelFailedPopup : public Popup {
public:
    Button* btnTryAgain = nullptr;
    Button* btnContinue = nullptr;
    Text* title = nullptr;
    Text* timePlus = nullptr;
    bool isClickReplay = false;
    int A = 300;
    int B = 60;
    int C = 120;
    // A continue or a try-again was taken.
    bool isDone = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnClickClose() override;
    void Hide() override;

    void ShowForm(bool replay);
    void OnClickTryAgain();
    void OnClickAds();
};

}  // namespace cv

#pragma once
#include "core/windows/popup.h"

namespace cv {

class Button;

// The window of a player who has finished every level of the catalogue: a random level can be played
// meanwhile, and its win does not move the player's level on.
class GameCompletedAllLevelPopup : public Popup {
public:
    Button* btnPlayRandom = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;
    void OnClickPlayRandom();
};

}  // namespace cv

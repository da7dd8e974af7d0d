#pragma once
#include "core/windows/popup.h"
#include "gameplay/results/lost_items_view.h"

namespace cv {

class Button;
class Image;
class Text;
struct SpriteFrame;

// Confirms leaving a level: "Retry Level?" from the level's replay button, "Quit Level?" from its
// settings. Confirming costs a life (unless unlimited lives run) and breaks the win streak, then
// restarts the level or goes home; it acts once, however often the player taps while the window goes.
class GiveupPopup : public Popup {
public:
    Button* btnGiveup = nullptr;
    Button* btnCancel = nullptr;
    bool isRetry = false;
    LostItemsView lostItems;
    Text* titleText = nullptr;
    Text* btnQuitText = nullptr;
    Text* btnCloseText = nullptr;
    Image* quitImg = nullptr;
    const SpriteFrame* redBtn = nullptr;
    // The confirmation was taken.
    bool isGivenUp = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void ShowPopUp(bool retry);
    void ShowLostInfo();
    void OnClickGiveUp();
    void HandleRetryAction();
    void HandleQuitAction();
    static void LogRetry();

private:
    static void RestartLevel();
    const SpriteFrame* ownSprite_ = nullptr;
};

}  // namespace cv

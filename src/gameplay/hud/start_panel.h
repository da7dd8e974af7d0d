#pragma once
#include "core/bus/message_system.h"
#include "core/windows/popup.h"

namespace cv {

class Image;
class Text;

// The banner at the start of a normal stage, "Level 12": it zooms in, stands, and as it goes starts the
// entry tutorial of the first levels and sets the clock up. It sits in the level screen and stays active
// while hidden, to hear its message; its timed steps outlive its own hiding.
class StartPanel : public Popup {
public:
    Image* startPanel1 = nullptr;
    Image* startPanel2 = nullptr;
    Text* txtlevel = nullptr;
    Action ac;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void Hide() override;

    // The entry tutorial of the player's level: the hand and first bubble at level 1, the hand and the
    // second bubble at level 2, the time bubble at level 3.
    static void ShowEntryTutorial(int level);

private:
    void OnShow(Action callback);
    void Hidden();
    static Routine Stand(Ref<StartPanel> self);
};

}  // namespace cv

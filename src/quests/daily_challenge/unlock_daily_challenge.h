#pragma once
#include "engine/scene/component.h"

namespace cv {

class Node;
class Text;

// The daily challenge's home button: locked below the unlock level (until the intro's try button was
// used), a dot while today's date is still to win, and a tap that opens the calendar.
class UnlockDailyChallenge : public Component {
public:
    Node* lockUI = nullptr;
    Node* iconNotice = nullptr;
    Text* levelUnlock = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;
    void Refresh();
    void OnClick();
};

}  // namespace cv

#pragma once
#include "core/bus/message_system.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class PlayerStarterData;
class Text;

// Home's starter-pack button: there while the pack's window runs and the player has reached its level;
// a press opens the pack window on the starter pack, and buying it there takes the button away.
class StarterBtn : public Component {
public:
    Button* btn = nullptr;
    // The button's own hide while it is active, for the pack window to run after the purchase.
    Action hide;

    void OnClick();

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
};

// The starter window's time left, on its button.
class StarterCount : public Component {
public:
    Text* txtTimeCountDown = nullptr;
    PlayerStarterData* playerstarterData = nullptr;
    bool isShow = false;

    void OnShow();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Routine CountDown(Ref<StarterCount> self);
    RoutineHandle countDown_;
};

}  // namespace cv

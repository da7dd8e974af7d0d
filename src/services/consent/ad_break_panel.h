#pragma once
#include "core/bus/message_system.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace cv {

class Node;

// The ad break: a full-screen overlay with a spinning loading icon, shown for a moment of real time
// before an app-open ad and hidden when the ad closes or fails. It sits in the main scene and takes
// every press while it shows. The wait runs on the overlay itself, so a scene change does not cut it
// short (the start-up ad is asked for just as the loading screen goes).
class ADBreakPanel : public Component {
public:
    static constexpr float kTurnSeconds = 6;

    Node* panel = nullptr;
    Node* iconLoading = nullptr;
    Tween loadingAction;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float dt) override;

    // Shows the overlay and, `timeDelay` seconds of real time later, runs `action` when there is one.
    // Hiding the overlay meanwhile does not cancel the action.
    void Show(float timeDelay, Action action);
    void Hide();

    bool Showing() const;

private:
    void Spin();
    static Routine RunLater(float seconds, Action action);
};

}  // namespace cv

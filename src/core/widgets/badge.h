#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

// The base of every red-dot badge: the dot shows when the subclass allows it and pulses while shown. It
// refreshes one frame after activation and on every "System.UpdateNoti".
class NotiControll : public Component {
public:
    bool hasAnim = true;
    float defaultScale = 1;
    float targetScale = 1.1f;
    Ref<Node> noti;  // the dot; without one the badge does nothing

    void OnActivated() override;
    // Removes the registration of the activation, so a badge shown again is registered once.
    void OnDeactivated() override;
    void OnDestroyed() override;
    virtual void UpdateNoti();
    // The dot's scale jumps to defaultScale and pulses to targetScale over 0.5 s, back and forth.
    virtual void DoAnim();
    virtual bool AllowToShow() = 0;
};

// The always-on badge of event buttons.
class EventNoti : public NotiControll {
public:
    bool AllowToShow() override { return true; }
};

// Marks event buttons.
class EventButton : public Component {};

}  // namespace cv

#pragma once
#include "core/bus/message_system.h"
#include "core/windows/popup.h"

namespace cv {

class Rig;

// The banner at the start of a hard or super-hard stage and of a daily-challenge level: an animated
// warning, then the stage's clock. It sits in the level screen and stays active while hidden.
class WarningPanel : public Popup {
public:
    Rig* skeletonGraphic = nullptr;
    Action ac;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;

private:
    void OnShow(Action callback);
    void Done();
    static Routine Stand(Ref<WarningPanel> self);
};

}  // namespace cv

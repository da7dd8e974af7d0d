#pragma once
#include "core/bus/message_system.h"
#include "core/windows/popup.h"

namespace cv {

// The banner of a cleared stage, between the stages and before the result screen. The clock stands
// still from the moment it shows; when it has gone, its callback loads the next stage or opens the
// result.
class CongratsPanel : public Popup {
public:
    Action ac;

    void OnActivated() override;
    void OnDeactivated() override;
    void Hide() override;

private:
    void OnShow(Action callback);
    static Routine Stand(Ref<CongratsPanel> self);
};

}  // namespace cv

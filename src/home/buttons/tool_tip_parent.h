#pragma once
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class ScrollView;
class TooltipBtn;

// A group of tooltips of which at most one is open: opening one closes the other, a second tap on the
// open one closes it, scrolling closes every bubble and, with tabToClose, so does the next touch.
class ToolTipParent : public Component {
public:
    bool tabToClose = false;
    TooltipBtn* currentBtn = nullptr;
    std::vector<TooltipBtn*> btns;
    ScrollView* scrollRect = nullptr;
    float previousValue = 0;

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnValueChange();
    void OnClick(TooltipBtn* btn);
    // Every TooltipBtn below the group.
    void GetAllTooltip();

private:
    static Routine WaitForTab(ToolTipParent* self);
    void HideEvery();
};

}  // namespace cv

#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace cv {

class Node;
class Text;

// A small tooltip bubble and what opens it. In a group (ToolTipParent) the group decides which bubble
// is open; on its own it toggles.
class TooltipBtn : public Component {
public:
    // The group's handler; called with this button, or with none to close the open one.
    std::function<void(TooltipBtn*)> onClick;
    Text* toolTipMsg = nullptr;
    Node* target = nullptr;
    bool onShow = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Show();
    void Hide();
    // Pops the bubble up.
    void OnShow();
    // Shrinks the bubble away, when it is open.
    void OnHide();
    void OnClick();
    void OnShowMsg(std::string msg);
    void HideAll();
    // The toggle of a bubble without a group.
    void OnClickToolTip();
};

}  // namespace cv

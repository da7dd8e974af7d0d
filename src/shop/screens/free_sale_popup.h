#pragma once
#include "core/windows/popup.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Node;

// Home's free-sale button: opens the free-sale window that waits hidden in the home screen.
class FreeSale : public Component {
public:
    Button* btnClick = nullptr;

    void OnClick();
    void OnCreated() override;
};

// The free sale's window in the home screen: the same chain of six slots as the shop's.
class FreeSalePopup : public Popup {
public:
    // Puts Home's button in its column and the window, hidden, over the screen.
    static FreeSalePopup& Place(Node& screen, Node& column);

    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace cv

#pragma once
#include <string>

#include "core/windows/popup.h"

namespace cv {

class Text;

// The game's message box: a line of text, and OK.
class MessagePopup : public Popup {
public:
    Text* txtMessage = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

private:
    void OnShowMessage(std::string text);
};

}  // namespace cv

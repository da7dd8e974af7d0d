#pragma once
#include "core/windows/popup.h"
#include "engine/anim/tween.h"

namespace cv {

// Offers the Christmas theme once per device: yes switches the whole game to it.
class NewThemeIntroPopup : public Popup {
public:
    Node* popup = nullptr;  // the picture that bobs while the window is up

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void OnClickClose() override;
    void Accept();
    void Decline();

private:
    Tween idle_;
    bool closing_ = false;
};

}  // namespace cv

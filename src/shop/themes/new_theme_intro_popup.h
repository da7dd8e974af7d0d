#pragma once
#include "core/windows/popup.h"
#include "engine/anim/tween.h"

namespace cv {

class Rig;

// Offers the Christmas theme once per device: yes switches the whole game to it.
class NewThemeIntroPopup : public Popup {
public:
    // The season's picture: it pops up, then idles while the offer stands.
    Rig* popup = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void OnClickClose() override;
    void Accept();
    void Decline();

private:
    // Without its rig the still picture springs in and bobs instead.
    Node* still_ = nullptr;
    Tween idle_;
    bool closing_ = false;
};

}  // namespace cv

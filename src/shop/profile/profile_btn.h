#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class Button;
class Image;
class Node;
class Text;

// The home screen's profile button, top left: the player's avatar in its frame and name. A tap opens
// the profile window.
class ProfileBtn : public Component {
public:
    Button* btn = nullptr;
    Image* ava = nullptr;
    Image* frame = nullptr;
    Text* name = nullptr;

    // Gives the home screen's "profile" node its behaviour, when the screen has one.
    static void Attach(Node& screen);

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void SetProfile();
    void UpdateUI();
    void OnClick();

private:
    // The owner of what is bound only while the button is active.
    Object whileActive_;
};

}  // namespace cv

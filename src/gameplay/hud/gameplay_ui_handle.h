#pragma once
#include "engine/scene/component.h"

namespace cv {

class Button;
class Node;

// The level screen's replay and settings buttons, and the way back to the home screen.
class GameplayUIHandle : public Component {
public:
    static GameplayUIHandle* Instance();

    // The level canvas's rectangle, where the board places its screw-quest icons.
    Node* gameplayCanvas = nullptr;
    Button* btnReplay = nullptr;
    Button* btnSettings = nullptr;

    static void BackHome();
    void OnClickReplay();
    void OnClickSettings();

    void OnCreated() override;
};

}  // namespace cv

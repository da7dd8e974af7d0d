#pragma once
#include "core/bus/message_system.h"
#include "engine/scene/component.h"

namespace cv {

class Image;
class Node;

// A small hammer that pops in, strikes and goes: the view fades while the root scales and turns.
class Hammer : public Component {
public:
    Image* view = nullptr;
    Node* root = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;

    void Show();
    void Hide();
    // Swings back, waits, strikes, then runs the callback.
    void PlayAnimation(Action callback);
    void ResetHammer();
};

}  // namespace cv

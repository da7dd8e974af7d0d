#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Node;

// The level path's top margin: it makes room under the top bar for the win-streak strip when that is
// unlocked.
class LevelScrollerController : public Component {
public:
    Node* levelScrollView = nullptr;
    // Whether the win streak is unlocked; connected by the streak's feature, nothing means locked.
    static bool WinStreakUnlocked();

    void OnCreated() override;
    void OnActivated() override;

private:
    Vec2 restSize_;
    Vec2 restPosition_;
};

}  // namespace cv

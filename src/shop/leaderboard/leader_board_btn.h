#pragma once
#include "engine/scene/component.h"

namespace cv {

class Button;

// The leaderboard's home button: opens the leaderboard window.
class LeaderBoardBtn : public Component {
public:
    Button* btn = nullptr;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnClick();
};

}  // namespace cv

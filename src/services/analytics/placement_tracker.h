#pragma once
#include <string>

#include "engine/scene/component.h"

namespace cv {

// Names the place of the game the player is in: the most recent active tracker wins.
class PlacementTracker : public Component {
public:
    std::string overrideName;

    // The name of the most recently activated tracker still active, or empty text.
    static std::string CurrentPlacement();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    // The name it was listed under, so that renaming it while active cannot strand the entry.
    std::string listed_;
    bool isListed_ = false;
};

}  // namespace cv

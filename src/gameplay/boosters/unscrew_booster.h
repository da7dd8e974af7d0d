#pragma once
#include "gameplay/boosters/booster.h"

namespace cv {

// Takes any one screw out: the board darkens, every screw glows, and the next screw tapped is removed.
// Spent only when a screw goes; the HUD's cancel button leaves the mode for free.
class UnScrewBooster : public Booster {
public:
    UnScrewBooster() : Booster(BoosterType::Unscrew) {}

    Node* blackPanel = nullptr;
    Node* messagePanel = nullptr;

    void OnActivated() override;
    void DoBooster() override;
    void CloseBooster() override;
    void OnDeactivated() override;

    // Removal mode's panels on (the booster taken) or off (a screw went).
    void Active(bool on);
    void RecallUnScrew();
};

}  // namespace cv

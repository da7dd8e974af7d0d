#pragma once
#include "gameplay/boosters/booster.h"

namespace cv {

// Plays the stage again from its start; the level's plate count stays as it was.
class ReplayBooster : public Booster {
public:
    ReplayBooster() : Booster(BoosterType::Replay) {}

    void OnCreated() override;
    void DoBooster() override;
};

}  // namespace cv

#pragma once
#include "gameplay/boosters/booster.h"

namespace cv {

// Completes the stage as if its last plate had fallen. The row has no button for it.
class SkipBooster : public Booster {
public:
    SkipBooster() : Booster(BoosterType::Skip) {}

    void DoBooster() override;
};

}  // namespace cv

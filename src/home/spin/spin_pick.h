#pragma once
#include <span>

#include "rewards/reward_tables.h"

namespace cv {

class Random;

// The wheel's draw over its gifts: by weight, r being a number in [0, sum of the weights]. The first gift
// at which r, less the weights so far, falls below 0 wins; when none does (r was the whole sum, or every
// weight is 0) the last one does.
int PickWeighted(std::span<const SpinReward> gifts, float r);

// A draw with the run's random source: uniform over the gifts when `equal`, else by weight. -1 for no gifts.
int RandomPresent(std::span<const SpinReward> gifts, bool equal, Random& random);

// The angle the wheel stops at for slot k of n: in the middle half of the slot, a = 360 / n degrees wide.
float StopAngle(int k, int n, Random& random);

}  // namespace cv

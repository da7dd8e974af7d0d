/*
 * Draws the wheel's winning gift and the angle to stop at; RandomPresent picks the index, leaving
 * weighted draws to PickWeighted.
 */
#include "home/spin/spin_pick.h"

#include "platform/random.h"

namespace cv {

int PickWeighted(std::span<const SpinReward> gifts, float r) {
    if (gifts.empty()) return -1;
    for (size_t j = 0; j < gifts.size(); ++j) {
        // With weights 10, 30 and 60, r = 25 falls to 15, then -15, so index 1 wins.
        r -= gifts[j].percent;
        if (r < 0) return static_cast<int>(j);
    }
    return static_cast<int>(gifts.size()) - 1;
}

int RandomPresent(std::span<const SpinReward> gifts, bool equal, Random& random) {
    if (gifts.empty()) return -1;
    int n = static_cast<int>(gifts.size());
    if (equal) return random.Range(0, n);
    float sum = 0;
    for (const SpinReward& gift : gifts) sum += gift.percent;
    // [0, sum]: the upper end is reachable, as the last slot's fallback expects.
    float r = sum * (static_cast<float>(random.NextU32() >> 8) / 16777215.0f);
    return PickWeighted(gifts, r);
}

float StopAngle(int k, int n, Random& random) {
    // Slot 2 of 8 gives 101.25 to 123.75 degrees, clear of both borders; n must not be 0.
    float a = 360.0f / static_cast<float>(n);
    return random.Range(a * static_cast<float>(k) + a / 4, a * static_cast<float>(k + 1) - a / 4);
}

}  // namespace cv

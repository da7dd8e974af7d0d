#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/util/reward_kinds.h"

namespace cv {

// What the reward windows ask of the floors above them, connected by the app: the home screen's state
// (for the doubling's analytics event) and the skin shop (a skin that must be bought). With nothing
// connected a window logs no event, shows no price, and a purchase fails.
struct RewardWindowLinks {
    // The oldest queued home state (its HomeState number), or nothing when there is no home screen.
    std::function<std::optional<int>()> homeState;
    std::function<std::string(BrennicRewardType kind, int id)> skinPrice;
    // True once the skin is bought.
    std::function<bool(BrennicRewardType kind, int id)> buySkin;

    static RewardWindowLinks& Of();
};

}  // namespace cv

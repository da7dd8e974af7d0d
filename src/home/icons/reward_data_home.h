#pragma once
#include <functional>

#include "core/util/reward_kinds.h"

namespace cv::RewardHome {

// One reward waiting to land on the home screen; its action grants it, with the quantity.
struct RewardDataHome {
    BrennicRewardType type = BrennicRewardType::None;
    int quantity = 0;
    std::function<void(int)> act;

    RewardDataHome() = default;
    RewardDataHome(BrennicRewardType type, int quantity, std::function<void(int)> act)
        : type(type), quantity(quantity), act(std::move(act)) {}

    void OnAction() const {
        if (act) act(quantity);
    }
};

}  // namespace cv::RewardHome

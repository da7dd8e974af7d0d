#pragma once
#include <array>
#include <cstdint>

namespace cv {

// Game-wide numbers. The life cap alone changes during a run (8 while the season pass is active), so
// it belongs to the running world; it is never saved.
struct GameConstant {
    static constexpr int32_t kDefaultMaxLive = 5;
    static constexpr int32_t maxLevel = 100;
    static constexpr int32_t screwMaxValue = 131072;
    static constexpr std::array<int32_t, 5> targetsScrewChallengeReward{10, 20, 30, 40, 50};
    static constexpr int32_t piggyBankCoinBonus = 100;
    static constexpr std::array<int32_t, 2> coinTarget{700, 1500};

    // The life cap of this run.
    static int32_t& maxLive();
};

}  // namespace cv

#pragma once
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

namespace cv {

// How a profile avatar or frame comes to the player.
enum class UnlockType { Free = 0, Coin = 1, Ads = 2, IAP = 3, Special = 4 };
BOOST_DESCRIBE_ENUM(UnlockType, Free, Coin, Ads, IAP, Special)

// The unlock rule of one avatar or frame (catalogue data).
struct UnlockInfo {
    int32_t price = 0;  // coins, for Coin
    UnlockType type = UnlockType::Free;
    std::string unlockMess;  // how a Special one is won, shown in its tooltip
};

}  // namespace cv

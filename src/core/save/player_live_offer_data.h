#pragma once
#include <cstdint>

#include "core/save/save_module.h"

namespace cv {

struct LiveOfferData {
    SaveTime timeRemainingUsing = kLongAgo;  // end of unlimited lives
    SaveTime timeCountDown = kLongAgo;       // end of the offer's cool-down
};
BOOST_DESCRIBE_STRUCT(LiveOfferData, (), (timeRemainingUsing, timeCountDown))

// Unlimited lives and the cool-down of the unlimited-lives offer: moments on the device clock that
// every reader compares with now. Every save tells the badges ("System.UpdateNoti").
class PlayerLiveOfferData : public SaveModule<LiveOfferData> {
public:
    static constexpr auto kOfferLength = std::chrono::minutes{15};
    static constexpr auto kCoolDown = std::chrono::hours{6};

    PlayerLiveOfferData();

    bool GetIsUsing() const;
    SaveTime GetTimeRemaining() const { return data.timeRemainingUsing; }
    // 15 minutes of unlimited lives, and the offer cools down for 6 hours.
    void UsingLiveOffer();
    void AddMoreTimeUnlimitLive(int32_t minutes);
    SaveTime GetTimeCountDown() const { return data.timeCountDown; }
    bool GetCountDownCompleted() const;
};

}  // namespace cv

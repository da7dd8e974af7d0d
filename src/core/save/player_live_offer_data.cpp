/*
 * Keeps the unlimited-lives window and the offer's cool-down as two end moments, moved by the
 * offer and by gifts of minutes and saved at once.
 */
#include "core/save/player_live_offer_data.h"

#include "core/prefs/key_utils.h"

namespace cv {

PlayerLiveOfferData::PlayerLiveOfferData() : SaveModule(KeyUtils::LiveOfferData, true) {
    Load([] {
        // With both ends at now, no window is running and the cool-down already counts as
        // completed.
        SaveTime now = Device::Now();
        return LiveOfferData{.timeRemainingUsing = now, .timeCountDown = now};
    });
}

bool PlayerLiveOfferData::GetIsUsing() const {
    return SaveTime(Device::Now()) < data.timeRemainingUsing;
}
bool PlayerLiveOfferData::GetCountDownCompleted() const {
    return SaveTime(Device::Now()) >= data.timeCountDown;
}

void PlayerLiveOfferData::UsingLiveOffer() {
    SaveTime now = Device::Now();
    // A running window is lengthened, so 10 minutes left become 25; an expired end lies in the
    // past and must be replaced.
    if (GetIsUsing())
        data.timeRemainingUsing += kOfferLength;
    else
        data.timeRemainingUsing = now + kOfferLength;
    data.timeCountDown = now + kCoolDown;
    Save();
}

void PlayerLiveOfferData::AddMoreTimeUnlimitLive(int32_t minutes) {
    if (GetIsUsing())
        data.timeRemainingUsing += std::chrono::minutes{minutes};
    else
        data.timeRemainingUsing = SaveTime(Device::Now()) + std::chrono::minutes{minutes};
    Save();
}

}  // namespace cv

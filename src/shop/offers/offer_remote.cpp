#include "shop/offers/offer_remote.h"

#include <string_view>

#include "platform/log.h"
#include "services/fire_base_manager.h"
#include "services/remote/config_name.h"

namespace cv::OfferRemote {

namespace {
constexpr LogTag kLog{"OfferRemote"};
constexpr int32_t kFlashSaleMinutes = 60;
constexpr int32_t kAdCoins = 100;

// A sale of no minutes would close its window as it opens, and a negative reward would take coins away:
// a remote value below 1 is refused for the shipped one.
int32_t Read(ConfigName name, std::string_view key, int32_t fallback) {
    FireBaseManager* remote = FireBaseManager::Instance();
    if (!remote) return fallback;
    int32_t value = remote->GetConfigValue(name).IntegerValue;
    if (value >= 1) return value;
    kLog.Warn("remote {} is {}, not a positive number: {} is used", key, value, fallback);
    return fallback;
}
}  // namespace

int32_t FlashSaleMinutes() {
    return Read(ConfigName::Flashsale_Time, "Flashsale_Time", kFlashSaleMinutes);
}

int32_t AdCoins() {
    return Read(ConfigName::Reward_Coin, "Reward_Coin", kAdCoins);
}

}  // namespace cv::OfferRemote

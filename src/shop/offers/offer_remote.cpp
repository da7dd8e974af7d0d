#include "shop/offers/offer_remote.h"

#include "services/fire_base_manager.h"
#include "services/remote/config_name.h"

namespace cv::OfferRemote {

namespace {
constexpr int32_t kFlashSaleMinutes = 60;
constexpr int32_t kAdCoins = 100;

int32_t Read(ConfigName name, int32_t fallback) {
    FireBaseManager* remote = FireBaseManager::Instance();
    return remote ? remote->GetConfigValue(name).IntegerValue : fallback;
}
}  // namespace

int32_t FlashSaleMinutes() {
    return Read(ConfigName::Flashsale_Time, kFlashSaleMinutes);
}

int32_t AdCoins() {
    return Read(ConfigName::Reward_Coin, kAdCoins);
}

}  // namespace cv::OfferRemote

/*
 * Runs a sale countdown by saving only its end time; the sale is on while now is before that
 * moment.
 */
#include "core/save/player_flash_sale_data.h"

#include "core/prefs/key_utils.h"

namespace cv {

PlayerFlashSaleData::PlayerFlashSaleData() : SaveModule(KeyUtils::PlayerFlashSaleData, false) {
    Load([] { return FlashSaleData{.timeCount = Device::Now()}; });
}

void PlayerFlashSaleData::SetTimeCountDownPack(int32_t amount) {
    data.timeCount = SaveTime(Device::Now()) + std::chrono::minutes{amount};
    Save();
}

void PlayerFlashSaleData::BuyPack() {
    // IsHaveCountDownPack compares strictly, so an end equal to now is already over.
    data.timeCount = Device::Now();
    Save();
}

bool PlayerFlashSaleData::IsHaveCountDownPack() const {
    return SaveTime(Device::Now()) < data.timeCount;
}

}  // namespace cv

#pragma once
#include <cstdint>

#include "core/save/save_module.h"

namespace cv {

struct FlashSaleData {
    SaveTime timeCount = kLongAgo;  // end of the flash sale
};
BOOST_DESCRIBE_STRUCT(FlashSaleData, (), (timeCount))

class PlayerFlashSaleData : public SaveModule<FlashSaleData> {
public:
    PlayerFlashSaleData();

    void SetTimeCountDownPack(int32_t amount);  // minutes from now
    // Buying ends the sale at once.
    void BuyPack();
    SaveTime GetTimeCount() const { return data.timeCount; }
    bool IsHaveCountDownPack() const;
};

}  // namespace cv

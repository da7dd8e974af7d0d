#pragma once
#include <cstdint>

#include "core/save/save_module.h"

namespace cv {

struct FreeSaleData {
    InsertionMap<int32_t, bool> saleSlots;  // slot id -> claimed
};
BOOST_DESCRIBE_STRUCT(FreeSaleData, (), (saleSlots))

// The claimed slots of the free sale. The sale never starts again.
class PlayerFreeSaleData : public SaveModule<FreeSaleData> {
public:
    static constexpr int32_t kSlots = 6;

    PlayerFreeSaleData();

    bool IsClaim(int32_t ID) const;
    // Claims a slot that has an entry; saves in any case.
    void Claim(int32_t ID);
};

}  // namespace cv

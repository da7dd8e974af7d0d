/*
 * Saves which of the free sale's slots 0 to 5 are claimed, with all six unclaimed in a fresh
 * record.
 */
#include "core/save/player_free_sale_data.h"

#include "core/prefs/key_utils.h"

namespace cv {

PlayerFreeSaleData::PlayerFreeSaleData() : SaveModule(KeyUtils::FreeSaleData, false) {
    Load([] {
        FreeSaleData fresh;
        for (int32_t slot = 0; slot < kSlots; ++slot) fresh.saleSlots[slot] = false;
        return fresh;
    });
}

bool PlayerFreeSaleData::IsClaim(int32_t ID) const {
    const bool* claimed = data.saleSlots.Find(ID);
    return claimed && *claimed;
}

void PlayerFreeSaleData::Claim(int32_t ID) {
    // An ID without an entry is not added, so IsClaim stays false for it.
    if (bool* claimed = data.saleSlots.Find(ID)) *claimed = true;
    Save();
}

}  // namespace cv

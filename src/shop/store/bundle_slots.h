#pragma once
#include <array>
#include <map>
#include <vector>

namespace cv {

class ShopPack;
struct ShopDataSO;

// The fixed slot order of the rotating bundle lists, by pack number: the starter first, then the
// special offer, the professional bundle, ad removal and the master bundle.
inline constexpr std::array<int, 5> kBundleSlotIds{2, 1, 6, 8, 7};

// Whether a pack may be offered now: ad removal not once ads are gone, the special offer not once
// bought, the starter only while its window runs and the player has reached it.
bool MayOfferPack(const ShopPack& pack);
// Slot number to view, for the slots whose view exists and may be offered.
std::map<int, ShopPack*> FillBundleSlots(const std::vector<ShopPack*>& packs);
// From `key`, the first filled slot at or above it, wrapping to the lowest filled slot once it reaches
// `wrapAt`; -1 when no slot is filled.
int NextFilledSlot(const std::map<int, ShopPack*>& slots, int key, int wrapAt);
// The catalogue of the run, or nothing.
const ShopDataSO* RunCatalogue();

}  // namespace cv

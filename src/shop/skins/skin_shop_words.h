#pragma once
#include <string>

#include "core/data/data_assets.h"

namespace cv {

// "Buy_Skin_" or "Use_Skin_" followed by the kind's word: "BG_", "Screw_" or "Board_".
std::string SkinEventName(const std::string& action, SkinType kind);
// The id with at least two digits, as the shop's events write it: 3 gives "03".
std::string TwoDigits(int id);
// Opens the message window with "Not Enough Coin".
void ShowNotEnoughCoin();

}  // namespace cv

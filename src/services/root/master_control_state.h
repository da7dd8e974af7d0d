#pragma once
#include <boost/describe/enum.hpp>

namespace cv {

// The build mode. The test build shows no banner, interstitial or app-open ad, grants rewarded videos
// at once, and shows the debug panels and unlock buttons.
enum class MasterControlState { AdsProduction = 0, Unlock = 1 };
BOOST_DESCRIBE_ENUM(MasterControlState, AdsProduction, Unlock)

}  // namespace cv

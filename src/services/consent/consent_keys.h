#pragma once
#include <string_view>

namespace cv::consent {

// Where the consent platform keeps its answer, in the device's shared preferences.
inline constexpr std::string_view kAdditionalConsent = "IABTCF_AddtlConsent";
// What a refusal leaves there, and what a missing answer reads as.
inline constexpr std::string_view kRefused = "NO";

}  // namespace cv::consent

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace cv {

// Reads what other parts of the app keep in the device's shared preferences (the consent platform's
// strings). Never fails towards its caller: without a store, or on any error, it gives the default.
struct NativePrefsReader {
    static std::string GetString(std::string_view key, std::string_view valueDefault);
    static int32_t GetInt(std::string_view key, int32_t valueDefault);
};

}  // namespace cv

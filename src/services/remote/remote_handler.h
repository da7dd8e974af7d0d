#pragma once

namespace cv {

// The ad kinds that the remote "MO_Campaign" list switches on and off, by index.
enum class AdType { Immersive, Collapsible, Audio };

struct RemoteHandler {
    // Element adType of MO_Campaign is 1; false when there is no such element.
    static bool IsUsingAdType(AdType adType);
};

}  // namespace cv

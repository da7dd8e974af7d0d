/*
 * Logs a start as information and a failure as a warning with its code and text; it keeps no
 * state.
 */
#include "services/ads/ad_quality_sdk_init.h"

#include "platform/log.h"

namespace cv {
namespace {
constexpr LogTag kLog{"ironsource"};
}

void AdQualitySdkInit::AdQualitySdkInitSuccess() {
    kLog.Info("AdQualitySdkInit: started");
}

void AdQualitySdkInit::AdQualitySdkInitFailed(int error, const std::string& message) {
    kLog.Warn("AdQualitySdkInit: failed to start, error {}: {}", error, message);
}

}  // namespace cv

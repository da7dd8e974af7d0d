#pragma once
#include <string>

namespace cv {

// Hears the start of the second network's ad-quality add-on: both answers only go to the log.
class AdQualitySdkInit {
public:
    void AdQualitySdkInitSuccess();
    void AdQualitySdkInitFailed(int error, const std::string& message);
};

}  // namespace cv

#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace cv {

enum class ReviewErrorCode { NoError, StoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// What a successful request hands to the launch.
struct ReviewInfo {
    std::string token;
};

// The store's in-app review: a request, then a launch that shows the store's prompt (or, as the store
// decides, nothing). Answers come on a later frame; a request may never be answered.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

}  // namespace cv

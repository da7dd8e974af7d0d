#pragma once
#include <functional>
#include <string>

#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "services/notify/review_service.h"

namespace cv {

class Button;

// The review prompt on screen: five stars to choose from, then "Rate", or "Not now".
class ReviewPrompt : public Popup {
public:
    int stars = 0;
    std::function<void(int stars)> onClosed;

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;
    void Choose(int count);

private:
    void Close();
    bool closed_ = false;
};

// The store review of the desktop build: its prompt over every screen. It reads the run's review mode
// as each request begins: failing, the request or the launch answers with an error; hanging, it never
// answers. While the prompt shows, the game is paused as the phone pauses it for the store's sheet.
class HouseReview : public Component, public ReviewService {
public:
    std::string layout = "ads_ui/review";
    // The stars of the last rating given, 0 for none.
    int lastRating = 0;

    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override;

    ReviewPrompt* Prompt() const { return prompt_.TryGet(); }

private:
    void Closed(int stars, std::function<void(ReviewErrorCode)> done);

    Ref<ReviewPrompt> prompt_;
    int requests_ = 0;
    bool sheetOpen_ = false;
};

}  // namespace cv

#pragma once
#include <optional>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "services/notify/review_service.h"

namespace cv {

// Runs the store's in-app review when the result screen of level 4 asks for it: a request, then the
// launch. What the store shows, and what the player answers, is the store's; play goes on either way,
// and failures reach only the log.
class GameReviewController : public Component {
public:
    // The store's review; the one on this node or its children when none is set.
    ReviewService* reviewManager = nullptr;
    std::optional<ReviewInfo> playReviewInfo;

    static GameReviewController* Instance();

    // A flow still running is dropped for the new one.
    void ShowReview();

    void OnCreated() override;
    void OnStarted() override;

private:
    static Routine RequestReviews(Ref<GameReviewController> self);
};

}  // namespace cv

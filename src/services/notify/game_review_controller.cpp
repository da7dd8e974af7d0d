/*
 * Runs the store review as one routine in two steps, a request and then a launch, and lets other
 * code reach the controller through a reference kept in the current world's statics. The store
 * answers through callbacks, and each writes into a shared Answer on which the routine waits.
 * ShowReview is the way in, and each call starts the flow over. An error code from either step is
 * logged and ends the flow.
 */
#include "services/notify/game_review_controller.h"

#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"GameReviewController"};

struct ReviewStatics {
    Ref<GameReviewController> instance;
};
ReviewStatics& Statics() {
    return World::Current().Statics<ReviewStatics>();
}

// One answer of the store, waited for by the flow.
template <class... T>
struct Answer {
    // Set after `values` in the callbacks, so a routine that sees it true can read the values.
    bool done = false;
    std::tuple<T...> values;
};

}  // namespace

GameReviewController* GameReviewController::Instance() {
    return Statics().instance.TryGet();
}

void GameReviewController::OnCreated() {
    // A service set beforehand is kept; otherwise the first one found is taken.
    if (!reviewManager) {
        std::vector<ReviewService*> found;
        GetNode().GetInChildren(found, true);
        if (!found.empty()) reviewManager = found.front();
    }
}

void GameReviewController::OnStarted() {
    ReviewStatics& statics = Statics();
    // The first controller to start keeps the slot. A later one destroys its whole node and
    // returns before it can replace the reference.
    if (statics.instance && statics.instance.TryGet() != this) {
        GetNode().Destroy();
        return;
    }
    statics.instance = Ref<GameReviewController>(this);
    if (!reviewManager) kLog.Error("no store review: the result screen's request goes nowhere");
}

void GameReviewController::ShowReview() {
    StopAllRoutines();
    // A dropped flow never reaches its own reset, so the info it had stored is cleared here.
    playReviewInfo.reset();
    Start(RequestReviews(Ref<GameReviewController>(this)));
}

// Static, with the controller passed as a Ref: the parameter is copied into the coroutine's frame,
// so the routine does not run on a bare `this`.
Routine GameReviewController::RequestReviews(Ref<GameReviewController> self) {
    MasterControl::IsShowingRate() = true;
    ReviewService* store = self->reviewManager;
    if (!store) co_return;
    // Shared with the callback, because the store may answer after the routine has been dropped;
    // the callback then still writes into live memory.
    auto request = std::make_shared<Answer<ReviewErrorCode, ReviewInfo>>();
    store->RequestReviewFlow([request](ReviewErrorCode code, ReviewInfo info) {
        request->values = {code, std::move(info)};
        request->done = true;
    });
    // A request that is never answered holds the flow here until the next ShowReview stops it.
    co_await Until([request] { return request->done; });
    auto [requestCode, info] = request->values;
    if (requestCode != ReviewErrorCode::NoError) {
        kLog.Error("RATE GG PLAY ERR: {}", ReviewErrorCodeName(requestCode));
        co_return;
    }
    self->playReviewInfo = info;
    auto launch = std::make_shared<Answer<ReviewErrorCode>>();
    store->LaunchReviewFlow(info, [launch](ReviewErrorCode code) {
        launch->values = {code};
        launch->done = true;
    });
    co_await Until([launch] { return launch->done; });
    // Cleared before the code is checked, so the info is gone after a failed launch as well as
    // after a good one.
    self->playReviewInfo.reset();
    if (ReviewErrorCode launchCode = std::get<0>(launch->values); launchCode != ReviewErrorCode::NoError) {
        kLog.Error("RATE GG PLAY ERR: {}", ReviewErrorCodeName(launchCode));
        co_return;
    }
    co_await NextFrame();
}

}  // namespace cv

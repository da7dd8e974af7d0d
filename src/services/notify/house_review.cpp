/*
 * Plays the store's part with a prompt of its own: a request yields a numbered token, and a launch
 * with a token builds a ReviewPrompt from the layout. The prompt reports its stars through
 * onClosed, which leads to HouseReview::Closed, where the rating is kept, the pause is released
 * and the launch is answered. Answers are started through OnNextFrame, so a caller does not hear
 * back inside its own call. A launch ends in NoError whether or not stars were given, as the
 * result tells only that the prompt was shown.
 */
#include "services/notify/house_review.h"

#include <fmt/format.h>

#include "core/sound/audio_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "services/next_frame.h"
#include "services/outside_sheets.h"
#include "services/service_links.h"

namespace cv {

namespace {
constexpr LogTag kLog{"review"};
constexpr int kStars = 5;
}  // namespace

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::StoreNotFound:
            return "StoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
    }
    // Reached only by a value outside the enumerators, for instance one cast from a number.
    return "Unknown";
}

void ReviewPrompt::OnCreated() {
    Popup::OnCreated();
    for (int i = 1; i <= kStars; ++i) Find<Button>(fmt::format("star-{}", i)).OnClick(*this, [this, i] { Choose(i); });
    Find<Button>("rate").OnClick(*this, [this] { Close(); });
    // Starts with no star lit and "rate" disabled, so the prompt cannot be sent without a choice.
    Choose(0);
}

// Choose(3) turns on star-1-on to star-3-on, turns off the other two and enables "rate"; a later
// Choose(1) turns 2 and 3 off again.
void ReviewPrompt::Choose(int count) {
    stars = count;
    for (int i = 1; i <= kStars; ++i) GetNode().Require(fmt::format("star-{}-on", i)).SetActive(i <= count);
    Find<Button>("rate").interactable = count > 0;
}

void ReviewPrompt::Show() {
    PlayShowAnimation([this] { Popup::Show(); });
}

void ReviewPrompt::Hide() {
    PlayHideAnimation([this] { Popup::Hide(); });
}

void ReviewPrompt::OnClickClose() {
    // "Not now": no rating.
    stars = 0;
    Close();
}

void ReviewPrompt::Close() {
    // "Rate" and "Not now" both end here, and a second click must not call onClosed again, since
    // that would answer one launch twice.
    if (closed_) return;
    closed_ = true;
    PlaySfx(SoundSfx::Click);
    Hide();
    // Calls a copy, so the function being run stays alive even if the callback clears onClosed or
    // releases the prompt.
    if (auto closed = onClosed) closed(stars);
}

void HouseReview::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) {
    ServiceMode mode = Links().modes.review;
    if (mode == ServiceMode::Hang) return;
    // The counter grows for failing requests too, so no two requests of this object share a token:
    // "house-review-1", then "house-review-2".
    ReviewInfo info{fmt::format("house-review-{}", ++requests_)};
    ReviewErrorCode code = mode == ServiceMode::Fail ? ReviewErrorCode::ErrorRequestingFlow : ReviewErrorCode::NoError;
    Start(OnNextFrame([done, code, info] { done(code, info); }));
}

void HouseReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) {
    ServiceMode mode = Links().modes.review;
    if (mode == ServiceMode::Hang) return;
    // An empty token marks an info that no request made here; beyond that the token is not
    // compared with anything.
    if (mode == ServiceMode::Fail || info.token.empty()) {
        Start(OnNextFrame([done] { done(ReviewErrorCode::ErrorLaunchingFlow); }));
        return;
    }
    // One prompt at a time: a second launch while it shows is answered as shown.
    if (prompt_) {
        Start(OnNextFrame([done] { done(ReviewErrorCode::NoError); }));
        return;
    }
    try {
        Node& made = Layouts::Instantiate(layout, GetNode());
        ReviewPrompt& prompt = made.Add<ReviewPrompt>();
        prompt.releaseOnHide = true;
        // The prompt may close after this object has gone; the Ref then gives null and the launch
        // stays unanswered.
        Ref<HouseReview> self(this);
        prompt.onClosed = [self, done](int stars) {
            if (HouseReview* house = self.TryGet()) house->Closed(stars, done);
        };
        prompt_ = Ref<ReviewPrompt>(&prompt);
        // Remembers that this object holds one open sheet, so that Closed gives back exactly that
        // one and the count in OutsideSheets stays balanced.
        sheetOpen_ = true;
        OutsideSheets::Open();
        prompt.Show();
    } catch (const std::exception& e) {
        kLog.Error("the review prompt cannot be shown: {}", e.what());
        Start(OnNextFrame([done] { done(ReviewErrorCode::ErrorLaunchingFlow); }));
    }
}

void HouseReview::Closed(int stars, std::function<void(ReviewErrorCode)> done) {
    // "Not now" arrives as 0 and replaces an earlier rating.
    lastRating = stars;
    if (stars > 0)
        kLog.Info("the player rated the game {} of {} stars", stars, kStars);
    else
        kLog.Info("the player left the review for later");
    // Emptied before the answer goes out, so a caller that launches again from its callback gets a
    // new prompt.
    prompt_.Reset();
    if (sheetOpen_) {
        sheetOpen_ = false;
        OutsideSheets::Close();
    }
    Start(OnNextFrame([done = std::move(done)] { done(ReviewErrorCode::NoError); }));
}

}  // namespace cv

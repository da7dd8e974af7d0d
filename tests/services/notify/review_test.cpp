/*
 * Runs GameReviewController against a house review service on the same node, from the request
 * through the prompt to its close. A review takes two steps, a request that yields playReviewInfo
 * and a launch that shows the prompt, and the tests make each one fail, hang or succeed through
 * the review service mode. After every ending the count of outside sheets must be back at zero.
 */
#include <gtest/gtest.h>

#include "../ads/ads_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "services/notify/game_review_controller.h"
#include "services/notify/house_review.h"
#include "services/outside_sheets.h"

namespace cv::test {
namespace {

class Review : public AdsRun {
protected:
    GameReviewController& Make() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Build();
        Node& node = world.Root().AddChild("GameReviewController");
        house = &node.Add<HouseReview>();
        GameReviewController& review = node.Add<GameReviewController>();
        Frames(1.0 / 60);
        return review;
    }
    HouseReview* house = nullptr;
};

TEST_F(Review, ThePromptPausesTheGameAndItsCloseResumesItWithoutAnAppOpenAd) {
    GameReviewController& review = Make();
    ASSERT_EQ(GameReviewController::Instance(), &review);
    root->InitAds();
    Frames(0.1);
    // Everything an app-open ad on resume would need.
    store.SetInt("OPEN_COUNT", 5);
    store.SetInt("OpenAd", 1);
    controller->currentLoadedOpenAdCtr = admob;
    // Starts false, so that a true value after the prompt closes could only come from the resume.
    controller->showOpenAd = false;

    review.ShowReview();
    // The flag is up as soon as ShowReview returns, before a frame has run and before the prompt
    // exists.
    EXPECT_TRUE(MasterControl::IsShowingRate());
    Frames(0.1);
    ASSERT_NE(house->Prompt(), nullptr);
    EXPECT_EQ(OutsideSheets::Count(), 1);
    ASSERT_TRUE(review.playReviewInfo.has_value());
    Node& prompt = house->Prompt()->GetNode();
    Frames(0.6);
    EXPECT_FALSE(prompt.Find<Button>("rate").interactable) << "no rating without stars";
    prompt.Find<Button>("star-4").onClick.Emit();
    prompt.Find<Button>("rate").onClick.Emit();
    Frames(1);
    EXPECT_EQ(house->lastRating, 4);
    EXPECT_EQ(house->Prompt(), nullptr);
    EXPECT_EQ(OutsideSheets::Count(), 0);
    EXPECT_FALSE(review.playReviewInfo.has_value());
    // The resume of the closed prompt cleared the flag and asked for no app-open ad.
    EXPECT_FALSE(MasterControl::IsShowingRate());
    EXPECT_FALSE(controller->showOpenAd);
    Frames(1);
    EXPECT_EQ(admob->Count("ShowOpenAd"), 0);
}

TEST_F(Review, FailuresOfTheRequestOrTheLaunchReachOnlyTheLog) {
    GameReviewController& review = Make();
    Links().modes.review = ServiceMode::Fail;
    review.ShowReview();
    Frames(0.1);
    EXPECT_EQ(house->Prompt(), nullptr);
    EXPECT_NE(log.Text().find("RATE GG PLAY ERR: ErrorRequestingFlow"), std::string::npos);

    // The request goes well; the launch, a frame later, fails.
    Links().modes.review = ServiceMode::Ok;
    review.ShowReview();
    // Exactly one frame: the request is answered in it, while the launch is still to come.
    // Switching the mode here therefore hits the launch alone; a longer wait would let the prompt
    // open.
    Frames(1.0 / 60);
    Links().modes.review = ServiceMode::Fail;
    Frames(0.1);
    EXPECT_EQ(house->Prompt(), nullptr);
    EXPECT_NE(log.Text().find("RATE GG PLAY ERR: ErrorLaunchingFlow"), std::string::npos);
    // A failed launch also drops the info, so nothing of it is left for a later request.
    EXPECT_FALSE(review.playReviewInfo.has_value());
    EXPECT_EQ(OutsideSheets::Count(), 0);
}

TEST_F(Review, ASecondRequestDropsTheFirstAndOnePromptShows) {
    GameReviewController& review = Make();
    // This request gets no answer, so it is still waiting when the next two calls arrive back to
    // back.
    Links().modes.review = ServiceMode::Hang;
    review.ShowReview();
    Frames(0.5);
    Links().modes.review = ServiceMode::Ok;
    review.ShowReview();
    review.ShowReview();
    Frames(0.1);
    ASSERT_NE(house->Prompt(), nullptr);
    EXPECT_EQ(OutsideSheets::Count(), 1);
    house->Prompt()->OnClickClose();
    Frames(1);
    // Closing without rating leaves the rating at 0 and still releases the sheet.
    EXPECT_EQ(house->lastRating, 0);
    EXPECT_EQ(OutsideSheets::Count(), 0);
}

}  // namespace
}  // namespace cv::test

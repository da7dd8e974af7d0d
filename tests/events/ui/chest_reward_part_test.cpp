/*
 * Drives the chest reward page through its steps by presses, frames and simulated time, and checks
 * that the reward is paid once and the continuation runs once. The fixture builds the gallery's
 * chest page and hands it callbacks that do nothing but count, answer and hide the page, so each
 * test reads the outcome from those counters and from the page's own step, hint and gift count.
 * Show starts a fresh reward, and Reach builds on it to bring the page to a chosen step before a
 * test closes, hides or quits it. Time passes only through Frames, which moves the clock and the
 * world together.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../../core/save_fixture.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/ui/chest_reward_part.h"
#include "events/ui/event_chest.h"
#include "rewards/gift_group.h"

namespace cv::test {
namespace {

using Step = ChestRewardPart::Step;

// The shared chest page of the gallery, with the piece on it, and counts of what the event was asked.
struct ChestReward : SaveRun {
    ChestRewardPart* page = nullptr;
    int pays = 0;
    int closes = 0;
    int thens = 0;
    // The answer the pay callback gives. With false the page still goes on to Opened, but its gift
    // box stays empty.
    bool payable = true;

    ChestReward() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        Node& made = Layouts::Instantiate("events/gallery_chest", world->Root());
        page = &made.Require("page").Add<ChestRewardPart>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 2 s gives 120 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    void Show() {
        ChestRewardPart::Reward reward;
        reward.skin = "gold";
        // Two entries, which is where the expected totalGift of 2 comes from once the payment
        // succeeds.
        reward.gift.reward = {{BrennicRewardType::Coin, 500, 0}, {BrennicRewardType::Ticket, 3, 0}};
        reward.pay = [this] {
            ++pays;
            return payable;
        };
        // As a window does: the continuation takes the page away.
        reward.close = [this] {
            ++closes;
            page->GetNode().SetActive(false);
        };
        reward.then = [this] { ++thens; };
        page->GetNode().SetActive(true);
        page->Show(std::move(reward));
    }
    void Press() { page->openButton->Click(); }
    std::string Hint() const { return page->hint->Value(); }
    // Takes the page to a step by the player's own presses and the time they need.
    void Reach(Step step) {
        // From Show, Waiting is checked after 1 s, Opening right after the press, Opened 2 s later
        // and Claimable another 2 s on. A failed ASSERT_EQ in here leaves only this helper, not
        // the calling test, so a caller that depends on the step has to check it again.
        Show();
        Seconds(1);
        if (step == Step::Waiting) return;
        Press();
        if (step == Step::Opening) return;
        Seconds(2);
        ASSERT_EQ(page->step, Step::Opened) << "the chest burst open in 2 s";
        if (step == Step::Opened) return;
        Seconds(2);
    }
};

TEST_F(ChestReward, OnePressPaysOnceThenTheGiftRisesAndATapClaims) {
    Show();
    Seconds(1);
    EXPECT_EQ(Hint(), "Tap to open");
    ASSERT_NE(page->chest->rig, nullptr);
    EXPECT_EQ(page->chest->rig->Skin(), "gold");
    EXPECT_FALSE(page->claimLayer->ActiveSelf()) << "nothing closes the page before the press";
    EXPECT_FALSE(page->gifts->GetNode().ActiveSelf());

    Press();
    EXPECT_EQ(pays, 1) << "paid in the frame of the press";
    EXPECT_EQ(Hint(), "");
    // Both ways of opening are tried again before a frame has passed, so the guard against a
    // second payment must already be set by the first press.
    Press();
    page->Open();
    Frames(1);
    EXPECT_EQ(pays, 1) << "a second press pays nothing";

    Seconds(2);
    EXPECT_EQ(page->step, Step::Opened);
    EXPECT_TRUE(page->gifts->GetNode().ActiveSelf());
    EXPECT_EQ(page->gifts->totalGift, 2);
    EXPECT_TRUE(page->closeButton->ActiveSelf());
    Seconds(2);
    EXPECT_EQ(Hint(), "Tap to claim");
    ASSERT_TRUE(page->claimLayer->ActiveInHierarchy());
    page->claimLayer->Get<Button>()->Click();
    // The click has already closed the page, so this second close must find nothing left to run.
    page->Close();
    EXPECT_EQ(closes, 1) << "the continuation runs once";
    EXPECT_EQ(pays, 1);
    EXPECT_EQ(page->step, Step::Hidden);
}

TEST_F(ChestReward, ClosingAtEachStepRunsTheContinuationOnceAndPaysOnlyAfterThePress) {
    struct Case {
        Step step;
        int pays;
    };
    for (Case at : {Case{Step::Waiting, 0}, Case{Step::Opening, 1}, Case{Step::Opened, 1}, Case{Step::Claimable, 1}}) {
        SCOPED_TRACE(static_cast<int>(at.step));
        // One fixture serves the whole loop, so the counts of the previous case have to be cleared
        // before the next.
        pays = closes = thens = 0;
        Reach(at.step);
        ASSERT_EQ(page->step, at.step);
        // Kept to compare after the close: the hint must stay as the close left it, which shows
        // that no leftover step wrote a new one.
        std::string hint = Hint();
        // Both ways out at once, as a quick double tap could give.
        page->Close();
        page->closeButton->Get<Button>()->Click();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(thens, 1);
        EXPECT_EQ(pays, at.pays);
        // What was under way when the page closed does not come back to it, nor pays again.
        page->GetNode().SetActive(true);
        page->Open();
        // Longer than the 4 s a full run takes from press to Claimable, so a step still pending
        // from before the close would show up here.
        Seconds(5);
        EXPECT_EQ(pays, at.pays);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Hint(), hint);
        EXPECT_EQ(page->step, Step::Hidden);
        page->GetNode().SetActive(false);
        EXPECT_EQ(thens, 1);
    }
}

TEST_F(ChestReward, AWindowHiddenUnderThePageStillRunsTheContinuationOnceButAQuitDoesNot) {
    for (Step step : {Step::Waiting, Step::Opening, Step::Claimable}) {
        SCOPED_TRACE(static_cast<int>(step));
        pays = closes = thens = 0;
        Reach(step);
        // Hidden by something other than its own closes: the window does its own closing.
        page->GetNode().SetActive(false);
        EXPECT_EQ(thens, 1);
        EXPECT_EQ(closes, 0);
        page->GetNode().SetActive(true);
        page->Close();
        Seconds(3);
        EXPECT_EQ(thens, 1);
        // Waiting is the one step in this loop reached without a press, hence no payment there.
        EXPECT_EQ(pays, step == Step::Waiting ? 0 : 1);
        page->GetNode().SetActive(false);
    }

    thens = 0;
    Reach(Step::Opening);
    // The quit has to come before the hiding, since hiding alone would run the continuation as in
    // the loop above.
    world->Quit();
    page->GetNode().SetActive(false);
    EXPECT_EQ(thens, 0) << "nothing more opens while the game quits";
}

TEST_F(ChestReward, NothingLeftToPayOpensAnEmptyBoxAndAShowAgainPaysAgainOnce) {
    payable = false;
    Reach(Step::Opened);
    // The callback counts before it answers, so a refused payment is still one call.
    EXPECT_EQ(pays, 1);
    EXPECT_EQ(page->gifts->totalGift, 0) << "the box shows nothing that was not paid";
    page->Close();

    // The continuation may show the page again for the next reward.
    payable = true;
    Reach(Step::Claimable);
    // The counts are not cleared between the two shows: one refused call and one paid call make 2.
    EXPECT_EQ(pays, 2);
    EXPECT_EQ(page->gifts->totalGift, 2);
    EXPECT_EQ(Hint(), "Tap to claim");
    page->Close();
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace cv::test

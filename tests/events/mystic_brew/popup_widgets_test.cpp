/*
 * Checks two widgets of the brewing window on nodes built from the source tree's layouts: a reward
 * row, whose look depends on its stage and the stage being brewed, and the book, which shows two
 * stages and turns a page. Both tests instantiate a layout under the world root, add the component
 * by hand, call SetUp and read the widget's public parts. The page turn is animated, so that test
 * steps the world and samples scales between steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../core/save_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/mystic_brew/book_flip.h"
#include "events/mystic_brew/brew_reward_box.h"
#include "rewards/gift_group.h"

namespace cv::test {
namespace {

// The book and a reward row as the window's layouts make them.
struct BrewWidgets : SaveRun {
    BrewWidgets() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        world->Root().size = {1080, 1920};
    }
    void Seconds(double s) {
        // Rounds to whole 60 Hz frames: 0.15 s makes 9 steps, and the added 0.5 keeps a product
        // just under a whole number from losing one.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world->Step(1.0 / 60);
    }
    static BrennicRewardData Coins(int amount) { return {BrennicRewardType::Coin, amount, 0}; }
};

TEST_F(BrewWidgets, ARewardRowLooksDoneCurrentOrLockedFromTheStageBeingBrewed) {
    Node& row = Layouts::Instantiate("events/mystic_brew/reward_row", world->Root());
    BrewRewardBox& box = row.Add<BrewRewardBox>();
    world->Step(1.0 / 60);
    struct Case {
        int stage, current;
        float fill;
        bool check, lock, aura;
        BrewRewardBox::Look look;
    };
    // The current stage keeps the lock and empty bar of a locked one, so of the parts checked only
    // the aura tells them apart. One box takes the three cases in turn, so SetUp must also switch
    // off what the previous case switched on.
    for (const Case& c : {Case{3, 3, 0, false, true, true, BrewRewardBox::Current},
                          Case{2, 3, 1, true, false, false, BrewRewardBox::Done},
                          Case{5, 3, 0, false, true, false, BrewRewardBox::Locked}}) {
        SCOPED_TRACE(c.stage);
        box.SetUp(Coins(40), c.stage, c.current);
        EXPECT_EQ(box.stageTxt->Value(), std::to_string(c.stage));
        EXPECT_EQ(box.progress->fillAmount, c.fill);
        EXPECT_EQ(box.checkIcon->ActiveInHierarchy(), c.check);
        EXPECT_EQ(box.lockIcon->ActiveInHierarchy(), c.lock);
        EXPECT_EQ(box.aura->ActiveInHierarchy(), c.aura);
        EXPECT_EQ(box.look, c.look);
        EXPECT_EQ(box.gift->detail->Value(), GiftItem::AmountText(Coins(40)));
    }
}

TEST_F(BrewWidgets, TheBookShowsTwoStagesAndTurnsItsPageInTwoHalves) {
    Node& popup = Layouts::Instantiate("events/mystic_brew/popup", world->Root());
    Node& bookNode = popup.Require("book");
    BookFlipController& book = bookNode.Add<BookFlipController>();
    BrennicRewardData next = Coins(90);
    // Without a next reward the second gift is hidden, yet its page still carries the number 6.
    book.SetUp(5, Coins(40), nullptr);
    EXPECT_EQ(book.texts[0]->Value(), "5");
    EXPECT_EQ(book.texts[1]->Value(), "6");
    EXPECT_FALSE(book.items[1]->GetNode().ActiveSelf());
    EXPECT_EQ(book.nextTextHolder->scale.x, 0);
    book.SetUp(5, Coins(40), &next);
    EXPECT_TRUE(book.items[1]->GetNode().ActiveSelf());
    EXPECT_EQ(book.curGiftItem(), &book.items[0]->GetNode());

    // The samples fall 0.15, 0.40, 0.65 and 1.10 s after this call: before the fold, inside it,
    // folded flat, and with the number unfolded.
    book.DoFlipToNextPage(0.8f);
    Seconds(0.15);
    EXPECT_EQ(book.curGiftHolder->scale.x, 1) << "the fold waits 0.2 s";
    Seconds(0.25);
    EXPECT_GT(book.curGiftHolder->scale.x, 0);
    EXPECT_LT(book.curGiftHolder->scale.x, 1);
    EXPECT_EQ(book.nextTextHolder->scale.x, 0) << "the number unfolds only once the gift has folded";
    Seconds(0.25);
    EXPECT_EQ(book.curGiftHolder->scale.x, 0);
    Seconds(0.45);
    EXPECT_EQ(book.nextTextHolder->scale.x, 1);
    EXPECT_EQ(book.curGiftHolder->scale.y, 1);

    // The next stage's set-up lays the pages flat again.
    book.SetUp(6, Coins(90), &next);
    EXPECT_EQ(book.curGiftHolder->scale.x, 1);
    EXPECT_EQ(book.nextTextHolder->scale.x, 0);
}

}  // namespace
}  // namespace cv::test

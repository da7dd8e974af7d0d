#include <gtest/gtest.h>

#include "../../rewards/rewards_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/key_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/piggy/piggy_bank.h"
#include "home/piggy/piggy_bank_popup.h"

namespace cv::test {
namespace {

struct Piggy : RewardsRun {
    PiggyBankPopup* popup = nullptr;
    Piggy() {
        popup = &PiggyBankPopup::Place(world->Root());
        Frames(1);
    }
    void Bank(int coins) { store->SetInt(KeyUtils::PlayerPiggyCoinBank, coins); }
    std::string Description() { return popup->description->Value(); }
};

TEST_F(Piggy, TheBankShowsWhatItHoldsAndGivesItAllOnceItHoldsTheFirstTarget) {
    struct Case {
        int bank;
        const char* description;
        bool canTake;
        float fill;
    };
    int coins = 0;
    for (Case c : {Case{0, "Beat levels and earn at least 700 gems to buy the safe!", false, 0.f},
                   Case{700, "You can buy the Piggy Bank now or keep saving gems", true, 700.f / 1500},
                   Case{2000, "The Piggy Bank is full!\n Hurry to buy it at a great price!", true, 1.f}}) {
        SCOPED_TRACE(c.bank);
        Bank(c.bank);
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowPiggyBank);
        Seconds(0.5);
        EXPECT_TRUE(popup->isShowing);
        EXPECT_EQ(Description(), c.description);
        EXPECT_EQ(popup->txtPlayerCoinInBank->Value(), std::to_string(c.bank));
        EXPECT_EQ(popup->btnBuy->interactable, c.canTake);
        EXPECT_NEAR(popup->fillBank->fillAmount, c.fill, 1e-4);
        popup->OnClickBuy();
        if (c.canTake) coins += c.bank;
        EXPECT_EQ(Inventory().GetCoin(), coins);
        EXPECT_EQ(PiggyBankPopup::Bank(), c.canTake ? 0 : c.bank);
        if (c.canTake) EXPECT_EQ(Description(), "Beat levels and earn at least 700 gems to buy the safe!");
        popup->OnClickClose();
        Seconds(0.6);
        EXPECT_FALSE(popup->isShowing);
    }
}

TEST_F(Piggy, TheButtonShowsTheBankAsItStartedAndOnlyWhileTheBankHoldsCoins) {
    PiggyBank& empty = PiggyBank::Place(world->Root());
    Frames(1);
    EXPECT_FALSE(empty.GetNode().ActiveSelf()) << "an empty bank has no button outside the test build";
    Bank(900);
    PiggyBank& full = PiggyBank::Place(world->Root());
    Frames(1);
    ASSERT_TRUE(full.GetNode().ActiveSelf());
    EXPECT_EQ(full.txtValue->Value(), "900");
    full.OnClick();
    Seconds(0.5);
    EXPECT_TRUE(popup->isShowing);
    popup->OnClickBuy();
    EXPECT_EQ(full.txtValue->Value(), "900") << "refreshed only when it starts again";
}

}  // namespace
}  // namespace cv::test

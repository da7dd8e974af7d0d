/*
 * Tests the currency manager: its prices, which instance is current, which node stands for a
 * currency on screen, and how a bad table is refused. The tests change the running manager in
 * place through CurrencyManager::Instance(). Groups offer their nodes while active, so the answer
 * of GetCurrencyPos depends on which groups are open and in what order they opened.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../platform/test_support.h"
#include "rewards/currency_group.h"
#include "rewards_fixture.h"

namespace cv {
namespace {

using B = BrennicRewardType;

struct Currencies : test::RewardsRun {
    CurrencyManager& Manager() { return *CurrencyManager::Instance(); }
};

TEST_F(Currencies, BoostersCostOneTicketWhateverTheTableAndLifeItsOwnPrice) {
    ASSERT_NE(CurrencyManager::Instance(), nullptr);
    for (B booster : {B::Replay, B::AddTime, B::Unscrew, B::Undo, B::AddHole})
        EXPECT_EQ(Manager().GetPrice(booster), 1);
    EXPECT_EQ(Manager().GetPrice(B::Life), 3);
    EXPECT_EQ(Manager().GetPrice(B::SkinFrame), 0);
    // Enters with price 9, so the checks below show that SetPrice writes 4 into the row itself as
    // well as into what GetPrice returns.
    Manager().sprites.push_back({B::Life, nullptr, nullptr, 9});
    Manager().SetPrice(B::Life, 4);
    EXPECT_EQ(Manager().sprites.back().price, 4);
    EXPECT_EQ(Manager().GetPrice(B::Life), 4);
}

TEST_F(Currencies, TheManagerIsReachableOnlyOnceStarted) {
    Node& other = world->Root().AddChild("second");
    auto& second = other.Add<CurrencyManager>();
    EXPECT_NE(CurrencyManager::Instance(), &second);
    // Adding the component is not enough; the second manager takes over from the first once a
    // frame has run.
    Frames(1);
    EXPECT_EQ(CurrencyManager::Instance(), &second);
}

TEST_F(Currencies, TheNewestGroupIsTheTargetUntilItCloses) {
    Node& first = world->Root().AddChild("home");
    Node& homeCoin = first.AddChild("coin");
    first.Add<CurrencyGroup>(std::vector<CurrencyDetector>{{CurrencyType::Coin, Ref<Node>(&homeCoin)}});
    Node& second = world->Root().AddChild("window");
    Node& windowCoin = second.AddChild("coin");
    Node& windowTicket = second.AddChild("ticket");
    Node& gone = second.AddChild("gone");
    // Taken while the node lives and kept past its end, so the group is given an anchor that no
    // longer exists.
    Ref<Node> goneRef(&gone);
    gone.Destroy();
    Frames(1);
    second.SetActive(false);
    // The dead anchor comes before the live one of the same kind. Were it kept, a search that
    // stopped at the first Ticket entry would find no node.
    auto& group =
        second.Add<CurrencyGroup>(std::vector<CurrencyDetector>{{CurrencyType::Ticket, goneRef},
                                                                {CurrencyType::Coin, Ref<Node>(&windowCoin)},
                                                                {CurrencyType::Ticket, Ref<Node>(&windowTicket)}});
    second.SetActive(true);
    EXPECT_EQ(group.currencyDetectors.size(), 2u);  // the missing anchor is dropped
    EXPECT_EQ(Manager().GetCurrencyPos(CurrencyType::Coin), &windowCoin);
    EXPECT_EQ(Manager().GetCurrencyPos(CurrencyType::Ticket), &windowTicket);
    // A kind that no open group offers gives null.
    EXPECT_EQ(Manager().GetCurrencyPos(CurrencyType::SpinTicket), nullptr);
    second.SetActive(false);
    EXPECT_EQ(Manager().GetCurrencyPos(CurrencyType::Coin), &homeCoin);
    second.SetActive(true);
    // Destroyed while active, without being hidden first; the home group must become the target
    // here too.
    second.Destroy();
    Frames(1);
    EXPECT_EQ(Manager().GetCurrencyPos(CurrencyType::Coin), &homeCoin);
}

TEST_F(Currencies, ATableThatIsNotSoNamesTheFileAndTheRow) {
    test::TempFolder folder;
    auto file = folder.path / "currency.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded. Rows count from zero: the bad one is the second, named "row 1".
    std::ofstream(file) << R"({"rows": [{"currency": "Coin", "price": 0}, {"currency": "Gems", "price": 2}]})";
    // Row 0 of the file is valid, so an unchanged count shows that a refused table leaves none of
    // its rows behind.
    size_t rows = Manager().sprites.size();
    try {
        Manager().LoadTable(file);
        FAIL() << "a table with an unknown kind was taken";
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("currency.json"), std::string::npos) << what;
        EXPECT_NE(what.find("row 1"), std::string::npos) << what;
    }
    EXPECT_EQ(Manager().sprites.size(), rows);
}

}  // namespace
}  // namespace cv

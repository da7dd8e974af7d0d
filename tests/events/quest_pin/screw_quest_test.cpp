/*
 * Tests the quest's rules without any screen: how pins fill tiers, when a period opens or ends,
 * which tiers are paid, and how a ladder is read. The fixture pairs a ScrewQuestManager with a
 * window spy, and Again restarts on the same store to show what was really saved. Progress is
 * checked in two places, the record in memory and the stored JSON, since several rules concern
 * when something is written. Many tests replace the shipped ladder with a small one whose coin
 * amounts give away which tier was paid.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "events/quest_pin/data_user_quest_pin.h"
#include "events/quest_pin/screw_quest_manager.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

// Builds a tier with a single coin reward, so that the change in the coin balance can be read
// straight off as the tiers paid.
DataQuestPin Tier(int target, int coins) {
    DataQuestPin tier;
    tier.targetPin = target;
    tier.reward.reward = {{BrennicRewardType::Coin, coins, 0}};
    return tier;
}

// Stands where the window manager would: the windows asked for.
class RewardWindowSpy : public Component {
public:
    std::vector<Placement> placements;
    std::vector<RewardGiftData> gifts;
    Action closed;
    void OnCreated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &RewardWindowSpy::ShowWindows);
        MessageSystem::StartListening(MessageKey::Panel::ShowReward, this, &RewardWindowSpy::ShowReward);
    }
    // Records the request and runs the callback at once, so a payment goes through to its reward
    // message within the same call.
    void ShowWindows(Placement placement, Action callback) {
        placements.push_back(placement);
        if (callback) callback();
    }
    void ShowReward(RewardGiftData gift, Action onClosed) {
        gifts.push_back(gift);
        closed = onClosed;
    }
};

// Base for the rule tests. Both pointers belong to the current world and are replaced by Make, so
// a test must not keep a copy across Again.
struct ScrewQuest : SaveRun {
    ScrewQuestManager* manager = nullptr;
    RewardWindowSpy* windows = nullptr;

    ScrewQuest() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Make();
    }
    void Make() {
        manager = &world->Root().AddChild("quest").Add<ScrewQuestManager>();
        windows = &world->Root().AddChild("windows").Add<RewardWindowSpy>();
        world->Step(1.0 / 60);
    }
    // Starts over on what the store holds. The spy is new and its lists are empty, and the manager
    // has loaded the shipped ladder again, so a ladder set by the test is gone until Ladder is
    // called once more.
    void Again() {
        Restart();
        Make();
    }
    // Tier i pays 10 * (i + 1) coins: 10, 20, 30 and so on. Sums therefore identify the tiers, for
    // example 30 coins for tiers 0 and 1 together.
    void Ladder(std::vector<int> targets) {
        manager->dataQuestPinSO.DataQuestPins.clear();
        for (size_t i = 0; i < targets.size(); ++i)
            manager->dataQuestPinSO.DataQuestPins.push_back(Tier(targets[i], 10 * static_cast<int>(i + 1)));
    }
    void Level(int level) { DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(level); }
    // Reads the stored text and not the object in memory, which proves a write took place. It
    // needs the key to be present, as parsing throws on text that is not JSON.
    nlohmann::json Saved() { return nlohmann::json::parse(Stored(DataUserQuestPin::keyDataUserQuestPin)); }
    DataUserQuestPin& Record() { return *DataUserQuestPin::GetInstance(); }
    int Coins() { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); }
};

// Starting from 8, the 25 new pins make 33. Tier 0 takes 10 and tier 1 takes 20, which leaves 3 in
// tier 2. The Pre fields keep the place before the update, tier 0 with 8 pins, for the bar to play
// from.
TEST_F(ScrewQuest, PinsFillTheTiersInOrderAndTheOverflowGoesOn) {
    Level(10);
    Ladder({10, 20, 30});
    Record().amountPinCur = 8;
    manager->UpdatePin(25);
    EXPECT_EQ(Record().idLevelCur, 2);
    EXPECT_EQ(Record().amountPinCur, 3);
    EXPECT_EQ(Record().idLevelPre, 0);
    EXPECT_EQ(Record().amountPinPre, 8);
    EXPECT_EQ(manager->amountPinJustRecived, 25);
    EXPECT_EQ(Saved()["idLevelCur"], 2) << "written at once";
    EXPECT_EQ(Saved()["amountPinCur"], 3);

    // Exactly the missing pins complete the tier and leave the next one empty.
    manager->UpdatePin(27);
    // Tier 2 had 3 pins and gets 27, exactly its 30. The level moves to 3, which equals the number
    // of tiers and means the ladder is finished.
    EXPECT_EQ(Record().idLevelCur, 3);
    EXPECT_EQ(Record().amountPinCur, 0);
    EXPECT_EQ(Record().idLevelPre, 2);
    EXPECT_EQ(Record().amountPinPre, 3);

    // After the last tier only the shown values catch up.
    manager->UpdatePin(5);
    EXPECT_EQ(Record().idLevelCur, 3);
    EXPECT_EQ(Record().idLevelPre, 3);
    EXPECT_EQ(Record().amountPinPre, 0);
    EXPECT_EQ(manager->amountPinJustRecived, 5);
}

// Here 8 + 25 = 33 fills the tiers of 10 and 20, and the last 3 pins have nowhere to go. The
// amount must read 0, not 3.
TEST_F(ScrewQuest, PinsBeyondTheLastTierAreDroppedAndALockedQuestCountsNothing) {
    Level(10);
    Ladder({10, 20});
    Record().amountPinCur = 8;
    manager->UpdatePin(25);
    EXPECT_EQ(Record().idLevelCur, 2);
    EXPECT_EQ(Record().amountPinCur, 0);

    // Below the unlock level (5 by default) nothing changes and nothing is written.
    store->DeleteKey(DataUserQuestPin::keyDataUserQuestPin);
    // The key has just been deleted so that any write would show. An update that got through would
    // also bring idLevelPre from 0 up to 2, so the two checks cover memory and store separately.
    Level(4);
    manager->UpdatePin(3);
    EXPECT_EQ(Record().idLevelPre, 0) << "untouched";
    EXPECT_FALSE(store->HasKey(DataUserQuestPin::keyDataUserQuestPin));

    // The extra pins join the next update once.
    Level(10);
    Ladder({100});
    Record().idLevelCur = 0;
    // These pins are added on top of the next update and then used up. 4 + 1 gives 5, and the
    // following single pin gives 6. The target of 100 keeps both updates inside one tier.
    manager->pinUnlockInLevelCur = 4;
    manager->UpdatePin(1);
    EXPECT_EQ(Record().amountPinCur, 5);
    manager->UpdatePin(1);
    EXPECT_EQ(Record().amountPinCur, 6);
}

// The unlock level is the second field of the comma-separated text. One field, a field that is not
// a number and an empty text all fall back to 5, while "1,3" shows that two fields are enough. At
// player level 7 only the first case, which asks for 8, stays locked.
TEST_F(ScrewQuest, TheRemoteGivesTheUnlockLevelAndADamagedOneReadsAsFive) {
    Level(7);
    struct Case {
        const char* remote;
        int unlock;
    };
    for (Case c : std::vector<Case>{{"7,8,0,0", 8}, {"7", 5}, {"7,x,0", 5}, {"", 5}, {"1,3", 3}}) {
        store->SetString(ScrewQuestManager::kRemoteKey, c.remote);
        EXPECT_EQ(manager->GetLevelUnlock(), c.unlock) << c.remote;
        // GetLevelUnlock also stores the level it worked out. The fallback of -1 cannot be
        // mistaken for any expected level, so a missing write would fail here.
        EXPECT_EQ(store->GetInt(ScrewQuestManager::kUnlockKey, -1), c.unlock) << c.remote;
        EXPECT_EQ(manager->IsUnLock(), 7 >= c.unlock) << c.remote;
    }
}

TEST_F(ScrewQuest, ANewPeriodOpensOnlyOnceTheLastHasEndedAndIsWrittenAtOnce) {
    // The default quest of a fresh install runs seven days from its first read, in memory only.
    ASSERT_NE(DataUserQuestPin::GetInstance(), nullptr);
    EXPECT_FALSE(manager->IsEndEvent());
    EXPECT_FALSE(store->HasKey(DataUserQuestPin::keyDataUserQuestPin));
    // The default period begins at the moment it is first read, so a little time must pass before
    // the quest counts as started.
    Advance(1s);
    EXPECT_TRUE(manager->IsStart());
    std::string end = Record().dateEnd;
    manager->OpenEvent(1);
    EXPECT_EQ(Record().dateEnd, end) << "a running quest is not replaced";

    // 2026-03-08 is a Sunday: the week is the one that began on Monday the 2nd.
    Record().idLevelCur = 2;
    Record().idGiftHadReceive = {0, 1};
    Advance(date::days{6} + 8h);  // 2026-03-08 18:00
    // The seven-day default would still be running after six days and eight hours, so its end is
    // moved into the past by hand.
    Record().dateEnd = DataUserQuestPin::Format(clock.LocalNow() - 1h);
    ASSERT_TRUE(manager->IsEndEvent());
    manager->ResetEvent();
    // Type 1 follows the calendar week, Monday to Monday, and does not count from the moment of
    // opening. Opened on Sunday at 18:00, the period has only six hours left.
    manager->OpenEvent(1);
    EXPECT_EQ(Record().dateStart, DataUserQuestPin::Format(LocalTime{date::local_days{date::year{2026} / 3 / 2}}));
    EXPECT_EQ(Record().dateEnd, DataUserQuestPin::Format(LocalTime{date::local_days{date::year{2026} / 3 / 9}}));
    EXPECT_EQ(Record().idLevelCur, 0) << "progress starts again";
    EXPECT_TRUE(Record().idGiftHadReceive.empty());
    EXPECT_EQ(store->GetInt(ScrewQuestManager::FirstTimeEnterQuestEvent, 0), 1);

    // A quit right after the opening keeps the period.
    Again();
    EXPECT_EQ(Record().dateEnd, DataUserQuestPin::Format(LocalTime{date::local_days{date::year{2026} / 3 / 9}}));

    // Type 0: seven days from now.
    Advance(date::days{1});
    // The week closed at Monday's midnight and the clock now stands at 18:00 that day, so the
    // quest is over and type 0 may replace it.
    ASSERT_TRUE(manager->IsEndEvent());
    manager->OpenEvent(0);
    LocalTime now = clock.LocalNow();
    EXPECT_EQ(Record().dateEnd, DataUserQuestPin::Format(now + date::days{7}));
}

// The flag alone separates a player whose record is gone from a fresh install. Without a record
// the quest counts as both started and ended, and being ended is what lets OpenEvent create a new
// one.
TEST_F(ScrewQuest, WithTheFlagAndNoRecordTheQuestIsEmptyStartedAndEndedUntilRenewed) {
    store->SetInt(ScrewQuestManager::FirstTimeEnterQuestEvent, 1);
    Again();
    Level(10);
    EXPECT_EQ(DataUserQuestPin::GetInstance(), nullptr);
    EXPECT_TRUE(manager->IsStart());
    EXPECT_TRUE(manager->IsEndEvent());
    manager->UpdatePin(5);  // the level goes on
    // Progress is asked of the manager here, because Record() would dereference the null instance.
    EXPECT_EQ(manager->GetLevelCur(), 0);
    manager->OpenEvent(2);
    ASSERT_NE(DataUserQuestPin::GetInstance(), nullptr);
    EXPECT_FALSE(manager->IsEndEvent());

    // A damaged record is read as none, and a fresh install's default stands in.
    store->SetString(DataUserQuestPin::keyDataUserQuestPin, "{\"idLevelCur\": -3");
    store->DeleteKey(ScrewQuestManager::FirstTimeEnterQuestEvent);
    // The stored text lacks its closing brace and cannot be parsed. With the flag deleted as well,
    // the default quest takes its place and none of the damaged values is used.
    Again();
    ASSERT_NE(DataUserQuestPin::GetInstance(), nullptr);
    EXPECT_EQ(manager->GetLevelCur(), 0);
    EXPECT_FALSE(manager->IsEndEvent());
}

TEST_F(ScrewQuest, PayingGrantsEarlierUnpaidTiersShowsTheLatestAndNeverPaysTwice) {
    Level(10);
    Ladder({10, 20, 30, 40});
    int coins = Coins();
    // 60 is 10 + 20 + 30, so three tiers are filled exactly and the fourth is empty.
    manager->UpdatePin(60);  // tiers 0, 1 and 2 complete
    ASSERT_EQ(Record().idLevelCur, 3);
    EXPECT_TRUE(manager->PayCompletedTiers(3, {}));
    // Tiers 1 and 0 (10 and 20 coins) at once, tier 2 in the window.
    EXPECT_EQ(Coins(), coins + 30);
    ASSERT_EQ(windows->placements.size(), 1u);
    EXPECT_EQ(windows->placements[0], Placement::RewardPanel);
    ASSERT_EQ(windows->gifts.size(), 1u);
    EXPECT_EQ(windows->gifts[0].reward[0].value, 30);
    // The order shows how the payment walks. Earlier tiers are handled from the newest down, 1
    // then 0, and the tier for the window is marked last. All are in the store before the window
    // closes, so a quit while it is open cannot lead to a second payment.
    EXPECT_EQ(Saved()["idGiftHadReceive"], nlohmann::json::array({1, 0, 2})) << "marked before it shows";

    // Again, or after a restart: nothing more.
    EXPECT_FALSE(manager->PayCompletedTiers(3, {}));
    Again();
    // This manager uses the shipped ladder again, and the refusal rests on the paid list alone,
    // read back from the store.
    EXPECT_FALSE(manager->PayCompletedTiers(3, {}));
    EXPECT_TRUE(windows->placements.empty());
    EXPECT_EQ(Coins(), coins + 30);

    // The scan stops at the first paid tier.
    Ladder({10, 20, 30, 40, 50});
    // Going down from tier 3, the payment grants 40 and 30, meets tier 1 in the list and stops.
    // Tier 0 is missing from the list but is never reached. Tier 4, worth 50, goes to the window.
    Record().idGiftHadReceive = {1};
    Record().idLevelCur = 5;
    int before = Coins();
    EXPECT_TRUE(manager->PayCompletedTiers(5, {}));
    EXPECT_EQ(Coins(), before + 30 + 40) << "tiers 3 and 2, not 0";
    EXPECT_EQ(windows->gifts.back().reward[0].value, 50);
}

TEST_F(ScrewQuest, ARenewalPaysTheTiersTheEndedQuestFinishedAndNeverPaid) {
    Level(10);
    Ladder({10, 20, 30});
    manager->UpdatePin(35);  // tiers 0 and 1 done; Home has not shown the bar since
    // With tier 1 marked and tier 0 not, the renewal still finds tier 0 below the paid one and
    // grants its 10 coins. PayCompletedTiers would have stopped at tier 1.
    Record().idGiftHadReceive = {1};
    int coins = Coins();
    Record().dateEnd = DataUserQuestPin::Format(clock.LocalNow() - 1h);
    manager->ResetEvent();
    manager->OpenEvent(1);
    EXPECT_EQ(Coins(), coins + 10) << "tier 0 only: tier 1 was paid";
    // The old quest's rewards go straight to the balance, since its tiers are about to be cleared
    // from the record.
    EXPECT_TRUE(windows->placements.empty()) << "no window";
    EXPECT_EQ(Record().idLevelCur, 0);
    EXPECT_TRUE(Record().idGiftHadReceive.empty());
    EXPECT_FALSE(manager->IsEndEvent());

    // A quest still running is not renewed and pays nothing.
    manager->UpdatePin(10);
    // Tier 0 of the new quest is finished and unpaid at this point, yet OpenEvent must neither pay
    // nor clear it while the period runs.
    manager->OpenEvent(1);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(Record().idLevelCur, 1);
}

// The second column is a running total, and each tier's target is the step from the row before:
// 10, 25 and 26 become 10, 15 and 1. Empty lines and spaces around fields are ignored. The third
// column may hold several rewards separated by spaces.
TEST_F(ScrewQuest, TheImporterTakesRunningTotalsAndRewardTokens) {
    DataQuestPinSO ladder;
    ladder.CreateData("a,10,1_0_100\n\n b ,25, 7_0_2 12_0_1 \nc,26,15.3_0_1\n");
    ASSERT_EQ(ladder.Count(), 3);
    EXPECT_EQ(ladder.DataQuestPins[0].targetPin, 10);
    EXPECT_EQ(ladder.DataQuestPins[1].targetPin, 15);
    ASSERT_EQ(ladder.DataQuestPins[0].reward.reward.size(), 1u);
    EXPECT_EQ(ladder.DataQuestPins[0].reward.reward[0].rewardType, BrennicRewardType::Coin);
    EXPECT_EQ(ladder.DataQuestPins[0].reward.reward[0].value, 100);
    const auto& second = ladder.DataQuestPins[1].reward.reward;
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].rewardType, BrennicRewardType::SpinTicket);
    EXPECT_EQ(second[0].value, 2);
    EXPECT_EQ(second[1].rewardType, BrennicRewardType::Ticket);
    EXPECT_EQ(second[1].value, 1);
    const DataQuestPin& skin = ladder.DataQuestPins[2];
    EXPECT_EQ(skin.targetPin, 1);
    // In "15.3_0_1" the part before the dot gives the reward type, and the 3 after it comes out as
    // idIcon 2. A skin also sets mustBuyCanReceive on its tier.
    EXPECT_EQ(skin.reward.reward[0].rewardType, BrennicRewardType::SkinScrew);
    EXPECT_EQ(skin.reward.reward[0].idIcon, 2);
    EXPECT_TRUE(skin.reward.mustBuyCanReceive);
    EXPECT_FALSE(ladder.DataQuestPins[0].reward.hasGiftRandom);
    // A row without its reward column, or a reward token with a letter where a number belongs,
    // throws and is not skipped.
    EXPECT_THROW(ladder.CreateData("a,10\n"), std::invalid_argument);
    EXPECT_THROW(ladder.CreateData("a,10,1_x_3\n"), std::invalid_argument);
}

// Guards the data file itself, so a bad edit to the ladder fails here. Every tier needs a positive
// target and at least one reward of positive value, and the last tier has to be the chest with
// more than one reward.
TEST_F(ScrewQuest, TheShippedLadderKeepsItsRules) {
    std::optional<DataQuestPinSO> shipped = DataQuestPinSO::Load(DataQuestPinSO::DefaultFile());
    ASSERT_TRUE(shipped);
    ASSERT_GE(shipped->Count(), 2);
    EXPECT_EQ(manager->dataQuestPinSO.Count(), shipped->Count()) << "the manager loads it";
    for (const DataQuestPin& tier : shipped->DataQuestPins) {
        EXPECT_GT(tier.targetPin, 0);
        EXPECT_FALSE(tier.reward.reward.empty());
        for (const BrennicRewardData& item : tier.reward.reward) {
            EXPECT_NE(item.rewardType, BrennicRewardType::AddHole);
            EXPECT_GT(item.value, 0);
        }
    }
    EXPECT_EQ(shipped->DataQuestPins.back().reward.giftHolder, GiftHolder::Chest) << "the last is the chest";
    EXPECT_GT(shipped->DataQuestPins.back().reward.reward.size(), 1u);

    // A ladder that breaks the rules is refused whole.
    TempFolder bad;
    // Each call overwrites the same file. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk before Load opens it.
    auto write = [&bad](const std::string& text) {
        std::filesystem::path file = bad.path / "ladder.json";
        std::ofstream(file) << text;
        return file;
    };
    EXPECT_FALSE(DataQuestPinSO::Load(
        write(R"({"DataQuestPins":[{"targetPin":0,"reward":{"rewards":[{"kind":"Coin","value":5,"icon":0}]}}]})")));
    EXPECT_FALSE(DataQuestPinSO::Load(write(R"({"DataQuestPins":[{"targetPin":5,"reward":{"rewards":[]}}]})")));
    EXPECT_FALSE(DataQuestPinSO::Load(
        write(R"({"DataQuestPins":[{"targetPin":5,"reward":{"rewards":[{"kind":"AddHole","value":1,"icon":0}]}}]})")));
    EXPECT_FALSE(DataQuestPinSO::Load(write(
        R"({"DataQuestPins":[{"targetPin":5,"reward":{"rewards":[{"kind":"SkinScrew","value":1,"icon":0}]}}]})")));
    // Text that is not valid JSON gives an empty optional and not an exception, the same answer as
    // for a ladder that breaks a rule.
    EXPECT_FALSE(DataQuestPinSO::Load(write("{")));
}

}  // namespace
}  // namespace cv::test

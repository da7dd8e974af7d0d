/*
 * Checks how the inventory, lives, offer and level modules load, change and save their JSON
 * records. DataPlayer::GetModule reads the stored text the first time a world asks for a module,
 * so a test has to store its record before that call, or use StartWorld or Restart to get a world
 * without modules. After a change, tests compare the exact text in the store as well as the
 * getters. The clock moves only through Advance, so moments can be compared for equality. Badge
 * listens to the notice sent after a save and asks for a module from inside it.
 */
#include <gtest/gtest.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/game_constant.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "engine/scene/node.h"
#include "save_fixture.h"

namespace cv {
namespace {

using namespace std::chrono_literals;
using test::SaveRun;

// Hears "System.UpdateNoti" the way the badges do: by reading the inventory at once.
struct Badge : Component {
    // Addresses are kept instead of values, so a test can tell whether the listener met the same
    // module as its caller.
    std::vector<const PlayerInventoryData*> seen;
    bool fail = false;
    void Heard() {
        if (fail) throw std::runtime_error("badge broke");
        seen.push_back(&DataPlayer::GetModule<PlayerInventoryData>());
    }
};

struct Saves : SaveRun {
    // Call this before the first GetModule to hear the notice for a fresh record, or after it to
    // count only later changes.
    Badge& ListenForNotices() {
        Badge& badge = world->Root().AddChild("badge").Add<Badge>();
        MessageSystem::StartListening(MessageKey::System::UpdateNoti, &badge, &Badge::Heard);
        return badge;
    }
    SaveTime Now() const { return clock.Now(); }
};

TEST_F(Saves, FirstRunSavesTheFreshInventoryAndAnnouncesItOnceTheModuleIsRegistered) {
    // The badge listens before the module exists. Were the notice sent before registration, the
    // GetModule call inside Heard would find nothing and build a second inventory.
    Badge& badge = ListenForNotices();
    PlayerInventoryData& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    EXPECT_EQ(
        Stored(KeyUtils::PlayerInventoryData),
        R"({"coin":0,"ticket":0,"spinTicket":0,"boosterDictionary":{"MoreTime":0,"Unscrew":0,"Undo":0,"Replay":0}})");
    // The listener that asks for the module meets the one module, not a second copy.
    ASSERT_EQ(badge.seen.size(), 1u);
    EXPECT_EQ(badge.seen[0], &inventory);
    EXPECT_EQ(&DataPlayer::GetModule<PlayerInventoryData>(), &inventory);

    inventory.AddCoin(40);
    EXPECT_EQ(badge.seen.size(), 2u);
    EXPECT_EQ(
        Stored(KeyUtils::PlayerInventoryData),
        R"({"coin":40,"ticket":0,"spinTicket":0,"boosterDictionary":{"MoreTime":0,"Unscrew":0,"Undo":0,"Replay":0}})");

    // A second run reads the record back and writes nothing.
    Restart();
    // Taken after the restart, which commits by itself, so the comparison below covers only what
    // loading the module causes.
    uint64_t commits = store->Commits();
    EXPECT_EQ(DataPlayer::GetModule<PlayerInventoryData>().GetCoin(), 40);
    store->EndFrame();
    EXPECT_EQ(store->Commits(), commits);
}

TEST_F(Saves, BoostersOnlyChangeForKindsTheRecordHoldsButEveryChangeSaves) {
    // The stored map holds two kinds in its own order. The text expected further down keeps that
    // order and gains no entries for the absent kinds.
    store->SetString(KeyUtils::PlayerInventoryData,
                     R"({"coin":5,"ticket":1,"spinTicket":2,"boosterDictionary":{"Undo":2,"MoreTime":0}})");
    PlayerInventoryData& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    Badge& badge = ListenForNotices();

    inventory.AddBooster(BoosterType::MoreHole, 3);
    inventory.AddBooster(BoosterType::Replay, 3);  // lacking in the stored map, so still lacking
    // Neither call changed a count, yet both saved and gave notice.
    EXPECT_EQ(badge.seen.size(), 2u);
    EXPECT_EQ(inventory.GetBoosterInInventory(BoosterType::MoreHole), 0);
    EXPECT_EQ(inventory.GetBoosterInInventory(BoosterType::Replay), 0);
    // Unlike the coin balance, a booster count stays at 0 when one more is taken.
    inventory.RemoveBooster(BoosterType::MoreTime);
    EXPECT_EQ(inventory.GetBoosterInInventory(BoosterType::MoreTime), 0);
    inventory.AddBooster(BoosterType::Undo, 1);
    EXPECT_TRUE(inventory.IsHaveBoosterInInventory(BoosterType::Undo));
    EXPECT_EQ(Stored(KeyUtils::PlayerInventoryData),
              R"({"coin":5,"ticket":1,"spinTicket":2,"boosterDictionary":{"Undo":3,"MoreTime":0}})");

    // Balances have no floor; sums stop at the 32-bit limit.
    inventory.ReduceCoin(7);
    // 5 - 7 = -2 is kept as it is. A balance below zero cannot pay even a price of 0, as the next
    // check shows.
    EXPECT_EQ(inventory.GetCoin(), -2);
    EXPECT_FALSE(inventory.IsEnoughCoin(0));
    // One ticket is already held, so the plain sum would pass the 32-bit limit by one.
    inventory.AddTicket(INT32_MAX);
    EXPECT_EQ(inventory.GetTicket(), INT32_MAX);
    EXPECT_EQ(inventory.GetCurrencyExpense(CurrencyExpense::SpinTicket), 2);
    // A value outside the enum reads as 0 instead of failing.
    EXPECT_EQ(inventory.GetCurrencyExpense(static_cast<CurrencyExpense>(9)), 0);

    // A listener's error is swallowed: the save stands.
    badge.fail = true;
    EXPECT_NO_THROW(inventory.AddSpinTicket(1));
    // The count of 2 went up to 3 although the listener threw, and the stored text agrees.
    EXPECT_EQ(inventory.GetSpinTicket(), 3);
    EXPECT_NE(Stored(KeyUtils::PlayerInventoryData).find(R"("spinTicket":3)"), std::string::npos);
}

TEST_F(Saves, MembersMissingOrNullReadAsZeroAndDateTimesAsLongPast) {
    // These records lack members, hold a null map, or are null altogether. All of them must be in
    // the store before the first GetModule call.
    store->SetString(KeyUtils::PlayerInventoryData, R"({"coin":9,"boosterDictionary":null})");
    store->SetString(KeyUtils::LiveData, R"({"liveCurrent":2})");
    store->SetString(KeyUtils::PlayerLevelData, "null");
    auto& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    EXPECT_EQ(inventory.GetCoin(), 9);
    // A null map stays empty; it is not filled with the four kinds a fresh record has.
    EXPECT_EQ(inventory.Record().boosterDictionary.size(), 0u);
    EXPECT_EQ(DataPlayer::GetModule<PlayerLiveData>().GetTimeRegenFullLive(), kLongAgo);
    // "null" gives the fresh record, saved at once.
    EXPECT_EQ(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent(), 1);
    EXPECT_EQ(Stored(KeyUtils::PlayerLevelData), R"({"levelCurrent":1,"levelPassProgress":0})");
}

TEST_F(Saves, DamagedRecordsStartFreshKeepTheirTextAsideAndTouchNothingElse) {
    // The why text is the part of the log message that names the cause.
    struct Case {
        std::string text;
        std::string why;
    };
    // The cases cover broken syntax, a wrong member type, a wrong top-level type, a number beyond
    // the 32-bit limit (5000000000 against 2147483647) and an unknown booster kind. One bad member
    // is enough to reject the whole record.
    for (const Case& c : {Case{"{coin:", "not JSON"},
                          Case{R"({"coin":"lots"})", "KeyUtils.PlayerInventoryData.coin is not a whole number"},
                          Case{"[1,2]", "not an object"}, Case{R"({"coin":5000000000})", "out of range"},
                          Case{R"({"boosterDictionary":{"Hammer":1}})", "Hammer"}}) {
        SCOPED_TRACE(c.text);
        store->SetString(KeyUtils::PlayerInventoryData, c.text);
        // A sound record next to the damaged one shows that the fresh start is limited to the key
        // that failed.
        store->SetString(KeyUtils::PlayerLevelData, R"({"levelCurrent":12,"levelPassProgress":30})");
        test::LogCapture log;
        // A new world has no modules yet, so the next GetModule has to read the text just stored.
        // The store itself stays open.
        StartWorld();
        EXPECT_EQ(DataPlayer::GetModule<PlayerInventoryData>().GetCoin(), 0);
        EXPECT_EQ(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent(), 12);
        EXPECT_NE(log.Text().find("KeyUtils.PlayerInventoryData holds a damaged record"), std::string::npos);
        EXPECT_NE(log.Text().find(c.why), std::string::npos);
        // The rejected text survives under its own key even though the main key now holds the
        // fresh record.
        EXPECT_EQ(Stored("KeyUtils.PlayerInventoryData.unreadable"), c.text);
        EXPECT_EQ(
            Stored(KeyUtils::PlayerInventoryData),
            R"({"coin":0,"ticket":0,"spinTicket":0,"boosterDictionary":{"MoreTime":0,"Unscrew":0,"Undo":0,"Replay":0}})");
    }
}

TEST_F(Saves, DateTimesAreLocalWithTheOffsetAndUpToSevenFractionalDigits) {
    DataPlayer::GetModule<PlayerLiveData>();
    EXPECT_EQ(Stored(KeyUtils::LiveData), R"({"liveCurrent":5,"timeRegenFullLive":"2026-03-02T10:00:00+07:00"})");

    // Written elsewhere, read back as the same moment and written in this device's zone.
    Restart();
    // 05:07:09 at +02:00 is 03:07:09 UTC, which is 10:07:09 at the fixture's +07:00. All seven
    // digits of the fraction must come through unchanged.
    store->SetString(KeyUtils::LiveData,
                     R"({"liveCurrent":3,"timeRegenFullLive":"2026-03-02T05:07:09.1234567+02:00"})");
    StartWorld();
    PlayerLiveData& again = DataPlayer::GetModule<PlayerLiveData>();
    // Adding 0 lives alters neither the count nor the moment, but it saves, and so forces the
    // record to be written again in the local zone.
    again.AddLive(false, 0);
    EXPECT_EQ(Stored(KeyUtils::LiveData),
              R"({"liveCurrent":3,"timeRegenFullLive":"2026-03-02T10:07:09.1234567+07:00"})");

    // Trailing zeros of the fraction are left out.
    Restart();
    store->SetString(KeyUtils::LiveData, R"({"liveCurrent":3,"timeRegenFullLive":"2026-03-02T05:07:09.50+02:00"})");
    StartWorld();
    DataPlayer::GetModule<PlayerLiveData>().AddLive(false, 0);
    EXPECT_EQ(Stored(KeyUtils::LiveData), R"({"liveCurrent":3,"timeRegenFullLive":"2026-03-02T10:07:09.5+07:00"})");
}

TEST_F(Saves, LivesRegenerateOnePeriodEach) {
    PlayerLiveData& lives = DataPlayer::GetModule<PlayerLiveData>();
    ASSERT_EQ(GameConstant::maxLive(), 5);
    // The fresh record was full at 10:00 and it is now 11:00. The first lost life must count from
    // now, because 10:00 plus one period would already be over.
    Advance(1h);  // the full moment is now in the past
    SaveTime now = Now();
    lives.ReduceLive();
    EXPECT_EQ(lives.GetLiveCurrent(), 4);
    EXPECT_EQ(lives.GetTimeRegenFullLive(), now + 30min);
    EXPECT_EQ(lives.GetTimeRegenNewLive(), now + 30min);
    lives.ReduceLive();
    EXPECT_EQ(lives.GetLiveCurrent(), 3);
    // Every life lost pushes the full moment back by one period of 30 minutes. The next life is
    // due one period earlier for each further life missing: 60 - 30 = 30.
    EXPECT_EQ(lives.GetTimeRegenFullLive(), now + 60min);
    EXPECT_EQ(lives.GetTimeRegenNewLive(), now + 30min);

    lives.ReduceLive();
    lives.ReduceLive();
    // The count is 1 here. The event belongs to the step from 1 to 0, not to low counts in
    // general.
    EXPECT_TRUE(events.empty());
    lives.ReduceLive();
    EXPECT_EQ(events, std::vector<std::string>{"Out_of_Lives"});
    std::string before = Stored(KeyUtils::LiveData);
    lives.ReduceLive();  // at 0: nothing changes, nothing is logged
    EXPECT_EQ(lives.GetLiveCurrent(), 0);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(Stored(KeyUtils::LiveData), before);

    // A gift below the cap leaves the next life where it was: the full moment comes in with the lives.
    lives.AddLive(false, 2);
    // Five lost lives put the full moment at 150 minutes. Two given back take off 60, which leaves
    // 90, and with three still missing the next is due at 90 - 60 = 30, as before.
    EXPECT_EQ(lives.GetTimeRegenFullLive(), now + 90min);
    EXPECT_EQ(lives.GetTimeRegenNewLive(), now + 30min);
    lives.AddLive(true, 1);
    EXPECT_EQ(lives.GetTimeRegenFullLive(), now + 60min);
    lives.AddLive(false, 5);
    EXPECT_EQ(lives.GetLiveCurrent(), 5);
    // 3 + 5 would be 8, so the count stops at 5 and the full moment becomes the present.
    EXPECT_EQ(lives.GetTimeRegenFullLive(), Now());
}

TEST_F(Saves, LivesAboveTheCapAreNotTakenByAGift) {
    // A stored count above the cap is accepted. The gift of 1 neither raises the 8 nor cuts it
    // down to 5, but the full moment moves from 09:00 to now.
    store->SetString(KeyUtils::LiveData, R"({"liveCurrent":8,"timeRegenFullLive":"2026-03-02T09:00:00+07:00"})");
    PlayerLiveData& lives = DataPlayer::GetModule<PlayerLiveData>();
    lives.AddLive(false, 1);
    EXPECT_EQ(lives.GetLiveCurrent(), 8);
    EXPECT_EQ(lives.GetTimeRegenFullLive(), Now());
    // Lives lost above the cap leave them full: the first life below it comes back one period later.
    lives.ReduceLive();
    lives.ReduceLive();
    lives.ReduceLive();
    EXPECT_EQ(lives.GetLiveCurrent(), 5);
    EXPECT_EQ(lives.GetTimeRegenFullLive(), Now());
    // From 5 to 4 is the first loss below the cap, so only this one starts a period.
    lives.ReduceLive();
    EXPECT_EQ(lives.GetTimeRegenNewLive(), Now() + 30min);
    lives.AddLive(false, 3);
    EXPECT_EQ(lives.GetLiveCurrent(), 5);
    // maxLive returns a reference, so the cap can be raised in place. The same gift of 3 now fits:
    // 5 + 3 = 8.
    GameConstant::maxLive() = 8;
    lives.AddLive(false, 3);
    EXPECT_EQ(lives.GetLiveCurrent(), 8);
}

TEST_F(Saves, TheLivesSettingFallsBackEntryByEntry) {
    // The stored text is a comma list: the first entry is the cap, the second the period in
    // minutes and the fourth the reward.
    struct Case {
        const char* stored;
        int32_t fresh, period, reward;
    };
    // Absent or empty text gives the whole default of 5, 30 and 15. Once there is text, an entry
    // that is missing or not a number reads as 0 and not as its default, so "5" leaves both period
    // and reward at 0. The space before 12 does no harm.
    for (const Case& c : {Case{nullptr, 5, 30, 15}, Case{"", 5, 30, 15}, Case{"7, 12,900,4", 7, 12, 4},
                          Case{"5", 5, 0, 0}, Case{"x,20", 0, 20, 0}}) {
        SCOPED_TRACE(c.stored ? c.stored : "<absent>");
        if (c.stored)
            store->SetString(PlayerLiveData::kSettingKey, c.stored);
        else
            store->DeleteKey(PlayerLiveData::kSettingKey);
        EXPECT_EQ(PlayerLiveData::MaxLife(), c.fresh);
        EXPECT_EQ(PlayerLiveData::TimeRen(), c.period);
        EXPECT_EQ(PlayerLiveData::TimeReward(), c.reward);
        // An index past the end of the list also reads as 0.
        EXPECT_EQ(PlayerLiveData::GetRemote(9), 0);
    }
    // A period of 0 makes every missing life due at once.
    store->SetString(PlayerLiveData::kSettingKey, "5");
    // With a period of 0 the missing lives add no time between the next life and the last, so both
    // getters return the same moment.
    store->SetString(KeyUtils::LiveData, R"({"liveCurrent":2,"timeRegenFullLive":"2026-03-02T09:00:00+07:00"})");
    EXPECT_EQ(DataPlayer::GetModule<PlayerLiveData>().GetTimeRegenNewLive(),
              DataPlayer::GetModule<PlayerLiveData>().GetTimeRegenFullLive());
}

TEST_F(Saves, UnlimitedLivesExtendWhileRunningAndTheOfferCoolsDown) {
    // The inventory is created before the badge listens. Otherwise the GetModule call inside
    // Badge::Heard would create it and its own notice would add to the count.
    DataPlayer::GetModule<PlayerInventoryData>();
    Badge& badge = ListenForNotices();
    PlayerLiveOfferData& offer = DataPlayer::GetModule<PlayerLiveOfferData>();
    EXPECT_EQ(badge.seen.size(), 1u);  // the fresh record, announced after registration
    EXPECT_EQ(Stored(KeyUtils::LiveOfferData),
              R"({"timeRemainingUsing":"2026-03-02T10:00:00+07:00","timeCountDown":"2026-03-02T10:00:00+07:00"})");
    // The end equals the present moment in a fresh record, and that already counts as over.
    EXPECT_FALSE(offer.GetIsUsing());
    EXPECT_TRUE(offer.GetCountDownCompleted());

    // Adds 10 minutes of unlimited lives without starting the countdown of the offer.
    offer.AddMoreTimeUnlimitLive(10);
    EXPECT_EQ(offer.GetTimeRemaining(), Now() + 10min);
    EXPECT_TRUE(offer.GetCountDownCompleted());
    offer.UsingLiveOffer();
    // The offer adds 15 minutes to the 10 still running, and only this route sets the six-hour
    // countdown.
    EXPECT_EQ(offer.GetTimeRemaining(), Now() + 25min);
    EXPECT_EQ(offer.GetTimeCountDown(), Now() + 6h);
    EXPECT_FALSE(offer.GetCountDownCompleted());
    Advance(25min);
    EXPECT_FALSE(offer.GetIsUsing());
    // The old period is over, so the 15 minutes count from now. The countdown is still running
    // here, and UsingLiveOffer does not refuse because of it.
    offer.UsingLiveOffer();
    EXPECT_EQ(offer.GetTimeRemaining(), Now() + 15min);
}

TEST_F(Saves, LevelPassProgressEmptiesOnlyWhenFull) {
    PlayerLevelData& level = DataPlayer::GetModule<PlayerLevelData>();
    level.AddLevelPassProgress(99);
    EXPECT_FALSE(level.IsFullLevelPassProgress());
    EXPECT_EQ(level.GetLevelPassProgress(), 99);
    // 99 + 21 = 120 goes past full. The progress then reads 0, so the surplus is dropped and not
    // carried into the next round.
    level.AddLevelPassProgress(21);
    EXPECT_TRUE(level.IsFullLevelPassProgress());
    EXPECT_EQ(level.GetLevelPassProgress(), 0);
    level.AddLevelCompleted();
    EXPECT_EQ(Stored(KeyUtils::PlayerLevelData), R"({"levelCurrent":2,"levelPassProgress":0})");
}

}  // namespace
}  // namespace cv

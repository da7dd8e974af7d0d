/*
 * Checks the season pass from the saved record up to the purchase. Won levels bring woods that
 * fill tiers one after another, completed tiers can be claimed on a free and a premium track, and
 * buying the pass opens the premium one. PassRun puts a manager with a small tier table into the
 * saved world of SaveRun; the table tests call the state and parsing functions directly. The
 * season and the record are checked when a manager starts, so those tests restart, move the clock
 * and then call Make again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/game_constant.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "events/framework/progress_event.h"
#include "quests/master_pass/massster_pass_data_user.h"
#include "quests/master_pass/master_pass_data.h"
#include "quests/master_pass/master_pass_manager.h"
#include "quests/master_pass/master_pass_place.h"
#include "rewards/reward_tables.h"
#include "services/store/purchase_links.h"
#include "shop/profile/frame_data.h"

namespace cv::test {
namespace {

RewardGiftData Coins(int value) {
    return RewardGiftData({{BrennicRewardType::Coin, value, 0}});
}

// A tier table of the given needs, each tier paying its index times 10 coins free and a ticket premium.
MasterPassData Table(const std::vector<int>& needs) {
    // A need is what the tier asks for by itself, not a running total. Tier 0 pays 10 coins, tier
    // 1 pays 20 and tier 2 pays 30, so a coin check shows which tier was paid.
    MasterPassData table;
    for (size_t i = 0; i < needs.size(); ++i)
        table.masterPassInforRewards.push_back(
            {needs[i], Coins(static_cast<int>(i) * 10 + 10), RewardGiftData({{BrennicRewardType::Ticket, 1, 0}})});
    return table;
}

// A run with the pass's manager in its main scene and the player on `level` (the pass opens at 15).
struct PassRun : SaveRun {
    MasterPassManager* manager = nullptr;

    // Must run again after each Restart, as manager then points into the old world. The level is
    // set before the manager starts, and the table after it, so that the test's tiers are the ones
    // in use. Data is valid from here on.
    void Make(int level, const std::vector<int>& needs) {
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(level);
        manager = &world->Root().AddChild("pass").Add<MasterPassManager>();
        manager->masterPassData = Table(needs);
    }
    MassterPassDataUser& Data() { return *manager->dataUser; }
    // The third value is the count that becomes woods; the first says whether the level was won.
    void Win(int plates) { manager->OnLevelResult(LevelResult{true, 0, plates, 0}); }
    int Coin() { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); }
};

TEST_F(PassRun, WoodsCountFromTheUnlockLevelAndFillTiersInTurnKeepingTheSurplus) {
    Make(14, {0, 10, 10, 5, 20});
    Win(9);
    EXPECT_EQ(Data().sumAllCard, 0) << "below level 15 no wood counts";
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(15);
    manager->OnLevelResult(LevelResult{false, 0, 9, 0});
    EXPECT_EQ(Data().sumAllCard, 0) << "a lost level brings no woods";

    // Tier 0 needs nothing: the first counted win completes it, then 24 of 10 + 10 more.
    Win(24);
    EXPECT_EQ(Data().levelCur, 3);
    EXPECT_EQ(Data().amountCard, 4);
    EXPECT_EQ(Data().sumAllCard, 24);
    EXPECT_EQ(MassterPassDataUser::FromText(Stored(MassterPassDataUser::kKey)).levelCur, 3) << "saved as it goes";

    // 4 + 16 = 20 pays the 5 of tier 3 and leaves 15 of 20 in the last tier. The next 5 completes
    // it, and levelCur becomes 5, the number of tiers, so it is no valid tier index any more.
    Win(16);
    EXPECT_EQ(Data().levelCur, 4);
    EXPECT_EQ(Data().amountCard, 15);
    Win(5);
    EXPECT_EQ(Data().levelCur, 5) << "every tier completed";
    EXPECT_EQ(Data().amountCard, 0);
    Win(50);
    EXPECT_EQ(Data().sumAllCard, 45) << "after the last tier nothing grows";
    EXPECT_EQ(Data().levelCur, 5);
}

TEST_F(PassRun, RewardsAreClaimableOncePerRowAndThePremiumOnesOnlyWithThePass) {
    Make(20, {0, 10, 10});
    // Tier 0 is free and tier 1 takes 10, which leaves 2 woods in tier 2 and makes tiers 0 and 1
    // claimable.
    Win(12);
    ASSERT_EQ(Data().levelCur, 2);
    int coins = Coin();
    struct Row {
        int tier;
        TypeMasterPass type;
        bool granted;
    };
    // Tier 2 is being filled: nothing there yet. Premium needs the pass.
    for (Row row : {Row{2, TypeMasterPass::Free, false}, Row{1, TypeMasterPass::MasterPass, false},
                    Row{1, TypeMasterPass::Free, true}, Row{1, TypeMasterPass::Free, false}})
        EXPECT_EQ(manager->ClaimGift(row.tier, row.type, true), row.granted) << "tier " << row.tier;
    EXPECT_EQ(Coin(), coins + 20);
    EXPECT_EQ(Data().idGiftFreeHadReceived, std::vector<int32_t>({1}));
    EXPECT_EQ(events.back(), "Battle_Pass_Free_1");
    // A claim's follow-up runs once the bundle is paid, and not for a claim that is refused.
    int paidBeforeAct = -1;
    auto act = [&] { paidBeforeAct = Coin(); };
    EXPECT_FALSE(manager->ClaimGift(1, TypeMasterPass::Free, true, act));
    EXPECT_EQ(paidBeforeAct, -1);
    EXPECT_TRUE(manager->ClaimGift(0, TypeMasterPass::Free, true, act));
    EXPECT_EQ(paidBeforeAct, coins + 30);

    manager->BuyDone();
    EXPECT_TRUE(Data().isActiveMassterPass());
    EXPECT_EQ(GameConstant::maxLive(), 8);
    EXPECT_TRUE(FrameData::IsUnlock(1));
    // Both tiers were completed before the pass was bought, so buying it opens their premium
    // rewards afterwards. Each pays one ticket, hence 2 at the end.
    EXPECT_TRUE(manager->ClaimGift(0, TypeMasterPass::MasterPass, false));
    EXPECT_TRUE(manager->ClaimGift(1, TypeMasterPass::MasterPass, false));
    EXPECT_EQ(events.back(), "Battle_Pass_Activate_1");
    EXPECT_EQ(Data().idGiftVipHadReceived, std::vector<int32_t>({0, 1}));
    EXPECT_EQ(DataPlayer::GetModule<PlayerInventoryData>().GetTicket(), 2);
}

TEST_F(PassRun, EveryCompletedPurchaseOfThePassGrantsItOnceWithNoWindowUp) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
    int packs = 0;
    // The shop's handler is set before the pass is placed, because placing adds the pass's own
    // handling around the one it finds. Set afterwards, it would replace that handling and the
    // purchase would not activate the pass.
    PurchaseLinks::Current().rewardIAPPack = [&packs](const StoreProduct&) { ++packs; };
    PlaceMasterPass(world->Root());
    manager = MasterPassManager::instance();
    ASSERT_NE(manager, nullptr);
    auto count = [this](std::string_view name) { return std::count(events.begin(), events.end(), name); };

    PurchaseLinks::Current().rewardIAPPack(StoreProduct{"tallowmere_starter", 1.99, "USD"});
    EXPECT_FALSE(Data().isActiveMassterPass());
    PurchaseLinks::Current().rewardIAPPack(StoreProduct{std::string(MasterPassManager::kProductId), 9.99, "USD"});
    EXPECT_TRUE(Data().isActiveMassterPass());
    EXPECT_EQ(count("Purchase_BattlePass"), 1);
    // The second event name ends in the player's level, which is 20 here.
    EXPECT_EQ(count("Purchase_BattlePass_20"), 1);
    EXPECT_EQ(packs, 2) << "the shop still hears every purchase";
}

TEST_F(PassRun, TheFirstStartAfterThirtyDaysBeginsANewSeasonAndABrokenRecordIsKeptAside) {
    Make(20, {0, 10});
    Win(15);
    manager->BuyDone();
    Restart();
    // One minute short of 30 days keeps the season. The two minutes added later make it 30 days
    // and one minute, and the next start clears woods, tier and the bought pass together.
    Advance(std::chrono::days(30) - std::chrono::minutes(1));
    Make(20, {0, 10});
    EXPECT_EQ(Data().sumAllCard, 15) << "the season still runs";
    EXPECT_TRUE(Data().isActiveMassterPass());

    Restart();
    Advance(std::chrono::minutes(2));
    Make(20, {0, 10});
    EXPECT_EQ(Data().sumAllCard, 0);
    EXPECT_EQ(Data().levelCur, 0);
    EXPECT_FALSE(Data().isActiveMassterPass());
    EXPECT_EQ(Data().dateStart, EventTime::Format(clock.LocalNow()));

    // A start that no longer reads restarts the clock only; a text that does not read starts afresh.
    Data().IncCard(7);
    // Only the start is spoiled and the rest of the record stays valid, so the 7 woods survive and
    // the season is counted from now. A wrong type for levelCur, as below, makes the whole record
    // unreadable instead.
    Data().dateStart = "someday";
    Data().Save();
    Restart();
    Make(20, {0, 10});
    EXPECT_EQ(Data().amountCard, 7);
    EXPECT_EQ(Data().dateStart, EventTime::Format(clock.LocalNow()));
    store->SetString(MassterPassDataUser::kKey, "{\"levelCur\": \"three\"}");
    Restart();
    Make(20, {0, 10});
    EXPECT_EQ(Data().levelCur, 0);
    EXPECT_EQ(Stored(std::string(MassterPassDataUser::kKey) + ".unreadable"), "{\"levelCur\": \"three\"}");
}

TEST_F(PassRun, TheRecordIsWrittenInItsFieldOrder) {
    Make(20, {0, 10});
    Data().ReciveGift(0, TypeMasterPass::Free);
    std::string start = Data().dateStart;
    // Compares the exact text, which fixes names, order and spacing of the saved form. The start
    // depends on the clock and is spliced in; the free claim of tier 0 shows up as the one entry
    // in its list.
    EXPECT_EQ(Stored(MassterPassDataUser::kKey),
              R"({"levelCur":0,"amountCard":0,"sumAllCard":0,"bonusBankCoin":0,"dateActive":"","dateStart":")" + start +
                  R"(","dateEnd":"","idGiftFreeHadReceived":[0],"idGiftVipHadReceived":[]})");
}

TEST(MasterPassTable, TierStatesAndProgressFollowTheSeasonsWoods) {
    MasterPassData table = Table({0, 10, 0, 20});
    MassterPassDataUser data;
    // Tiers 0 to 2 are complete and tier 3 holds 5 of its 20, which gives the fill of 0.25 below.
    data.levelCur = 3;
    data.amountCard = 5;
    data.sumAllCard = 15;
    data.idGiftFreeHadReceived = {0};

    TierState zero = TierStateOf(table, data, 0);
    EXPECT_TRUE(zero.freeClaimed);
    EXPECT_FALSE(zero.vipClaimable) << "no pass bought";
    EXPECT_EQ(zero.fillValue / zero.fillTarget, 1.f) << "a tier of no woods is full";
    TierState filling = TierStateOf(table, data, 3);
    EXPECT_TRUE(filling.unlocked);
    EXPECT_FALSE(filling.enough);
    EXPECT_EQ(filling.fillValue, 5.f);
    EXPECT_EQ(filling.fillTarget, 20.f);
    EXPECT_TRUE(TierStateOf(table, data, 2).freeClaimable);

    PassProgress progress = PassProgressOf(table, data);
    EXPECT_EQ(progress.number, 3);
    EXPECT_EQ(progress.real, 5);
    EXPECT_EQ(progress.target, 20);
    EXPECT_FLOAT_EQ(progress.fill, 0.25f);

    // Filling a tier of no woods shows "0/0" and a full bar rather than 0 / 0.
    data.levelCur = 2;
    data.amountCard = 0;
    progress = PassProgressOf(table, data);
    EXPECT_EQ(progress.target, 0);
    EXPECT_EQ(progress.fill, 1.f);

    // Past the last tier the number stays at 3 and the progress shows the full 20 of that tier,
    // although amountCard is 0. Reading the table at index 4 would go beyond its end.
    data.levelCur = 4;
    progress = PassProgressOf(table, data);
    EXPECT_TRUE(progress.completed);
    EXPECT_EQ(progress.number, 3);
    EXPECT_EQ(progress.real, 20);
    EXPECT_EQ(progress.fill, 1.f);
}

// The reader logs a code outside the sheet's kinds, which needs a running game.
using MasterPassSheet = SaveRun;

TEST_F(MasterPassSheet, TheSheetAndTheShippedTablesRead) {
    std::vector<std::string> faults;
    MasterPassData sheet = ParseMasterPassSheet(
        "0,0,1_0_100,1_0_300 12_0_1\r\n\n1,x,1_0_1,1_0_1\n2,10,4_0_1,9_0_30 7_0_2 2_0_1\n3,5,1_0_100,\n", faults);
    ASSERT_EQ(sheet.Count(), 2) << "the lines that do not read are skipped";
    EXPECT_EQ(faults,
              std::vector<std::string>({"line 3: woods \"x\" is not a number", "line 5: a bundle holds no reward"}));
    // A tier is found by its place among the kept lines and not by the number in its first column:
    // the line that starts with 2 becomes tier 1.
    EXPECT_EQ(sheet.Requirement(1), 10);
    EXPECT_EQ(sheet.masterPassInforRewards[0].masterPass.reward[1].rewardType, BrennicRewardType::Ticket);
    EXPECT_EQ(sheet.masterPassInforRewards[1].masterPass.TotalGift(), 3);
    // The code in the sheet is not the enum's number: 11 gives star here, while star is 13 in the
    // enum. Codes therefore have to pass through Gettype and must not be cast.
    EXPECT_EQ(MasterPassManager::Gettype(11), BrennicRewardType::star);
    EXPECT_EQ(MasterPassManager::Gettype(15), BrennicRewardType::SkinScrew);
    MasterPassData back = ParseMasterPassData(MasterPassVersionJson(sheet));
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.masterPassInforRewards[1].masterPass.reward[1].value, 2);
    EXPECT_EQ(back.masterPassInforRewards[1].masterPass.reward[1].rewardType, BrennicRewardType::SpinTicket);

    RewardTables shipped = RewardTables::Load(RewardTables::DefaultFolder());
    ASSERT_EQ(shipped.masterPassReward.size(), 2u);
    for (const auto& version : shipped.masterPassReward) {
        MasterPassData table = ParseMasterPassData(version);
        ASSERT_GE(table.Count(), 30);
        EXPECT_EQ(table.Requirement(0), 0) << "tier 0 waits from the first opening";
        for (const MasterPassInforReward& tier : table.masterPassInforRewards)
            for (const RewardGiftData* gift : {&tier.masterPassFree, &tier.masterPass}) {
                EXPECT_GE(gift->TotalGift(), 1);
                EXPECT_LE(gift->TotalGift(), 3) << "a cell has layouts for up to three rewards";
                for (const BrennicRewardData& reward : gift->reward) {
                    // Checks the enum's number after parsing. Kinds outside these ranges, such as
                    // star with its 13, must not turn up in a shipped pass.
                    int kind = static_cast<int>(reward.rewardType);
                    EXPECT_TRUE((kind >= 1 && kind <= 5) || (kind >= 7 && kind <= 9) || kind == 12) << kind;
                }
            }
    }
}

}  // namespace
}  // namespace cv::test

/*
 * Hands rewards to UtilityManager::Receive and checks two results: what the save modules then
 * hold, and which messages went out in which order. Listening components write each message into a
 * list together with the balances at that moment, so one comparison covers order and content. The
 * modules come from DataPlayer, and their text lands in the fixture's store, where the tests can
 * read it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/game_constant.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/util/utility_manager.h"
#include "engine/scene/node.h"
#include "save_fixture.h"

namespace cv {
namespace {

using namespace std::chrono_literals;
using B = BrennicRewardType;

// Hears every message a grant may send, and what the inventory held when each arrived.
struct GrantLog : Component {
    // An entry reads name@coin/ticket/spin. "coin@50/0/0" therefore shows that the 50 coins were
    // already in the inventory when the message came.
    std::vector<std::string> heard;
    void Coin() { Heard("coin"); }
    void Ticket() { Heard("ticket"); }
    void Spin() { Heard("spin"); }
    void Lives(bool unlimited) { Heard(unlimited ? "unlimited" : "lives"); }
    void Heard(const std::string& what) {
        auto& inventory = DataPlayer::GetModule<PlayerInventoryData>();
        heard.push_back(what + "@" + std::to_string(inventory.GetCoin()) + "/" + std::to_string(inventory.GetTicket()) +
                        "/" + std::to_string(inventory.GetSpinTicket()));
    }
    // The tests grant rewards without stepping the world first, so these subscriptions must be in
    // place by the time Add returns.
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Player::UpdateCoinTextNoAction, this, &GrantLog::Coin);
        MessageSystem::StartListening(MessageKey::Player::UpdateTicketTextNoAction, this, &GrantLog::Ticket);
        MessageSystem::StartListening(MessageKey::Player::UpdateSpinTicketTextNoAction, this, &GrantLog::Spin);
        MessageSystem::StartListening(MessageKey::UI::UpdateLiveGroup, this, &GrantLog::Lives);
    }
};

struct Grant : test::SaveRun {
    GrantLog* log = nullptr;
    // The SaveRun base is built first, so the world already exists here.
    Grant() { log = &world->Root().AddChild("log").Add<GrantLog>(); }
    PlayerInventoryData& Inventory() { return DataPlayer::GetModule<PlayerInventoryData>(); }
};

TEST_F(Grant, CurrenciesAreSavedBeforeTheirCounterHearsOfThem) {
    UtilityManager::Receive({B::Coin, 50});
    UtilityManager::Receive({B::Ticket, 4});
    UtilityManager::Receive({B::SpinTicket, 2});
    UtilityManager::Receive({B::Coin, -20});
    // Balances carry over from entry to entry. The negative grant takes the same path as a
    // positive one: 50 - 20 = 30, with the coin message sent again.
    EXPECT_EQ(log->heard, (std::vector<std::string>{"coin@50/0/0", "ticket@50/4/0", "spin@50/4/2", "coin@30/4/2"}));
    EXPECT_NE(Stored("KeyUtils.PlayerInventoryData").find("\"coin\":30"), std::string::npos);
}

TEST_F(Grant, BoostersCountOnlyWhereTheInventoryKeepsThem) {
    // Pairs each reward with the booster it raises; the names differ for AddTime, which feeds
    // MoreTime.
    const std::pair<B, BoosterType> table[] = {
        {B::Replay, BoosterType::Replay},
        {B::AddTime, BoosterType::MoreTime},
        {B::Unscrew, BoosterType::Unscrew},
        {B::Undo, BoosterType::Undo},
    };
    for (auto [kind, booster] : table) {
        int before = Inventory().GetBoosterInInventory(booster);
        UtilityManager::Receive({kind, 3});
        EXPECT_EQ(Inventory().GetBoosterInInventory(booster), before + 3) << static_cast<int>(kind);
    }
    // This is a copy of the record, so the later comparison is against the counts before the
    // AddHole grant and not against the live ones.
    InventoryData held = Inventory().Record();
    UtilityManager::Receive({B::AddHole, 5});
    EXPECT_FALSE(Inventory().IsHaveBoosterInInventory(BoosterType::MoreHole));
    for (auto [kind, booster] : table)
        EXPECT_EQ(Inventory().GetBoosterInInventory(booster), held.GetBoosterInInventory(booster));
    EXPECT_TRUE(log->heard.empty());  // boosters send nothing of their own
}

TEST_F(Grant, LivesStopAtTheCapAndUnlimitedLivesAddUp) {
    auto& lives = DataPlayer::GetModule<PlayerLiveData>();
    // Makes room for one life, so that a gift of 3 has to stop at the cap instead of adding all
    // three.
    lives.ReduceLive();
    ASSERT_EQ(lives.GetLiveCurrent(), GameConstant::maxLive() - 1);
    UtilityManager::Receive({B::Life, 3});
    EXPECT_EQ(lives.GetLiveCurrent(), GameConstant::maxLive());

    auto& offer = DataPlayer::GetModule<PlayerLiveOfferData>();
    ASSERT_FALSE(offer.GetIsUsing());
    SaveTime now = clock.Now();
    UtilityManager::Receive({B::UnlimitedLife, 30});
    EXPECT_EQ(offer.GetTimeRemaining(), now + 30min);
    Advance(10min);
    UtilityManager::Receive({B::UnlimitedLife, 30});
    // The second grant extends the end that is still ahead: 30 + 30 = 60 minutes from the start.
    // Counting from the current moment would give 10 + 30 = 40.
    EXPECT_EQ(offer.GetTimeRemaining(), now + 60min);
    // "lives" appears once although the count changed twice, so ReduceLive sends no
    // UpdateLiveGroup itself.
    EXPECT_EQ(log->heard, (std::vector<std::string>{"lives@0/0/0", "unlimited@0/0/0", "unlimited@0/0/0"}));
}

TEST_F(Grant, KindsPaidByTheirOwnFeaturesChangeNothing) {
    // Gives the record a balance that an unwanted write would disturb. The log stays empty after
    // this direct AddCoin, so the coin message comes from Receive and not from the inventory.
    Inventory().AddCoin(7);
    std::string before = Stored("KeyUtils.PlayerInventoryData");
    for (B kind : {B::None, B::DailyChallengeMedal, B::NoAds, B::star, B::Card, B::WinCrown, B::SkinScrew, B::SkinBoard,
                   B::SkinBackGround, B::SkinAvata, B::SkinFrame})
        UtilityManager::Receive({kind, 3, 1});
    EXPECT_EQ(Stored("KeyUtils.PlayerInventoryData"), before);
    EXPECT_TRUE(log->heard.empty());
}

// Hears the badges' refresh as well, in the order the messages come.
struct OrderLog : GrantLog {
    void Noti() { heard.push_back("noti"); }
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::System::UpdateNoti, this, &OrderLog::Noti);
        // Without this call the override would drop the coin, ticket, spin and lives
        // subscriptions.
        GrantLog::OnActivated();
    }
};

TEST_F(Grant, TheBadgesHearOfASavedChangeBeforeItsCounterDoes) {
    auto& order = world->Root().AddChild("order").Add<OrderLog>();
    // Leaves a life missing so the Life row has something to give back. The modules are also
    // requested up front, so that the saves of their fresh records are not announced in the middle
    // of a row.
    DataPlayer::GetModule<PlayerLiveData>().ReduceLive();
    Inventory();
    DataPlayer::GetModule<PlayerLiveOfferData>();
    world->Step(1.0 / 60);
    // The rows build on each other: the 5 coins of the first row still show in the entries of the
    // later ones, so reordering them changes the expected text.
    const std::pair<BrennicRewardData, std::vector<std::string>> table[] = {
        {{B::Coin, 5}, {"noti", "coin@5/0/0"}},
        {{B::Ticket, 2}, {"noti", "ticket@5/2/0"}},
        {{B::SpinTicket, 1}, {"noti", "spin@5/2/1"}},
        {{B::AddHole, 1}, {"noti"}},  // saved, though no count changes
        {{B::UnlimitedLife, 10}, {"noti", "unlimited@5/2/1"}},
        {{B::Life, 1}, {"lives@5/2/1"}},  // the lives module tells no badge
    };
    for (const auto& [reward, heard] : table) {
        // Drops what the set-up or the row before it left in the list.
        order.heard.clear();
        UtilityManager::Receive(reward);
        EXPECT_EQ(order.heard, heard) << static_cast<int>(reward.rewardType);
    }
}

}  // namespace
}  // namespace cv

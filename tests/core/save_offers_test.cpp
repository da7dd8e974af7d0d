/*
 * Checks the records behind skins, settings, the starter pack, flash and free sales and the screw
 * challenge. Each test changes a module through its methods, then compares getters with the exact
 * JSON in the store, so member names and their order are fixed here too. Skins also depend on
 * catalogue sizes set on the world, which must be given before the skins module is first
 * requested. Sales that run out are tested by moving the fixture's clock, and reports of
 * switched-off settings arrive in its events list.
 */
#include <gtest/gtest.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_flash_sale_data.h"
#include "core/save/player_free_sale_data.h"
#include "core/save/player_level_data.h"
#include "core/save/player_screw_challenge_data.h"
#include "core/save/player_setting_data.h"
#include "core/save/player_skins_data.h"
#include "core/save/player_starter_data.h"
#include "engine/scene/node.h"
#include "save_fixture.h"

namespace cv {
namespace {

using namespace std::chrono_literals;
using test::SaveRun;

// Counts the LoadSkinBG messages, to show which skin changes ask for a new background.
struct BackgroundLoader : Component {
    int loads = 0;
    void Load() { ++loads; }
};

struct Offers : SaveRun {
    // Registers a function that gives the number of skins per type, with ids counted from 0. The
    // lambda captures by value because it is called after this method has returned. It belongs to
    // the current world, so a restarted world needs it again.
    void Catalogues(int32_t background, int32_t screw, int32_t board) {
        PlayerSkinsData::SetCatalogues(*world, [=](SkinType type) {
            return type == SkinType::Background ? background : type == SkinType::Screw ? screw : board;
        });
    }
    SaveTime Now() const { return clock.Now(); }
};

TEST_F(Offers, FreshRecordsAreStoredInTheirExactForm) {
    Catalogues(2, 1, 1);
    DataPlayer::GetModule<PlayerSkinsData>();
    DataPlayer::GetModule<PlayerSettingData>();
    DataPlayer::GetModule<PlayerScrewChallengeData>();
    DataPlayer::GetModule<PlayerFreeSaleData>();
    DataPlayer::GetModule<PlayerStarterData>();
    DataPlayer::GetModule<PlayerFlashSaleData>();
    // Two backgrounds give ids 0 and 1. Id 0 is owned from the start in every type and the others
    // are not.
    EXPECT_EQ(
        Stored(KeyUtils::PlayerSkinData),
        R"({"idBackgroundSkinUsing":0,"idScrewSkinUsing":0,"idBoardSkinUsing":0,"skinsData":{"Background":{"skins":{"0":true,"1":false}},"Screw":{"skins":{"0":true}},"Board":{"skins":{"0":true}}}})");
    EXPECT_EQ(Stored(KeyUtils::SettingData), R"({"isMusic":true,"isSound":true,"isVibration":true,"themeId":0})");
    EXPECT_EQ(
        Stored(KeyUtils::ScrewChallengeData),
        R"({"indexCurrent":0,"goldScrewCurrentNumber":0,"previousGoldScrewNumber":0,"coinRewardLevel":15,"screwChallengeRewardData":{"0":false,"1":false,"2":false,"3":false,"4":false}})");
    EXPECT_EQ(Stored(KeyUtils::FreeSaleData),
              R"({"saleSlots":{"0":false,"1":false,"2":false,"3":false,"4":false,"5":false}})");
    // A fresh starter record ends 48 hours after the 10:00 start, while the flash sale below
    // begins at the present moment, which means none is running.
    EXPECT_EQ(Stored("PlayerStarterData"), R"({"timeCount":"2026-03-04T10:00:00+07:00"})");
    EXPECT_EQ(Stored(KeyUtils::PlayerFlashSaleData), R"({"timeCount":"2026-03-02T10:00:00+07:00"})");
}

TEST_F(Offers, SkinsTakeInNewCatalogueIdsAndKeepOnesACatalogueDropped) {
    // The stored text owns screw skins 0 and 2 and has no Board section at all.
    store->SetString(
        KeyUtils::PlayerSkinData,
        R"({"idBackgroundSkinUsing":1,"idScrewSkinUsing":0,"idBoardSkinUsing":0,"skinsData":{"Background":{"skins":{"0":true,"1":true}},"Screw":{"skins":{"0":true,"1":false,"2":true}}}})");
    // Backgrounds grow to ids 0 to 2, so 2 is added as not owned. The screw catalogue shrinks to
    // id 0, yet 1 and 2 keep their entries and their ownership. An empty board catalogue adds no
    // section.
    Catalogues(3, 1, 0);
    PlayerSkinsData& skins = DataPlayer::GetModule<PlayerSkinsData>();
    EXPECT_EQ(
        Stored(KeyUtils::PlayerSkinData),
        R"({"idBackgroundSkinUsing":1,"idScrewSkinUsing":0,"idBoardSkinUsing":0,"skinsData":{"Background":{"skins":{"0":true,"1":true,"2":false}},"Screw":{"skins":{"0":true,"1":false,"2":true}}}})");
    EXPECT_TRUE(skins.IsOwned(SkinType::Screw, 2));
    EXPECT_FALSE(skins.IsOwned(SkinType::Board, 0));
    EXPECT_FALSE(skins.IsOwned(static_cast<SkinType>(7), 0));
    EXPECT_EQ(skins.GetIDSkinIsUsing(static_cast<SkinType>(7)), 0);
    // The lookup above returns 0 for an unknown type, but that must not make skin 0 count as in
    // use.
    EXPECT_FALSE(skins.IsUsingSkin(static_cast<SkinType>(7), 0));
}

TEST_F(Offers, PuttingASkinInUseTellsTheBackgroundOnlyForBackgrounds) {
    Catalogues(4, 3, 2);
    PlayerSkinsData& skins = DataPlayer::GetModule<PlayerSkinsData>();
    BackgroundLoader& loader = world->Root().AddChild("bg").Add<BackgroundLoader>();
    MessageSystem::StartListening(MessageKey::Skin::LoadSkinBG, &loader, &BackgroundLoader::Load);

    // Despite its name, GetSkin both marks the skin as owned and puts it in use.
    skins.GetSkin(SkinType::Background, 3);
    EXPECT_EQ(loader.loads, 1);
    EXPECT_TRUE(skins.IsOwned(SkinType::Background, 3));
    EXPECT_TRUE(skins.IsUsingSkin(SkinType::Background, 3));
    EXPECT_EQ(skins.GetIDSkinIsUsing(SkinType::Screw), 0);
    EXPECT_EQ(skins.GetIDSkinIsUsing(SkinType::Board), 0);

    // The use id and the ownership map are separate: this call changes only the first, and AddSkin
    // below changes only the second.
    skins.UpdateIDSkinUsing(SkinType::Screw, 2);  // in use, not owned
    EXPECT_EQ(loader.loads, 1);
    EXPECT_TRUE(skins.IsUsingSkin(SkinType::Screw, 2));
    EXPECT_FALSE(skins.IsOwned(SkinType::Screw, 2));
    skins.AddSkin(SkinType::Board, 1);
    EXPECT_TRUE(skins.IsOwned(SkinType::Board, 1));
    EXPECT_EQ(skins.GetIDSkinIsUsing(SkinType::Board), 0);
    // The board catalogue holds ids 0 and 1. Ownership is set only for an existing entry, but the
    // use id is taken without looking at the catalogue, and it survives a restart.
    skins.GetSkin(SkinType::Board, 9);  // no entry: used, not owned
    EXPECT_EQ(skins.GetIDSkinIsUsing(SkinType::Board), 9);
    EXPECT_FALSE(skins.IsOwned(SkinType::Board, 9));

    Restart();
    Catalogues(4, 3, 2);
    EXPECT_EQ(DataPlayer::GetModule<PlayerSkinsData>().GetIDSkinIsUsing(SkinType::Board), 9);
    EXPECT_TRUE(DataPlayer::GetModule<PlayerSkinsData>().IsOwned(SkinType::Background, 3));
}

TEST_F(Offers, TheStarterPackFollowsItsSettingAndEndsWhenBought) {
    // The setting is a list of two numbers: the first level that gets the pack, and how many hours
    // it lasts.
    struct Case {
        const char* setting;
        int32_t from, hours;
    };
    // Absent, empty or unreadable text gives 18 and 48. With "12" alone, the level is taken and
    // the hours keep their default of 48.
    for (const Case& c :
         {Case{nullptr, 18, 48}, Case{"12,24", 12, 24}, Case{"", 18, 48}, Case{"soon", 18, 48}, Case{"12", 12, 48}}) {
        SCOPED_TRACE(c.setting ? c.setting : "<absent>");
        // Without this the record saved in the previous round would be loaded again.
        store->DeleteKey(PlayerStarterData::kKey);
        if (c.setting)
            store->SetString(PlayerStarterData::kSettingKey, c.setting);
        else
            store->DeleteKey(PlayerStarterData::kSettingKey);
        StartWorld();
        PlayerStarterData& starter = DataPlayer::GetModule<PlayerStarterData>();
        EXPECT_EQ(PlayerStarterData::GetTimeHr(), c.hours);
        // Moves the clock off the moment the record was made, so the renewed end can be told from
        // the first one.
        Advance(1h);
        starter.ReNewTime();
        EXPECT_EQ(starter.GetTimeCount(), Now() + std::chrono::hours{c.hours});
        // One level below the limit must fail and the limit itself must pass, so the comparison
        // includes the limit.
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(c.from - 1);
        EXPECT_FALSE(PlayerStarterData::IsAvailable());
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(c.from);
        EXPECT_TRUE(PlayerStarterData::IsAvailable());
    }
    // This is still the module of the last round, whose setting "12" gave it 48 hours from its
    // renewal.
    PlayerStarterData& starter = DataPlayer::GetModule<PlayerStarterData>();
    EXPECT_TRUE(starter.IsHaveCountDownPack());
    // The purchase flag hides the pack while its time is still running, and setting it back to 0
    // shows the pack again.
    store->SetInt(KeyUtils::PlayerBuyStarterPack, 1);
    EXPECT_FALSE(starter.IsHaveCountDownPack());
    store->SetInt(KeyUtils::PlayerBuyStarterPack, 0);
    // Exactly at the end the pack is already gone.
    Advance(48h);
    EXPECT_FALSE(starter.IsHaveCountDownPack());
}

TEST_F(Offers, FlashAndFreeSales) {
    PlayerFlashSaleData& flash = DataPlayer::GetModule<PlayerFlashSaleData>();
    EXPECT_FALSE(flash.IsHaveCountDownPack());
    // Starts a sale that lies ahead of the clock, and BuyPack ends it without any time passing.
    flash.SetTimeCountDownPack(90);
    EXPECT_TRUE(flash.IsHaveCountDownPack());
    flash.BuyPack();
    EXPECT_FALSE(flash.IsHaveCountDownPack());

    PlayerFreeSaleData& free = DataPlayer::GetModule<PlayerFreeSaleData>();
    free.Claim(2);
    free.Claim(6);  // no such slot: nothing changes, the record is saved all the same
    EXPECT_TRUE(free.IsClaim(2));
    // A slot outside 0 to 5 reads as not claimed, even after a claim was made for it.
    EXPECT_FALSE(free.IsClaim(6));
    EXPECT_EQ(Stored(KeyUtils::FreeSaleData),
              R"({"saleSlots":{"0":false,"1":false,"2":true,"3":false,"4":false,"5":false}})");
}

TEST_F(Offers, TheScrewChallengeStopsAtItsLastTarget) {
    PlayerScrewChallengeData& challenge = DataPlayer::GetModule<PlayerScrewChallengeData>();
    challenge.AddGoldScrew(12);
    // There is something to take over while the current count of 12 differs from the previous 0.
    // Once both are 12 the answer turns false.
    EXPECT_TRUE(challenge.IsCanUpdatePreviousGoldScrew());
    challenge.UpdatePreviousGoldScrewNumber();
    EXPECT_EQ(challenge.GetPreviousGoldScrewNumber(), 12);
    EXPECT_FALSE(challenge.IsCanUpdatePreviousGoldScrew());
    // Four rewards move the index from 0 to 4. The first clears the 12 screws, so the other three
    // run with a count of 0: ReceivedReward itself does not ask for any screws.
    for (int target = 0; target < 4; ++target) challenge.ReceivedReward();
    EXPECT_EQ(challenge.GetIndexCurrent(), 4);
    EXPECT_EQ(challenge.GetCurrentGoldScrew(), 0);
    EXPECT_EQ(challenge.GetPreviousGoldScrewNumber(), 0);
    // Index 4 is the last of the five targets, so moving on leaves it there and does not run past
    // the record's entries.
    challenge.UpdateIndex();
    EXPECT_EQ(challenge.GetIndexCurrent(), 4);

    challenge.AddGoldScrew(50);
    challenge.ReceivedReward();  // the last target: claimed, counts cleared, the index stays
    EXPECT_EQ(challenge.GetIndexCurrent(), 4);
    EXPECT_TRUE(challenge.GetIsReceivedReward(4));
    // The record has no entry 5, which reads as not received.
    EXPECT_FALSE(challenge.GetIsReceivedReward(5));
    EXPECT_EQ(challenge.GetCurrentGoldScrew(), 0);
    EXPECT_EQ(
        Stored(KeyUtils::ScrewChallengeData),
        R"({"indexCurrent":4,"goldScrewCurrentNumber":0,"previousGoldScrewNumber":0,"coinRewardLevel":15,"screwChallengeRewardData":{"0":true,"1":true,"2":true,"3":true,"4":true}})");
}

TEST_F(Offers, SwitchingASettingOffIsReportedOnce) {
    PlayerSettingData& settings = DataPlayer::GetModule<PlayerSettingData>();
    // Music is on in a fresh record, so switching it on changes nothing and reports nothing.
    settings.SetMusic(true);
    EXPECT_TRUE(events.empty());
    settings.SetMusic(false);
    settings.SetSound(false);
    settings.SetVibration(false);
    settings.SetThemeData(3);
    // The theme change adds no event; only the three switches turned off are reported.
    EXPECT_EQ(events, (std::vector<std::string>{"Setting_Music_Off", "Setting_Sound_Off", "Setting_Vibra_Off"}));
    EXPECT_EQ(Stored(KeyUtils::SettingData), R"({"isMusic":false,"isSound":false,"isVibration":false,"themeId":3})");
    // A record missing members reads them as off, not as the fresh on.
    store->SetString(KeyUtils::SettingData, R"({"isMusic":true})");
    // The text was changed behind the module's back, so a new world is needed to have it read.
    StartWorld();
    EXPECT_TRUE(DataPlayer::GetModule<PlayerSettingData>().GetIsMusic());
    EXPECT_FALSE(DataPlayer::GetModule<PlayerSettingData>().GetIsSound());
}

}  // namespace
}  // namespace cv

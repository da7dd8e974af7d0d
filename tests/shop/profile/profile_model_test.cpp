/*
 * Checks the profile's data without its windows: the record's text form, the catalogue of flags,
 * avatars and frames, the player made on a first start, and the unlock stores. ProfileRun starts a
 * world with a chosen locale and places a ProfileManager in it, and RestartIn repeats that to play
 * a new start of the game. Saved text survives such a restart while values held in memory do not,
 * and many tests rest on that difference. UserData, FrameData and AvataData are reached through
 * static calls, so they work only while a run is set up.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "../../core/save_fixture.h"
#include "../../platform/test_support.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "home/spin/spin_controller.h"
#include "shop/profile/frame_data.h"
#include "shop/profile/lb_user_info.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/user_data.h"

namespace cv::test {
namespace {

// A run with the shipped catalogue, every sprite it names in the store (by name only), and the device
// in the locale the test picks.
struct ProfileRun : SaveRun {
    // Replaced by each Begin, so a sprite pointer taken before a restart must not be used after
    // it.
    std::unique_ptr<AssetStore> assets;
    ProfileManager* profile = nullptr;

    ProfileRun() { Begin("en_GB.UTF-8"); }

    void Begin(const std::string& locale) {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        // The locale has to be set before the manager is placed, since a new player's country
        // comes from it.
        Device::Of(*world).locale = locale;
        assets = std::make_unique<AssetStore>("");
        assets->Attach(*world);
        // The sprites go in before the manager is placed, because the tests compare the pointers
        // it hands out with those that Sprite finds.
        for (const std::string& name : CatalogueSprites()) {
            SpriteFrame frame;
            frame.name = name;
            frame.size = {100, 100};
            assets->AddSprite(frame);
        }
        profile = &ProfileManager::Place(world->Root());
        world->Step(1.0 / 60);
    }
    // Restart gives the next run and Begin fills it again, so the profile pointer is fresh too.
    // Use the member after this call, not a copy taken earlier.
    void RestartIn(const std::string& locale) {
        Restart();
        Begin(locale);
    }
    const SpriteFrame* Sprite(const std::string& name) const { return assets->TrySprite(name); }

    // Reads the shipped files directly and not through ProfileManager, which needs the sprites
    // before it is placed. A missing or broken file throws from parse and fails the test's setup.
    static std::vector<std::string> CatalogueSprites() {
        std::ifstream in(ProfileManager::DefaultCatalogue());
        auto catalogue = nlohmann::json::parse(in);
        std::ifstream countriesIn(ProfileManager::DefaultCatalogue().parent_path() / "countries.json");
        auto countries = nlohmann::json::parse(countriesIn);
        std::vector<std::string> names;
        for (const auto& country : countries["countries"]) names.push_back(country["flag"]);
        // Avatars and frames are objects with a "sprite" member, while the medals and cups below
        // are plain names, hence the two loops.
        for (const char* list : {"avatars", "frames"})
            for (const auto& item : catalogue[list]) names.push_back(item["sprite"]);
        for (const char* list : {"medals", "giftsGoldenCups"})
            for (const auto& name : catalogue[list]) names.push_back(name);
        return names;
    }
};

TEST(UserInfoRecord, StoredFormKeepsItsOrderAndDefaults) {
    LB_UserInfo info("USER_0042_x", "Ann", "FRANCE", 12, "");
    info.frame = 3;
    info.extra.ava = 5;
    // Compared as exact text, so a changed order of members or a renamed one fails here.
    EXPECT_EQ(WriteUserInfo(info),
              R"({"id":"USER_0042_x","name":"Ann","country":"FRANCE","score":12,"frame":3,"extra":{"ava":5}})");
    LB_UserInfo back = ReadUserInfo(WriteUserInfo(info));
    EXPECT_EQ(back.name, "Ann");
    EXPECT_EQ(back.extra.ava, 5);
    // A member the text lacks keeps its default; a row's empty extra is avatar 0 and its frame 0.
    LB_UserInfo partial = ReadUserInfo(R"({"name":"Bo"})");
    EXPECT_EQ(partial.name, "Bo");
    EXPECT_EQ(partial.score, 0);
    EXPECT_EQ(partial.extra.ava, 0);
    // The constructor takes the extra part as JSON text and parses it, whereas WriteExtra turns
    // the struct back into text.
    EXPECT_EQ(LB_UserInfo("a", "b", "C", 3, R"({"ava":7})").extra.ava, 7);
    EXPECT_EQ(WriteExtra(EXTRA_INFO{.ava = 4}), R"({"ava":4})");
    // Covers an array in place of an object, text where a number belongs, a number where an object
    // belongs, and a number too large for 32 bits. All must surface as UserInfoFormatError, so
    // callers have one type to catch.
    for (const char* bad : {"", "[1]", R"({"score":"ten"})", R"({"extra":3})", R"({"frame":99999999999})"})
        EXPECT_THROW(ReadUserInfo(bad), UserInfoFormatError) << bad;
}

TEST_F(ProfileRun, ShippedCatalogueHasWhatTheGameNeeds) {
    EXPECT_GE(profile->TotalAva(), 16);
    EXPECT_EQ(profile->TotalFrame(), 6);
    // Two flags are the least that works, because lookups out of range fall back to index 1.
    EXPECT_GE(profile->TotalFlag(), 2);
    EXPECT_LE(profile->TotalFlag(), 256);
    EXPECT_EQ(profile->avaInfos.size(), size_t(profile->TotalAva()));
    EXPECT_EQ(profile->frameInfos.size(), size_t(profile->TotalFrame()));
    EXPECT_EQ(profile->GetUnlockInfo(1, 0).type, UnlockType::Free);
    EXPECT_EQ(profile->GetUnlockInfo(2, 1).type, UnlockType::Special);
    // Equal pointers collapse in the set, so it ends up as large as the list only if no flag is
    // used twice.
    std::set<const SpriteFrame*> flags;
    for (const auto& [flag, name] : profile->libs) {
        EXPECT_NE(flag, nullptr) << name;
        // Names have to be stored upper-cased, because GetFlagIndex compares them as they are.
        EXPECT_EQ(name, ProfileManager::Upper(name));
        EXPECT_EQ(name.find_first_of(".$#[]/"), std::string::npos) << name << " cannot be a leaderboard key";
        flags.insert(flag);
    }
    EXPECT_EQ(flags.size(), profile->libs.size()) << "two countries share a flag";
    // The lookup gives -1 for an unknown name, so this proves that the default country is itself
    // in the list.
    EXPECT_GE(profile->GetIndexOfCountry(profile->defaultCountry), 0);
}

TEST_F(ProfileRun, ADamagedCatalogueNamesItsFileAndKeepsTheListsItHad) {
    TempFolder folder;
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; };
    // The sound remainder of a catalogue, shared by the cases below, so that each of them fails
    // for a single reason.
    const std::string items = R"("avatars":[{"sprite":"a","unlock":{"type":"Free"}}],)"
                              R"("frames":[{"sprite":"f","unlock":{"type":"Free"}}],)"
                              R"("medals":["m","m","m"],"giftsGoldenCups":["g","g","g","g"])";
    write("countries.json", R"({"countries":[{"code":"FR","name":"France","flag":"flags/fr"},)"
                            R"({"code":"DE","name":"Germany","flag":"flags/de"}]})");
    write("two.json", R"({"countries":[{"code":"FR","name":"France","flag":"flags/fr"}]})");
    // The count from the shipped catalogue, loaded by the fixture; each refused load has to leave
    // it as it was.
    const size_t flags = profile->countryNames.size();
    // In turn: text that is not JSON, the item lists absent, a countries file that does not exist,
    // too few countries, an unknown unlock type, and a Coin unlock with nothing but its type. The
    // last two cut the sound avatars out of items and put their own in.
    for (
        const std::string& catalogue :
        {std::string("{not json"), std::string(R"({"defaultCountry":"France","countries":"countries.json"})"),
         R"({"defaultCountry":"France","countries":"missing.json",)" + items + "}",
         R"({"defaultCountry":"France","countries":"two.json",)" + items + "}",
         R"({"defaultCountry":"France","countries":"countries.json","avatars":[{"sprite":"a","unlock":{"type":"Gold"}}],)" +
             items.substr(items.find("\"frames\"")) + "}",
         R"({"defaultCountry":"France","countries":"countries.json","avatars":[{"sprite":"a","unlock":{"type":"Coin"}}],)" +
             items.substr(items.find("\"frames\"")) + "}"}) {
        write("catalogue.json", catalogue);
        try {
            // Must throw a std::runtime_error. The JSON library's own exceptions do not derive
            // from it, so one let through unwrapped would pass the catch below and fail the test.
            profile->LoadCatalogue(folder / "catalogue.json");
            ADD_FAILURE() << "read: " << catalogue;
        } catch (const std::runtime_error& e) {
            // The message names the file at fault.
            EXPECT_NE(std::string(e.what()).find(".json"), std::string::npos) << e.what();
        }
        EXPECT_EQ(profile->countryNames.size(), flags) << catalogue;
    }
    // The same lists, sound, are read.
    write("catalogue.json", R"({"defaultCountry":"France","countries":"countries.json",)" + items + "}");
    profile->LoadCatalogue(folder / "catalogue.json");
    // The load replaces the shipped list instead of adding to it, and the names come out
    // upper-cased.
    EXPECT_EQ(profile->countryNames, (std::vector<std::string>{"FRANCE", "GERMANY"}));
}

TEST_F(ProfileRun, LookupsFallBackAsPromised) {
    const int last = profile->TotalFlag() - 1;
    // Countries and flags fall back to index 1, not 0, for an index on either side of the range.
    // The last valid index still gives its own entry.
    EXPECT_EQ(profile->GetCountry(-1), profile->countryNames[1]);
    EXPECT_EQ(profile->GetCountry(last + 1), profile->countryNames[1]);
    EXPECT_EQ(profile->GetCountry(last), profile->countryNames[size_t(last)]);
    EXPECT_EQ(profile->GetFlagWithIndex(-3), profile->libs[1].first);
    EXPECT_EQ(profile->GetFlagWithIndex(last + 1), profile->libs[1].first);
    // Avatars and frames fall back to index 0 instead. With six frames the valid indexes are 0 to
    // 5, so 6 already gives frame_0.
    EXPECT_EQ(profile->GetAvaAt(-1), Sprite("profile/ava_0"));
    EXPECT_EQ(profile->GetAvaAt(profile->TotalAva()), Sprite("profile/ava_0"));
    EXPECT_EQ(profile->GetAvaAt(3), Sprite("profile/ava_3"));
    EXPECT_EQ(profile->GetFrame(6), Sprite("profile/frame_0"));
    EXPECT_EQ(profile->GetFrame(5), Sprite("profile/frame_5"));
    // A cup index past the end gives gift_3, not the first gift.
    EXPECT_EQ(profile->GetGoldcupGiftSpr(7), Sprite("profile/gift_3"));
    EXPECT_EQ(profile->GetGoldcupGiftSpr(1), Sprite("profile/gift_1"));
    EXPECT_EQ(profile->GetMedals(2), Sprite("profile/medal_2"));
    // Unlock details have no fallback: a wrong index throws, so callers must check the range
    // first.
    EXPECT_THROW(profile->GetUnlockInfo(1, profile->TotalAva()), std::out_of_range);
    EXPECT_THROW(profile->GetUnlockInfo(2, -1), std::out_of_range);
    // Names are compared upper-cased, and any script upper-cases.
    EXPECT_EQ(profile->GetFlag("france"), Sprite("flags/fr"));
    // An unknown country gives null, so a caller has to be ready for no flag at all.
    EXPECT_EQ(profile->GetFlag("Atlantis"), nullptr);
    EXPECT_EQ(profile->GetIndexOfCountry("Nowhere"), -1);
    EXPECT_EQ(profile->GetFlagIndex("france"), -1);  // not upper-cased, as the lookup is written
    EXPECT_GE(profile->GetFlagIndex("FRANCE"), 0);
    // The letter ô takes two bytes in UTF-8, C3 B4, and becomes C3 94. Upper-casing byte by byte
    // in the ASCII range would leave it unchanged.
    EXPECT_EQ(ProfileManager::Upper("côte d'ivoire"), "CÔTE D'IVOIRE");
}

TEST_F(ProfileRun, TheRegionComesFromTheLocale) {
    // The region is what follows "_" or "-", up to a "." or "@". A locale without one, such as
    // "C", gives an empty text.
    EXPECT_EQ(ProfileManager::RegionOf("de_DE.UTF-8@euro"), "DE");
    EXPECT_EQ(ProfileManager::RegionOf("pt-BR"), "BR");
    EXPECT_EQ(ProfileManager::RegionOf("C"), "");
    EXPECT_EQ(UserData::COUNTRY(), "UNITED KINGDOM");
    struct Case {
        const char* locale;
        const char* country;
    };
    // Nothing is saved between these starts, so each makes a new player from its own locale. A
    // region that matches no listed country gets the United States.
    for (Case c : {Case{"fr_FR", "FRANCE"}, Case{"xx_ZZ", "UNITED STATES"}, Case{"", "UNITED STATES"},
                   Case{"en_BV", "UNITED STATES"}}) {
        RestartIn(c.locale);
        EXPECT_EQ(UserData::COUNTRY(), c.country) << c.locale;
    }
}

TEST_F(ProfileRun, ANewPlayerIsMadeFromTheClockAndKeptFromTheFirstChange) {
    // 17:08:35 on the 20th of December: the hour is written on the 12-hour clock.
    clock.Set(Zone("+07:00").ToInstant(LocalTime{date::local_days{date::year{2026} / 12 / 20}} +
                                       std::chrono::hours{17} + std::chrono::minutes{8} + std::chrono::seconds{35}));
    RestartIn("en_GB");
    const std::string id = UserData::ID();
    std::smatch parts;
    // The id is made of four digits, then day, month and year, then the time, so 17:08:35 ends in
    // 05_08_35. The digits are captured because the default name repeats them: USER_0042_... is
    // called "USER 0042".
    ASSERT_TRUE(std::regex_match(id, parts, std::regex(R"(USER_(\d{4})_20_12_2026_05_08_35)"))) << id;
    EXPECT_EQ(UserData::NAME(), "USER " + parts[1].str());
    // Making a player writes nothing by itself; only a change does.
    EXPECT_FALSE(UserData::HasData());

    // Nothing stored yet: the next start is another player.
    Advance(std::chrono::seconds{1});
    RestartIn("en_GB");
    EXPECT_NE(UserData::ID(), id);
    EXPECT_FALSE(UserData::HasData());

    // The first change fixes the id for good.
    UserData::UpdateUserInfo("frame", 2);
    const std::string kept = UserData::ID();
    Advance(std::chrono::seconds{5});
    RestartIn("fr_FR");
    EXPECT_EQ(UserData::ID(), kept);
    EXPECT_EQ(UserData::Info().frame, 2);
    // Started in a French locale, the player still has the saved country: the locale counts only
    // when a player is made.
    EXPECT_EQ(UserData::COUNTRY(), "UNITED KINGDOM");
}

TEST_F(ProfileRun, UpdatingTheRecordByMemberName) {
    UserData::UpdateUserInfo("name", std::string("Mia "));
    // The saved text after one valid change, used as the yardstick for the updates that follow.
    const std::string stored = Stored(UserData::fileName);
    // The id is never changed, and nothing is written for it.
    UserData::UpdateUserInfo("id", std::string("HACKED"));
    EXPECT_NE(UserData::ID(), "HACKED");
    EXPECT_EQ(Stored(UserData::fileName), stored);
    // A wrong type or an unknown member changes nothing, and the record is written all the same.
    store->DeleteKey(UserData::fileName);
    UserData::UpdateUserInfo("score", std::string("twelve"));
    EXPECT_EQ(Stored(UserData::fileName), stored);
    store->DeleteKey(UserData::fileName);
    UserData::UpdateUserInfo("coins", 5);
    EXPECT_EQ(Stored(UserData::fileName), stored);
    UserData::UpdateUserInfo("extra", EXTRA_INFO{.ava = 9});
    UserData::UpdateUserInfo("score", -4);
    EXPECT_EQ(UserData::EXTRA(), R"({"ava":9})");
    EXPECT_EQ(UserData::NAME(), "Mia ");  // kept as typed
    // The record keeps the negative score as given, while SCORE() never reports less than zero.
    EXPECT_EQ(UserData::Info().score, -4);
    EXPECT_EQ(UserData::SCORE(), 0);
    UserData::ClearScore();
    EXPECT_EQ(UserData::Info().score, 0);
    // Clears both the player in memory and the saved text, so neither can bring the old one back.
    UserData::ClearUser();
    EXPECT_FALSE(UserData::LoadedData());
    EXPECT_FALSE(store->HasKey(UserData::fileName));
}

TEST_F(ProfileRun, ADamagedRecordIsKeptAsideAndANewPlayerStarts) {
    store->SetString(UserData::fileName, "{not json");
    RestartIn("en_GB");
    // A new player is loaded in place of the damaged one but not yet saved, which is why HasData
    // stays false below.
    EXPECT_TRUE(UserData::LoadedData());
    EXPECT_EQ(UserData::COUNTRY(), "UNITED KINGDOM");
    EXPECT_EQ(Stored(std::string(UserData::fileName) + ".unreadable"), "{not json");
    EXPECT_FALSE(UserData::HasData());
}

TEST_F(ProfileRun, UnlockStoresOfFramesAndAvatars) {
    // Frame 0 counts as unlocked without being recorded.
    EXPECT_TRUE(FrameData::IsUnlock(0));
    EXPECT_FALSE(FrameData::IsUnlock(2));
    FrameData::addFrame(2);
    FrameData::addFrame(2);
    EXPECT_TRUE(FrameData::IsUnlock(2));
    // Adding the same frame twice stores it twice. Lookups do not mind, but the length of the list
    // is not the number of frames owned.
    EXPECT_EQ(Stored(FrameData::kKey), R"({"idFrames":[2,2]})");
    // Each avatar has a key of its own, its index appended to "UserAva". A stored 2 does not count
    // as unlocked, so a value other than zero is not enough.
    store->SetInt("UserAva3", 2);
    EXPECT_FALSE(AvataData::IsUnLock(3));
    AvataData::SetUnlock(3);
    EXPECT_TRUE(AvataData::IsUnLock(3));
    EXPECT_FALSE(AvataData::IsUnLock(0));  // avatar 0 is free, never recorded

    // The record is read once a run; a damaged one is an empty list.
    store->SetString(FrameData::kKey, R"({"idFrames":"all"})");
    // The restart is needed for the edited text to be read at all, as the list in memory is used
    // until then.
    RestartIn("en_GB");
    EXPECT_FALSE(FrameData::IsUnlock(2));
    EXPECT_TRUE(FrameData::IsUnlock(0));
    // The next unlock writes over it, so the damaged text is kept aside first.
    FrameData::addFrame(3);
    EXPECT_EQ(Stored(std::string(FrameData::kKey) + ".unreadable"), R"({"idFrames":"all"})");
    EXPECT_EQ(Stored(FrameData::kKey), R"({"idFrames":[3]})");
    // A single wrong entry costs only itself: "x" is passed over, and 4 and 1 on either side of it
    // remain.
    store->SetString(FrameData::kKey, R"({"idFrames":[4,"x",1]})");
    RestartIn("en_GB");
    EXPECT_TRUE(FrameData::IsUnlock(4));
    EXPECT_TRUE(FrameData::IsUnlock(1));
}

TEST_F(ProfileRun, AWonLevelSetsTheScoreAndCountsTowardsASpinTicket) {
    SpinController& spin = world->Root().AddChild("SpinController").Add<SpinController>();
    // The controller gets a frame to start up before its counter is read.
    world->Step(1.0 / 60);
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(14);
    // Compared with its own earlier value, so the test does not depend on where the counter
    // starts.
    const int stack = spin.StackLevel();
    // One call does both jobs: it sets the score to the current level, here 14, and adds one to
    // the spin counter. The score change also saves the new player, which HasData confirms.
    profile->UpdateFinishLevel();
    EXPECT_EQ(UserData::Info().score, 14);
    EXPECT_EQ(spin.StackLevel(), stack + 1);
    EXPECT_TRUE(UserData::HasData());
}

}  // namespace
}  // namespace cv::test

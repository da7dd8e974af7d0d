/*
 * Runs the static PrefInfo and NativePrefsReader calls against the store that SaveRun opens on a
 * temporary folder, and checks the getter as well as the raw key beneath it. Values put straight
 * into the store stand for what an earlier run left, so the key spelling and the order of the
 * indexes in a key are part of what is pinned. Change signals are counted by a component in the
 * fixture's world. The fixture is built anew for each test, so no test depends on the keys of
 * another.
 */
#include <gtest/gtest.h>

#include "core/prefs/native_prefs_reader.h"
#include "core/prefs/pref_info.h"
#include "engine/scene/node.h"
#include "save_fixture.h"

namespace cv {
namespace {

using test::SaveRun;

struct Counter : Component {
    int heard = 0;
    void Heard() { ++heard; }
};

using Prefs = SaveRun;

TEST_F(Prefs, FlagsAndCountersReadTheirOwnDefaults) {
    EXPECT_TRUE(PrefInfo::IsUsingAd());
    PrefInfo::SetAd(false);
    EXPECT_FALSE(PrefInfo::IsUsingAd());
    // The fallback of 7 tells a stored 0 from an absent key, which would read as 7.
    EXPECT_EQ(store->GetInt("AdEnabled", 7), 0);

    EXPECT_TRUE(PrefInfo::IsUnlocked(0, 0));
    EXPECT_FALSE(PrefInfo::IsUnlocked(3, 1));
    // The key holds the arguments in reverse order: IsUnlocked(3, 1) reads Lock_1_3. A stored 2
    // counts as unlocked too, so the check is not for exactly 1.
    store->SetInt("Lock_1_3", 2);
    EXPECT_TRUE(PrefInfo::IsUnlocked(3, 1));
    PrefInfo::SetUnlocked(4, 1, 2);
    EXPECT_EQ(store->GetInt("Lock_2_4", 0), 1);

    // ViewAd returns the count after adding one, and keeps it under the given name followed by
    // "AD".
    EXPECT_EQ(PrefInfo::ViewAd("Banner"), 1);
    EXPECT_EQ(PrefInfo::ViewAd("Banner"), 2);
    EXPECT_EQ(PrefInfo::GetViewedAd("Banner"), 2);
    EXPECT_EQ(store->GetInt("BannerAD", 0), 2);
    PrefInfo::SetIsClaimedDailyGift(3, true);
    EXPECT_TRUE(PrefInfo::IsClaimedDailyGift(3));
    EXPECT_EQ(store->GetInt("DailyGiftClaimed3", 0), 1);
    EXPECT_EQ(PrefInfo::GetStreakDailyGift(), 1);
    EXPECT_FLOAT_EQ(PrefInfo::GetIQ(), 85.f);
    PrefInfo::SetLevelHinted(12, 2);
    EXPECT_TRUE(PrefInfo::IsLevelHinted(12, 2));
    EXPECT_EQ(store->GetInt("Hint_12_2", 0), 1);
    PrefInfo::IncreasePlayTime(30, 4);
    PrefInfo::IncreasePlayTime(15, 4);
    EXPECT_EQ(PrefInfo::GetPlayTime(4), 45);
    // A key that holds another type reads as the default.
    store->SetString("OPEN_COUNT", "many");
    EXPECT_EQ(PrefInfo::GetOpenCount(), 0);
}

TEST_F(Prefs, HintsNeverGoBelowZeroAndOnlyARealChangeIsAnnounced) {
    Counter& counter = world->Root().AddChild("hud").Add<Counter>();
    PrefInfo::Notify().onHintChanged.Connect(&counter, &Counter::Heard);
    // 5 - 6 would be -1, so the whole change is refused instead of being cut to 0. Nothing is
    // written, which is why the key stays absent and 5 is still the default.
    PrefInfo::AddHint(-6);
    EXPECT_EQ(PrefInfo::GetHint(), 5);
    EXPECT_FALSE(store->HasKey("Hint"));
    EXPECT_EQ(counter.heard, 0);
    // 5 - 5 lands exactly on 0, which is allowed and announced.
    PrefInfo::AddHint(-5);
    EXPECT_EQ(PrefInfo::GetHint(), 0);
    EXPECT_EQ(counter.heard, 1);
    PrefInfo::AddSkip(-3);
    EXPECT_EQ(PrefInfo::GetSkip(), 2);

    // The component announces the hint count when it starts.
    world->Root().AddChild("prefs").Add<PrefInfo>();
    // The component starts during the step, not when it is added, so the second call is heard only
    // after this.
    world->Step(1.0 / 60);
    EXPECT_EQ(counter.heard, 2);
}

TEST_F(Prefs, CountersStopAtTheThirtyTwoBitLimitInsteadOfOverflowing) {
    // One below the limit plus 5 would overflow a signed 32-bit sum, so the total has to be held
    // at INT32_MAX.
    store->SetInt("PlayTime7", INT32_MAX - 1);
    PrefInfo::IncreasePlayTime(5, 7);
    EXPECT_EQ(PrefInfo::GetPlayTime(7), INT32_MAX);
    store->SetInt("REWARDAD_COUNT", INT32_MAX);
    EXPECT_EQ(PrefInfo::ViewAdReward(), INT32_MAX);
    PrefInfo::SetHint(INT32_MAX);
    PrefInfo::AddHint(INT32_MAX);
    EXPECT_EQ(PrefInfo::GetHint(), INT32_MAX);
    PrefInfo::SetSkip(1);
    PrefInfo::AddSkip(INT32_MIN);  // below zero: nothing happens
    EXPECT_EQ(PrefInfo::GetSkip(), 1);
}

TEST_F(Prefs, TheSeventhDailyGiftCompletesTheWeekOnce) {
    // The index counts from 0, so 6 is the seventh day and the next advance wraps to 0.
    store->SetInt("CurrentDailyIndex", 6);
    test::LogCapture log;
    PrefInfo::SetCurrentDailyGiftIndex();
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 0);
    EXPECT_TRUE(PrefInfo::Complete7Day());
    EXPECT_EQ(PrefInfo::GetDayClaim(), 1);
    store->SetInt("CurrentDailyIndex", 6);
    PrefInfo::SetCurrentDailyGiftIndex();
    EXPECT_EQ(PrefInfo::GetDayClaim(), 2);
    std::string text = log.Text();
    // Equal first and last positions mean at most one match, even after two finished weeks. Both
    // would also be npos with no match at all, which the next check rules out.
    EXPECT_EQ(text.find("Complete 7 day"), text.rfind("Complete 7 day"));
    EXPECT_NE(text.find("Complete 7 day"), std::string::npos);
}

TEST_F(Prefs, LoginDatesKeepTheDayAndReadBadTextAsLongAgo) {
    EXPECT_FALSE(PrefInfo::HasLastDayLogin());
    EXPECT_EQ(PrefInfo::GetLastDayLogin(), LocalTime{date::local_days{date::year{1990} / 1 / 1}});
    PrefInfo::SetLastDayLogin(clock.LocalNow());
    // The clock stands at 10:00, but only the day is kept, written month first.
    EXPECT_EQ(PrefInfo::TimeLastDayLogin(), "03/02/2026 00:00:00");
    EXPECT_EQ(PrefInfo::GetLastDayLogin(), LocalTime{date::local_days{date::year{2026} / 3 / 2}});
    // Read month first, 31 is no month, so the text fails to parse and gives the 1990 default.
    PrefInfo::SaveTimeLastLogin("31/12/2025");  // a day-first culture's text
    EXPECT_EQ(PrefInfo::GetLastDayLogin(), LocalTime{date::local_days{date::year{1990} / 1 / 1}});
    PrefInfo::SetFirstDayLogin();
    EXPECT_EQ(store->GetString("FIRSTDAYJOINEDGAME"), "03/02/2026 00:00:00");
}

TEST_F(Prefs, SharedPreferencesComeFromTheirOwnTableOrTheDefault) {
    store->Shared().SetString("IABTCF_AddtlConsent", "1~2.3");
    store->Shared().SetInt("IABTCF_gdprApplies", 1);
    store->SetString("IABTCF_TCString", "game table, not shared");
    EXPECT_EQ(NativePrefsReader::GetString("IABTCF_AddtlConsent", "NO"), "1~2.3");
    EXPECT_EQ(NativePrefsReader::GetInt("IABTCF_gdprApplies", 0), 1);
    EXPECT_EQ(NativePrefsReader::GetString("IABTCF_TCString", "NO"), "NO");
    // With no store attached the reader still has to answer with the caller's default.
    Device::Of(*world).preferences = nullptr;
    EXPECT_EQ(NativePrefsReader::GetString("IABTCF_AddtlConsent", "NO"), "NO");
}

}  // namespace
}  // namespace cv

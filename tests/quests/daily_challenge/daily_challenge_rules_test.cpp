/*
 * Checks the daily challenge's rules with fixed dates instead of the clock. Date rules and
 * calendar layout are plain calls that are told what today is, while rewards, wins, box flags and
 * the intro work through the store that the SaveRun fixture provides. The last tests look at the
 * help picture's clips and at a node turned by stepping a world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../../core/save_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/anim/rig_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "quests/daily_challenge/calendar_month.h"
#include "quests/daily_challenge/daily_challenge_config.h"
#include "quests/daily_challenge/daily_challenge_ui.h"

namespace cv {
namespace {

using namespace std::chrono;
using DailyChallengeRules = test::SaveRun;

// Does not check that the day exists; a year_month_day holds 30 February without complaint.
constexpr year_month_day Ymd(int y, unsigned m, unsigned d) {
    return year_month_day{year{y}, month{m}, day{d}};
}

TEST(DailyChallengePlayRule, TodayFreeEarlierByVideoLaterNever) {
    // The day number does not decide alone: 2026-01-15 shares today's 15 and is still Refused,
    // while 2025-05-15 is Free.
    const year_month_day today = Ymd(2025, 6, 15);
    struct Case {
        year_month_day chosen;
        DailyPlay rule;
    } cases[] = {
        {Ymd(2025, 6, 15), DailyPlay::Free},
        {Ymd(2025, 6, 14), DailyPlay::Video},
        {Ymd(2025, 6, 16), DailyPlay::Refused},
        // Only the day number is compared, so an old month's date with today's number is free too.
        {Ymd(2025, 5, 15), DailyPlay::Free},
        {Ymd(2024, 6, 1), DailyPlay::Video},
        {Ymd(2026, 1, 15), DailyPlay::Refused},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayRuleFor(c.chosen, today), c.rule) << DateText(c.chosen);
}

TEST(DailyChallengeDates, TextRoundTripAndRefusal) {
    EXPECT_EQ(DateText(Ymd(2024, 2, 29)), "2024-02-29");
    EXPECT_EQ(ParseDateText("2024-02-29"), Ymd(2024, 2, 29));
    // Refused are dates that do not exist, such as 29 February in the non-leap 2025 or a month 13,
    // and texts of another shape: "2025-6-15" lacks a zero, and "2025-06-1x" has a letter for a
    // digit.
    for (const char* bad : {"2025-02-29", "2025-13-01", "2025-6-15", "../../etc", "2025-06-1x", ""})
        EXPECT_FALSE(ParseDateText(bad)) << bad;
}

TEST_F(DailyChallengeRules, RemoteValueFallsBackAsAPair) {
    // Half a pair is never used: "12" gives 10 and 50, not 12 and 50. Spaces around a number are
    // allowed, and a third number is ignored.
    struct Case {
        const char* remote;
        int unlock;
        int coins;
    } cases[] = {
        {"12,80", 12, 80}, {" 3 , 25", 3, 25}, {"12", 10, 50},    {"12,", 10, 50},
        {"x,80", 10, 50},  {"", 10, 50},       {"7,90,1", 7, 90},
    };
    for (const Case& c : cases) {
        store->SetString(DailyChallengeUI::kRemoteKey, c.remote);
        // Loaded anew for each case over the values of the one before, so a bad text must put the
        // defaults back: "12" after " 3 , 25" has to give 10, not leave 3.
        DailyChallengeUI::LoadRemote();
        EXPECT_EQ(DailyChallengeUI::getLevelUnlock(), c.unlock) << c.remote;
        EXPECT_EQ(DailyChallengeUI::getReward(), c.coins) << c.remote;
    }
}

TEST_F(DailyChallengeRules, OnlyTheFirstWinOfADateCounts) {
    DailyChallengeConfig::SetWinDaily("2026-03-01");
    DailyChallengeConfig::SetWinDaily("2026-03-01");
    // An earlier date won later still counts, so wins need not come in date order. With the
    // repeated 1 March ignored, the count is 2.
    DailyChallengeConfig::SetWinDaily("2026-02-28");
    EXPECT_EQ(store->GetInt(DailyChallengeConfig::kWonCount), 2);
    EXPECT_TRUE(DailyChallengeConfig::IsWon("2026-03-01"));
    EXPECT_FALSE(DailyChallengeConfig::IsWon("2026-03-02"));
}

TEST_F(DailyChallengeRules, PlayRecordSurvivesARestartAndADamagedTextStartsAfresh) {
    DTODailyChallenge& record = DTODailyChallenge::GetData();
    EXPECT_EQ(record.datePlay, "");
    EXPECT_EQ(record.timePlay, 0);
    record.datePlay = "2026-03-01";
    record.timePlay = 240;
    // Changes to the record live in memory until this call stores them.
    record.saveData();
    Restart();
    // Fetched again after the restart, so the values have to come from the store and not from the
    // old reference.
    EXPECT_EQ(DTODailyChallenge::GetData().datePlay, "2026-03-01");
    EXPECT_EQ(DTODailyChallenge::GetData().timePlay, 240);

    store->SetString(DTODailyChallenge::kKey, "{not json");
    Restart();
    EXPECT_EQ(DTODailyChallenge::GetData().datePlay, "");
    // Reading does not write: the damaged text stays until a day is started.
    EXPECT_EQ(Stored(DTODailyChallenge::kKey), "{not json");
}

TEST_F(DailyChallengeRules, BoxFlagsLastOneMonth) {
    DailyChallengeConfig::ResetBoxesForMonth(year{2026} / 3);
    // A 1 under the box's key marks it as claimed; box 14 has its own key and stays open.
    store->SetInt(DailyChallengeConfig::BoxKey(7), 1);
    EXPECT_FALSE(DailyChallengeConfig::CheckCanGetReward(7));
    EXPECT_TRUE(DailyChallengeConfig::CheckCanGetReward(14));
    // Another opening in the same month keeps the claim; the first in the next clears it.
    DailyChallengeConfig::ResetBoxesForMonth(year{2026} / 3);
    EXPECT_FALSE(DailyChallengeConfig::CheckCanGetReward(7));
    DailyChallengeConfig::ResetBoxesForMonth(year{2026} / 4);
    EXPECT_TRUE(DailyChallengeConfig::CheckCanGetReward(7));
    // The month of the last reset is kept as text; it is what tells a new month from another
    // opening in the same one.
    EXPECT_EQ(Stored(DailyChallengeConfig::kBoxMonth), "2026-04");
    EXPECT_EQ(DailyChallengeConfig::GetId(21), 2);
    EXPECT_EQ(DailyChallengeConfig::GetId(5), 0);
}

TEST_F(DailyChallengeRules, IntroDueOnceAtTheUnlockLevel) {
    // No remote value was set, so the default unlock level of 10 applies: 9 is too early, 10 is
    // due.
    DailyChallengeUI::LoadRemote();
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(9);
    EXPECT_FALSE(DailyChallengeUI::IsAbleToShowIntroInHome());
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(10);
    EXPECT_TRUE(DailyChallengeUI::IsAbleToShowIntroInHome());
    DailyChallengeUI::MarkAlreadyEnterDailyChallenge();
    EXPECT_FALSE(DailyChallengeUI::IsAbleToShowIntroInHome());
    store->SetInt(DailyChallengeUI::kFirstOpenKey, 0);
    store->SetInt(DailyChallengeUI::kIntroShownKey, 0);
    // Writing 0 to both keys does not make the intro due again, so that is no way to replay it.
    EXPECT_FALSE(DailyChallengeUI::IsAbleToShowIntroInHome());
}

TEST(DailyChallengeCalendar, CellsOfAMonth) {
    // Reports no day as won, so the layouts below depend on the dates alone.
    auto none = [](const std::string&) { return false; };
    // June 2025 starts on a Sunday: the trailing cells go.
    CalendarMonth june = CalendarMonth::Lay(year{2025} / 6, Ymd(2025, 6, 15), none);
    // start is the weekday of the 1st, with Sunday as 0, and so the number of blank cells before
    // it. Day d sits in cell start + d - 1.
    EXPECT_EQ(june.start, 0);
    EXPECT_EQ(june.days, 30);
    EXPECT_EQ(june.cells[0].date, Ymd(2025, 6, 1));
    for (int i = 30; i < CalendarMonth::kCells; ++i) EXPECT_TRUE(june.cells[static_cast<size_t>(i)].hidden) << i;
    // With start 0, cell 15 is the 16th, the first day after today, and cell 14 is today itself.
    EXPECT_TRUE(june.cells[15].later);
    EXPECT_FALSE(june.cells[14].later);
    EXPECT_EQ(MonthTitle(june.month), "Jun 2025");
    // March 2025 starts on a Saturday: six blank places stay before the 1st.
    CalendarMonth march = CalendarMonth::Lay(year{2025} / 3, Ymd(2025, 6, 15), none);
    EXPECT_EQ(march.start, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(march.cells[static_cast<size_t>(i)].inMonth);
        // Leading blanks are not hidden, unlike the trailing cells of June: they hold the places
        // that put the 1st under its weekday.
        EXPECT_FALSE(march.cells[static_cast<size_t>(i)].hidden);
    }
    EXPECT_EQ(march.cells[6].date, Ymd(2025, 3, 1));
    // February of a leap year has its 29th, and starts on its Tuesday; the next January on a Monday.
    CalendarMonth february = CalendarMonth::Lay(year{2028} / 2, Ymd(2028, 2, 1), none);
    EXPECT_EQ(february.days, 29);
    EXPECT_EQ(february.start, 2);
    EXPECT_EQ(february.cells[2].date, Ymd(2028, 2, 1));
    // Cell 2 + 29 - 1 = 30.
    EXPECT_EQ(february.cells[30].date, Ymd(2028, 2, 29));
    EXPECT_FALSE(february.cells[31].inMonth);
    EXPECT_EQ(CalendarMonth::Lay(year{2029} / 1, Ymd(2029, 1, 1), none).start, 1);
    EXPECT_EQ(CalendarMonth::Lay(year{2027} / 2, Ymd(2027, 2, 1), none).days, 28);
}

TEST(DailyChallengeCalendar, WhichCellOpensChosen) {
    const year_month_day today = Ymd(2025, 6, 15);
    std::set<std::string> won;
    // Holds won by reference, so each change to the set shows in the next Lay. A month already
    // laid out keeps its old answers.
    auto isWon = [&](const std::string& date) { return won.count(date) > 0; };

    CalendarMonth open = CalendarMonth::Lay(year{2025} / 6, today, isWon);
    // chosen is a cell index, not a day number: 14 is the 15th, today.
    EXPECT_EQ(open.chosen, 14);
    EXPECT_TRUE(open.chosenAsTap);

    // Today won: the last open earlier day, the 10th.
    won = {"2025-06-15", "2025-06-14", "2025-06-13", "2025-06-12", "2025-06-11"};
    CalendarMonth later = CalendarMonth::Lay(year{2025} / 6, today, isWon);
    EXPECT_EQ(later.wonCount, 5);
    EXPECT_EQ(later.chosen, 9);
    EXPECT_EQ(later.cells[9].date, Ymd(2025, 6, 10));

    // Every day up to today won: nothing is chosen.
    won.clear();
    for (unsigned d = 1; d <= 15; ++d) won.insert(DateText(Ymd(2025, 6, d)));
    CalendarMonth full = CalendarMonth::Lay(year{2025} / 6, today, isWon);
    // -1 stands for no choice, so check chosen before using it as an index.
    EXPECT_EQ(full.chosen, -1);
    EXPECT_EQ(full.wonCount, 15);

    // Another month: the last not-won day below today's number, not as a tap, even ahead of now.
    won.clear();
    CalendarMonth july = CalendarMonth::Lay(year{2025} / 7, today, isWon);
    // July 2025 starts on a Tuesday, so the 14th is in cell 2 + 14 - 1 = 15. The 15th is passed
    // over because its number is not below today's.
    EXPECT_EQ(july.cells[static_cast<size_t>(july.chosen)].date, Ymd(2025, 7, 14));
    EXPECT_FALSE(july.chosenAsTap);
    // later goes by the whole date, so a chosen cell may still lie in the future.
    EXPECT_TRUE(july.cells[static_cast<size_t>(july.chosen)].later);
}

// The help's picture plays "show" as it opens (its close button waits for it) and "hide" as it goes.
TEST(DailyChallengeHelp, PictureHasItsShowAndHide) {
    auto data = RigData::Load(std::filesystem::path(CINDERVALE_SOURCE_DATA) / "rigs/daily_challenge_tut.json");
    for (const char* clip : {"show", "hide"}) {
        SCOPED_TRACE(clip);
        const RigClip* found = data->FindClip(clip);
        // Stops before the dereference below if the clip is missing from the file.
        ASSERT_NE(found, nullptr);
        EXPECT_GT(found->duration, 0.f);
    }
}

// The rays behind the medal: 50 degrees a second from 0 each time they show, still while hidden.
TEST(DailyChallengeRays, TurnFiftyDegreesASecondWhileShown) {
    World world;
    auto advance = [&world](float seconds) {
        // The small margin absorbs float error in the summed time, so half a second is 30 steps
        // and not 31.
        for (float t = 0; t < seconds - 1e-4f; t += 1.f / 60) world.Step(1.0 / 60);
    };
    Node& rays = world.Root().AddChild("rays");
    rays.rotation = 30;
    rays.Add<Rotation>();
    advance(2);
    // 2 s at 50 degrees is 100, not 130: the starting 30 is thrown away. The tolerance of 2 covers
    // about two steps of 0.83 degrees.
    EXPECT_NEAR(rays.rotation, 100, 2);
    rays.SetActive(false);
    const float stopped = rays.rotation;
    advance(1);
    EXPECT_EQ(rays.rotation, stopped);
    rays.SetActive(true);
    advance(0.5f);
    // Half a second from 0 gives 25; going on from the stopped angle would give about 125.
    EXPECT_NEAR(rays.rotation, 25, 2);
}

}  // namespace
}  // namespace cv

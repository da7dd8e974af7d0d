// The level maker's readers of the designers' sheets: what a good line gives, and that a bad one is
// named and left out while the rest still reads.
#include "sheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cv::levels {
namespace {

using json = nlohmann::ordered_json;

// Feeds short sheets, written out as strings, to the readers of quests, season pass tiers and
// daily levels, and checks the rows they return and the faults they add to the caller's list.
// Lines that must be refused go through ExpectSkipped, which takes the reader as a callable that
// returns a row count. Other tests write rows out as JSON and load them through the game's own
// table types. The last ones cover the tool's arguments, version list and checked writing, with
// temporary files where a path is needed.
struct BadLine {
    std::string line;
    std::string fault;  // a part of the reported fault
};

// Each bad line put between two good ones: both good lines read, and the bad one is reported once, by
// its number (2).
template <class Read>
void ExpectSkipped(const std::string& good, const std::vector<BadLine>& bad, Read read) {
    for (const BadLine& each : bad) {
        SCOPED_TRACE(each.line);
        std::vector<std::string> faults;
        // The callable must count one good line as one row, whatever the reader returns for it, or
        // the 2 expected below does not hold.
        size_t rows = read(good + "\n" + each.line + "\n" + good + "\n", faults);
        EXPECT_EQ(rows, 2u);
        // ASSERT because faults[0] is read next. A failure here returns from this helper, so the
        // bad lines after it are not tried, while the calling test goes on.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_TRUE(faults[0].starts_with("line 2: ")) << faults[0];
        EXPECT_NE(faults[0].find(each.fault), std::string::npos) << faults[0];
    }
}

// The stream is a temporary that closes at the end of its statement, so the file is complete when
// the path is returned. The caller removes the file, and names must differ between tests, as they
// share one folder.
std::filesystem::path TempFile(const std::string& name, const std::string& text) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

TEST(QuestSheet, AGoodLineIsOneUnclaimedStarRowThatTheGameReadsBack) {
    std::vector<std::string> faults;
    // Mixes a CRLF ending, a blank line, a filled fourth cell and spaces around the description,
    // none of which may raise a fault.
    std::vector<DailyTaskInfo> rows = ReadQuestSheet(
        "0,0,6,,1,11_0_5,Drop in for today's quests,0\r\n"
        "\n"
        "1,2,7,anything,3,11_0_10, Spin X times ,2\n",
        faults);
    EXPECT_TRUE(faults.empty());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].mainID, 1);
    EXPECT_EQ(rows[1].subID, 2);
    EXPECT_EQ(rows[1].task.name, TaskName::Spin);
    EXPECT_EQ(rows[1].task.amount, 3);
    EXPECT_EQ(rows[1].Stars(), 10);
    // The target takes the place of X: the fifth cell is 3, so "Spin X times" reads "Spin 3
    // times".
    EXPECT_EQ(rows[1].Text(), "Spin 3 times");
    EXPECT_EQ(rows[1].piorityID, 2);

    // Written as the shipped table holds its rows, the game's own reading gives the same quests.
    json document;
    document["tasks"] = QuestRowsJson(rows);
    // Only the first row goes in here, so bigTasks must give back its kind, 6, as Online, while
    // the second row's 7 is Spin.
    document["bigTasks"] = QuestRowsJson({rows[0]});
    document["gifts"] = json::array({json{{"rewards", json::array({json{{"kind", "Coin"}, {"value", 50}}})}}});
    std::filesystem::path file = TempFile("cv_quest_sheet_test.json", RowsText(document));
    DailyTaskTable table = DailyTaskTable::Load(file.string());
    // Removed before the first ASSERT, which could leave the test early and the file behind.
    std::filesystem::remove(file);
    ASSERT_EQ(table.tasks.size(), 2u);
    EXPECT_EQ(table.tasks[1].task.name, TaskName::Spin);
    EXPECT_EQ(table.tasks[1].task.amount, 3);
    EXPECT_EQ(table.tasks[1].Stars(), 10);
    // The stored description keeps its X; the number is filled in by Text() alone.
    EXPECT_EQ(table.tasks[1].description, "Spin X times");
    EXPECT_EQ(table.tasks[1].piorityID, 2);
    EXPECT_EQ(table.bigTasks.at(0).task.name, TaskName::Online);
}

TEST(QuestSheet, ALineThatDoesNotReadIsReportedAndSkipped) {
    // Besides its description, a bad line differs from the good one in a single cell, so the
    // reported words show which check caught it. 12 and -1 lie outside the quest kinds on either
    // side.
    ExpectSkipped(
        "1,1,5,,2,11_0_10,Use X boosters,1",
        {
            {"1,1,5,,2,11_0_10,Use X boosters", "7 columns"},
            {"one,1,5,,2,11_0_10,a,1", "mainID"},
            {"1,1,12,,2,11_0_10,a,1", "no quest kind"},
            {"1,1,-1,,2,11_0_10,a,1", "no quest kind"},
            {"1,1,5,,0,11_0_10,a,1", "target is 0"},
            {"1,1,5,,many,11_0_10,a,1", "the target"},
            {"1,1,5,,2,11_10,a,1", "no reward token"},
            {"1,1,5,,2,11_0_ten,a,1", "the stars"},
            {"1,1,5,,2,11_0_0,a,1", "worth 0 stars"},
            {"1,1,5,,2,11_0_10,a,first", "piorityID"},
        },
        [](const std::string& text, std::vector<std::string>& faults) { return ReadQuestSheet(text, faults).size(); });
}

TEST(SeasonPassSheet, AGoodLineIsATierOfTwoBoxBundles) {
    std::vector<std::string> faults;
    // A bundle holds tokens parted by spaces, and the fourth cell is the premium one: "1_0_100
    // 12_0_1" gives two rewards, the second a Ticket, and "9_0_30" gives UnlimitedLife with the
    // value 30.
    MasterPassData tiers = ReadSeasonPassSheet("0,0,1_0_50,1_0_100 12_0_1\r\n\n1,20, 7_0_1 ,9_0_30\n", faults);
    EXPECT_TRUE(faults.empty());
    ASSERT_EQ(tiers.Count(), 2);
    EXPECT_EQ(tiers.Requirement(0), 0);
    EXPECT_EQ(tiers.Requirement(1), 20);
    const RewardGiftData& premium = tiers.masterPassInforRewards[0].masterPass;
    EXPECT_EQ(premium.giftHolder, GiftHolder::Box);
    ASSERT_EQ(premium.reward.size(), 2u);
    EXPECT_EQ(premium.reward[1].rewardType, BrennicRewardType::Ticket);
    EXPECT_EQ(tiers.masterPassInforRewards[1].masterPass.reward[0].rewardType, BrennicRewardType::UnlimitedLife);
    EXPECT_EQ(tiers.masterPassInforRewards[1].masterPass.reward[0].value, 30);
}

TEST(SeasonPassSheet, ALineThatDoesNotReadOrThatTheGameWouldRefuseIsReportedAndSkipped) {
    // The good line stands twice with the same tier number, 1, and both copies must count: a
    // repeated number is no fault here.
    ExpectSkipped("1,20,1_0_60,1_0_120",
                  {
                      {"1,20,1_0_60", "fewer than four columns"},
                      {"1,many,1_0_60,1_0_120", "woods \"many\""},
                      {"1,-5,1_0_60,1_0_120", "negative need"},
                      {"1,20,,1_0_120", "no reward"},
                      {"1,20,1_0,1_0_120", "code_icon_value"},
                      {"1,20,1_0_60,25_0_1", "kind"},
                  },
                  [](const std::string& text, std::vector<std::string>& faults) {
                      return static_cast<size_t>(ReadSeasonPassSheet(text, faults).Count());
                  });
}

TEST(DaySheet, EachPairOfAMonthLineIsADayOfThatMonth) {
    std::vector<std::string> faults;
    // January: days 1 and 3 (day 2 has no level); February of a leap year up to the 29th; a blank
    // March; April with its cells left empty at the end, as a spreadsheet writes them.
    std::string feb;
    // Builds "401,200,402,200" and so on up to "429,200", so a level's number tells which day it
    // was written for.
    for (int day = 1; day <= 29; ++day) feb += (day > 1 ? "," : "") + std::to_string(400 + day) + ",200";
    std::vector<DailyTable::Day> days =
        ReadDaySheet("301,180,0,0,303,240\n" + feb + "\n\n 95 , 150 ,,,,\n", 2028, faults);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    // Two days of January, 29 of February and one of April make 32, so February fills indices 2 to
    // 30 and April is at 31.
    ASSERT_EQ(days.size(), 2u + 29u + 1u);
    EXPECT_EQ(days[0].month, 1);
    EXPECT_EQ(days[0].day, 1);
    EXPECT_EQ(days[0].level.IdLevel, 301);
    EXPECT_EQ(days[0].level.timePlay, 180);
    // The pair "0,0" gives no row but still uses up day 2, so 303 falls on the 3rd.
    EXPECT_EQ(days[1].day, 3);
    EXPECT_EQ(days[1].level.timePlay, 240);
    EXPECT_EQ(days[30].month, 2);
    EXPECT_EQ(days[30].day, 29);
    EXPECT_EQ(days[30].level.IdLevel, 429);
    EXPECT_EQ(days[31].month, 4);
    EXPECT_EQ(days[31].level.IdLevel, 95);
    EXPECT_EQ(days[31].level.timePlay, 150);
}

TEST(DaySheet, ADayThatTheMonthLacksIsReportedAndTheRestOfItsLineKept) {
    std::string feb;
    for (int day = 1; day <= 31; ++day) feb += (day > 1 ? "," : "") + std::to_string(400 + day) + ",200";
    std::vector<std::string> faults;
    std::vector<DailyTable::Day> days = ReadDaySheet("\n" + feb, 2027, faults);
    EXPECT_EQ(days.size(), 28u);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "line 2: 2027-02 has no day 29");
    EXPECT_EQ(faults[2], "line 2: 2027-02 has no day 31");
}

TEST(DaySheet, ALineThatDoesNotReadIsReportedAndSkipped) {
    std::string pairs32;
    // 32 pairs make 64 cells, one pair more than the longest month has days.
    for (int day = 1; day <= 32; ++day) pairs32 += (day > 1 ? "," : "") + std::string("301,180");
    // Only two months are read: the good line is month 1 and month 3, the bad one month 2.
    ExpectSkipped("301,180,302,180",
                  {
                      {"301,180,3o2,180", "day 2: the level"},
                      {"301,180,302,", "the last level has no time"},
                      {"301,180,302", "the last level has no time"},
                      {"301,180,302,soon", "day 2: the time"},
                      {"301,180,302,1", "no time to play"},
                      {"301,180,-4,180", "names no layout"},
                      {pairs32, "64 columns"},
                  },
                  [](const std::string& text, std::vector<std::string>& faults) {
                      std::vector<DailyTable::Day> days = ReadDaySheet(text, 2027, faults);
                      // A good line gives two days, hence the halving below. One stray day would
                      // vanish in it, as 5 / 2 is still 2, so a day kept from the bad line is
                      // caught here.
                      for (const DailyTable::Day& day : days) EXPECT_NE(day.month, 2);
                      return days.size() / 2;
                  });
    std::vector<std::string> faults;
    EXPECT_TRUE(ReadDaySheet(std::string(12, '\n') + "301,180", 2027, faults).empty());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "line 13: a year has twelve months, one a line");
}

TEST(DaySheet, MergedDaysReplaceTheirDateKeepTheRestAndSortAsTheGameReadsThem) {
    json table = json::parse(R"({"days": [{"date": "01-02", "IdLevel": 302, "timePlay": 180},
                                          {"date": "03-01", "IdLevel": 310, "timePlay": 180}]})");
    // The new days come out of date order. 03-01 takes the place of the old entry and 01-02 stays,
    // so two old and three new days make four.
    json merged = MergeDays(table, {{3, 1, {95, 200}}, {2, 29, {401, 150}}, {1, 1, {301, 120}}});
    DailyTable days = DailyTable::Parse(RowsText(merged), "merged");
    ASSERT_EQ(days.days.size(), 4u);
    EXPECT_EQ(days.days[0].day, 1);
    EXPECT_EQ(days.days[1].level.IdLevel, 302);
    EXPECT_EQ(days.days[2].month, 2);
    EXPECT_EQ(days.days[3].level.IdLevel, 95);
    EXPECT_EQ(days.days[3].level.timePlay, 200);
}

TEST(SheetTool, TheShippedTablesStayReadableWhenWrittenBackInTheToolsForm) {
    const std::filesystem::path data = CINDERVALE_SOURCE_DATA;
    json quests = json::parse(ReadText(data / "quests/daily_tasks.json"));
    std::filesystem::path file = TempFile("cv_quest_table_test.json", RowsText(quests));
    EXPECT_NO_THROW(DailyTaskTable::Load(file.string()));
    std::filesystem::remove(file);
    json days = json::parse(ReadText(DailyTable::File(data / "levels")));
    // The dates carry no year, so the full table has a leap year's 366 days.
    EXPECT_EQ(DailyTable::Parse(RowsText(days), "days").days.size(), 366u);
}

TEST(SheetTool, WordsThatDoNotFitAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::string> args;
        std::string fault;
    };
    // In the second case the 2 belongs to --version, which leaves no file name. --holder is
    // refused because the call below allows --version alone.
    for (const Case& each : std::vector<Case>{
             {{}, "which text file?"},
             {{"--version", "2"}, "which text file?"},
             {{"a.csv", "b.csv"}, "\"b.csv\" is not understood"},
             {{"a.csv", "--holder", "Box"}, "\"--holder\" is not understood"},
             {{"a.csv", "--version"}, "\"--version\" is not understood"},
         }) {
        try {
            ReadSheetArgs(each.args, "table.json", {"--version"});
            // Reached only when nothing was thrown; without it, accepted words would pass the
            // test.
            ADD_FAILURE() << each.fault;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), each.fault);
        }
    }
    SheetArgs read = ReadSheetArgs({"a.csv", "--version", "x1", "--table", "t.json"}, "table.json", {"--version"});
    EXPECT_EQ(read.table, "t.json");
    // "x1" gets through the reading of the words and is refused only when asked for as a number.
    // An option not given yields the fallback, 4.
    EXPECT_THROW(read.Count("--version", 0), std::runtime_error);
    EXPECT_EQ(read.Count("--other", 4), 4u);

    json document = json::parse(R"({"versions": [{}]})");
    // With one version in the list, index 2 would leave a gap and is refused, while index 1
    // appends.
    EXPECT_THROW(SetVersion(document, 2, json::object(), "t.json"), std::runtime_error);
    SetVersion(document, 1, json{{"a", 1}}, "t.json");
    EXPECT_EQ(document["versions"].size(), 2u);
}

TEST(SheetTool, ATableTheGameWouldRefuseIsNotWritten) {
    std::filesystem::path file = TempFile("cv_sheet_checked_test.json", "old");
    // invalid_argument is not a runtime_error, so this passes only if WriteChecked turns the
    // check's exception into its own. The old text must survive the refusal.
    EXPECT_THROW(WriteChecked(file, "new", [](const std::string&) { throw std::invalid_argument("no"); }),
                 std::runtime_error);
    EXPECT_EQ(ReadText(file), "old");
    WriteChecked(file, "new", [](const std::string&) {});
    EXPECT_EQ(ReadText(file), "new");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace cv::levels

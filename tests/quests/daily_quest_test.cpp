/*
 * Checks the daily quests in three layers: the plain rows and set functions, the managers driven
 * by bus messages, and the panel and Home button on top. The set tests work on hand-made rows and
 * a seeded Random; the later ones run in a small world with a saved store and a movable clock,
 * built by DailyQuestRun and extended by DailyQuestPanel. There a message or a claim goes through
 * DailyTaskManager, changes the day's set and is written to the store, and the tests compare the
 * set in memory with the one parsed back. Work is spread over frames, so a test steps the world
 * before it looks, and after a restart the nodes must be built again before use.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/pref_info.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "platform/random.h"
#include "quests/daily/daily_mission_panel.h"
#include "quests/daily/daily_task.h"
#include "quests/daily/daily_task_manager.h"
#include "quests/daily/mission_btn.h"
#include "quests/daily/mission_task_manager.h"
#include "quests/daily/task_info_ui.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

// The group (mainID) and the worth (stars) are passed separately because the set builder uses
// both: group 0 marks the fixed rows, while the draw goes by stars. The row starts with progress 0
// and unclaimed, and its order is left alone since BuildDailySet hands that out.
DailyTaskInfo Row(int mainID, int subID, TaskName name, int amount, int stars, int priority = 0) {
    DailyTaskInfo row;
    row.mainID = mainID;
    row.subID = subID;
    row.piorityID = priority;
    row.task = {0, amount, name};
    row.description = "Do X things";
    row.rewards.reward.push_back({BrennicRewardType::star, stars, 0});
    return row;
}

// Holds two fixed rows, two drawable rows of 10 stars and three of 20. The three rows marked as
// never drawn have a fitting worth, so only an exclusion by mainID and subID can keep them out of
// a set.
DailyTaskTable SmallTable() {
    DailyTaskTable table;
    table.tasks = {Row(0, 0, TaskName::Online, 1, 5),         Row(0, 1, TaskName::PassLevelNormal, 2, 5, 1),
                   Row(1, 1, TaskName::UseBooster, 2, 10, 1), Row(1, 2, TaskName::Spin, 1, 10),
                   Row(1, 5, TaskName::RaceTop3, 1, 10),  // never drawn
                   Row(2, 1, TaskName::PassLevelHard, 1, 20), Row(2, 2, TaskName::PassLevelNormal, 4, 20),
                   Row(2, 3, TaskName::UseBooster, 5, 20),    Row(2, 5, TaskName::RaceTop1, 1, 20),  // never drawn
                   Row(2, 6, TaskName::RaceTop3, 2, 20)};                                            // never drawn
    table.bigTasks = {Row(3, 0, TaskName::FinishDailyTask, 8, 50)};
    return table;
}

// The outcome is told from the count before and after the step. 4 + 1 of 5 reaches the target and
// gives IsFinish, while 5 + 1 of 5 was already full and gives Pending, so a quest reports its
// finish once.
TEST(DailyTask, OneStepReportsItsOutcomeAndKeepsTheCountInRange) {
    struct Case {
        int progress, amount, value;
        std::optional<UpdateTaskResult> outcome;
        int after;
    };
    // The last three cases guard the clamp: 1 + 9 stops at the target 5, a step of 0 changes
    // nothing, and 2 - 4 stops at 0 instead of going negative.
    for (Case c : std::vector<Case>{{4, 5, 1, UpdateTaskResult::IsFinish, 5},
                                    {2, 5, 1, UpdateTaskResult::UnDone, 3},
                                    {5, 5, 1, UpdateTaskResult::Pending, 5},
                                    {1, 5, 9, UpdateTaskResult::IsFinish, 5},
                                    {2, 5, 0, UpdateTaskResult::UnDone, 2},
                                    {2, 5, -4, UpdateTaskResult::UnDone, 0}}) {
        DailyTask task{c.progress, c.amount, TaskName::Spin};
        EXPECT_EQ(task.UpdateTask(c.value, TaskName::Spin), c.outcome) << c.progress << " + " << c.value;
        EXPECT_EQ(task.progress, c.after);
    }
    DailyTask other{0, 5, TaskName::Spin};
    // A step for another kind returns no outcome at all, which differs from UnDone: the caller can
    // tell a quest that does not listen from one that is still open.
    EXPECT_EQ(other.UpdateTask(1, TaskName::UseBooster), std::nullopt);
    EXPECT_EQ(other.progress, 0);
}

TEST(DailyTask, TheTextNamesTheTarget) {
    // The description holds X twice, so replacing just the first one would fail here.
    DailyTaskInfo row = Row(1, 1, TaskName::UseBooster, 3, 10);
    row.description = "Use X boosters in X levels";
    EXPECT_EQ(row.Text(), "Use 3 boosters in 3 levels");
}

TEST(DailyTaskTable, TheSheetGivesOneUnclaimedStarRowPerReadableLine) {
    // The columns used are group, sub id, kind, target, reward token, text and priority, with the
    // fourth column ignored. In the token 13_0_5 the last number is the stars. Each bad line has a
    // single fault, and the good lines around them must still be read: a bad line is dropped
    // without ending the parse. The last line has no line break and still counts.
    const std::vector<DailyTaskInfo> rows = CreatTasksFromData(
        "0,0,6,x,1,13_0_5,Drop in for today's quests,0\n"
        "   \n"
        "1,2,7,,3,13_0_10, Spin X times ,2\r\n"
        "1,3,7,,3\n"               // too few columns
        "1,4,12,,3,13_0_10,a,0\n"  // no such kind
        "1,5,7,,0,13_0_10,a,0\n"   // no target
        "1,6,7,,2,13_10,a,0\n"     // no stars in the token
        "2,1,2,,1,13_0_20,Beat a hard level,3");
    // Stops the test on a wrong count, because the indexed reads below would otherwise run past
    // the end of the vector.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].task.name, TaskName::Online);
    EXPECT_EQ(rows[0].Stars(), 5);
    EXPECT_EQ(rows[1].mainID, 1);
    EXPECT_EQ(rows[1].subID, 2);
    EXPECT_EQ(rows[1].task.amount, 3);
    EXPECT_EQ(rows[1].piorityID, 2);
    // The text column had a space on both sides and the line ended in a carriage return, so this
    // also proves the trimming.
    EXPECT_EQ(rows[1].Text(), "Spin 3 times");
    EXPECT_EQ(rows[2].Stars(), 20);
    for (const DailyTaskInfo& row : rows) {
        EXPECT_EQ(row.task.progress, 0);
        EXPECT_FALSE(row.isClaimed);
        // One reward per row is relied on by Stars and by the stored form, where a row with an
        // empty reward list is refused.
        ASSERT_EQ(row.rewards.reward.size(), 1u);
        EXPECT_EQ(row.rewards.reward[0].rewardType, BrennicRewardType::star);
        EXPECT_EQ(row.rewards.reward[0].idIcon, 0);
        EXPECT_EQ(row.rewards.giftHolder, GiftHolder::None);
    }
}

TEST(DailyTaskSet, ANewSetHoldsTheFixedRowsThenThreeOfEachWorthWithOrdersAndNoExcludedRow) {
    DailyTaskTable table = SmallTable();
    Random random(7);
    CurrentDailyTask set = BuildDailySet(table, "03/02/2026 00:00:00", random);
    // Two fixed rows, both 10-star rows and all three of the 20-star ones make 7. A worth with
    // fewer than three candidates gives a shorter set rather than a repeated or foreign row.
    ASSERT_EQ(set.tasks.size(), 7u);  // only two 10-star rows can be drawn
    std::vector<int> orders;
    for (const DailyTaskInfo& task : set.tasks) {
        orders.push_back(task.order);
        EXPECT_FALSE((task.mainID == 1 && task.subID == 5) || (task.mainID == 2 && task.subID == 5) ||
                     (task.mainID == 2 && task.subID == 6));
    }
    // Order 2 is skipped when a 10-star row is lacking, so the order of a quest is not its index
    // in the set: the quest at index 2 has order 3.
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(set.tasks[0].mainID, 0);
    EXPECT_EQ(set.tasks[0].subID, 0);
    EXPECT_EQ(set.tasks[1].subID, 1);
    EXPECT_EQ(set.tasks[2].Stars(), 10);
    EXPECT_EQ(set.tasks[4].Stars(), 20);
    EXPECT_EQ(set.bigTask.task.name, TaskName::FinishDailyTask);
    EXPECT_EQ(set.hadRecivedGiftInProgress, (std::array<bool, 5>{}));
}

TEST(DailyTaskSet, AFixedRowDrawnAgainCountsAndClaimsOnItsOwn) {
    // The fixed rows are worth 10 stars and may be drawn: each copy in the set is its own quest.
    DailyTaskTable table;
    // Both rows belong to group 0 and are worth 10, so they enter once as fixed rows and once more
    // through the 10-star draw: 2 + 2 = 4 quests.
    table.tasks = {Row(0, 0, TaskName::Spin, 2, 10), Row(0, 1, TaskName::Spin, 2, 10)};
    table.bigTasks = {Row(3, 0, TaskName::FinishDailyTask, 8, 50)};
    Random random(3);
    CurrentDailyTask set = BuildDailySet(table, "d", random);
    ASSERT_EQ(set.tasks.size(), 4u);
    // One spin moves all four copies, as progress goes by kind. The claim below goes by index and
    // touches one copy, hence 10 stars and not 20. Sharing one row object between copies would
    // break both counts.
    ApplyProgress(set, 1, TaskName::Spin);
    for (const DailyTaskInfo& task : set.tasks) EXPECT_EQ(task.task.progress, 1);
    set.tasks[0].isClaimed = true;
    EXPECT_EQ(std::ranges::count_if(set.tasks, [](const DailyTaskInfo& t) { return t.isClaimed; }), 1);
    EXPECT_EQ(set.Stars(), 10);
    // The table's rows are untouched by play.
    EXPECT_EQ(table.tasks[0].task.progress, 0);
    EXPECT_FALSE(table.tasks[0].isClaimed);
}

TEST(DailyTaskSet, TheToastShowsTheLastFinishedElseTheFirstMovedAndTheBigQuestGoesFirst) {
    CurrentDailyTask set;
    set.bigTask = Row(3, 0, TaskName::FinishDailyTask, 2, 50);
    set.tasks = {Row(0, 0, TaskName::Spin, 3, 5), Row(0, 1, TaskName::Spin, 1, 5), Row(1, 1, TaskName::Spin, 1, 10),
                 Row(1, 2, TaskName::UseBooster, 1, 10)};
    // The first spin brings quest 0 to 1 of 3 and finishes quests 1 and 2. A finish beats a mere
    // move and the last finish wins, so the toast is index 2. With the second spin only quest 0
    // moves, to 2 of 3.
    DailyProgress progress = ApplyProgress(set, 1, TaskName::Spin);
    EXPECT_EQ(progress.toast, 2u);
    progress = ApplyProgress(set, 1, TaskName::Spin);
    EXPECT_EQ(progress.toast, 0u);  // the others were finished before
    EXPECT_EQ(ApplyProgress(set, 1, TaskName::Online).toast, std::nullopt);

    // The big quest finishing leaves the small ones alone.
    set.tasks.push_back(Row(1, 3, TaskName::FinishDailyTask, 5, 10));
    // The first step moves both the big quest, to 1 of 2, and the small one, to 1 of 5. The second
    // finishes the big quest and ends there, which is why the small one still reads 1 below.
    ApplyProgress(set, 1, TaskName::FinishDailyTask);
    progress = ApplyProgress(set, 1, TaskName::FinishDailyTask);
    EXPECT_TRUE(progress.bigTaskFinished);
    EXPECT_EQ(set.tasks.back().task.progress, 1);
}

TEST(DailyTaskSet, MilestonesOpenAtEveryTwentyStarsOfClaimedQuests) {
    CurrentDailyTask set;
    set.tasks = {Row(0, 0, TaskName::Spin, 1, 5), Row(0, 1, TaskName::Spin, 1, 10), Row(1, 1, TaskName::Spin, 1, 20),
                 Row(1, 2, TaskName::Spin, 1, 20)};
    // Claims 5 + 10 + 20 = 35 stars and leaves the fourth quest out. Milestone 0 asks for 20 and
    // opens, milestone 1 asks for 40 and does not; counting the unclaimed quest would give 55 and
    // open it wrongly.
    for (size_t i = 0; i < 3; ++i) set.tasks[i].isClaimed = true;
    EXPECT_EQ(set.Stars(), 35);
    EXPECT_TRUE(set.MilestoneClaimable(0));
    EXPECT_FALSE(set.MilestoneClaimable(1));
    set.hadRecivedGiftInProgress[0] = true;
    EXPECT_FALSE(set.MilestoneClaimable(0));
    // Index 5 is one past the last of the five milestones. Both ends of the range must answer
    // false rather than read outside the flag array.
    EXPECT_FALSE(set.MilestoneClaimable(5));
    EXPECT_FALSE(set.MilestoneClaimable(-1));
}

TEST(DailyTaskSet, TheBubbleComesBackToItsQuestAndFallsBackToTheBigOne) {
    CurrentDailyTask set;
    set.bigTask = Row(3, 0, TaskName::FinishDailyTask, 8, 50);
    // The priorities are 1, 0 and 2. A quest of priority 0, here index 1, is left out of the draw,
    // yet it is still returned when it is the remembered one.
    set.tasks = {Row(0, 0, TaskName::Online, 1, 5, 1), Row(0, 1, TaskName::Spin, 1, 5, 0),
                 Row(1, 1, TaskName::Spin, 1, 10, 2)};
    Random random(1);
    // A remembered quest that is still open comes back; 0 is never remembered.
    EXPECT_EQ(PickPopupTask(set, 1, random)->id, 1);
    EXPECT_EQ(PickPopupTask(set, 0, random)->id % 2, 0);  // drawn among 0 and 2, the ones the bubble may offer
    std::optional<PopupTask> big = PickPopupTask(set, kBigTaskId, random);
    EXPECT_TRUE(big->big);
    set.bigTask.isClaimed = true;
    EXPECT_TRUE(PickPopupTask(set, kBigTaskId, random)->big);  // even claimed
    for (DailyTaskInfo& task : set.tasks) task.isClaimed = true;
    // Quest 2 is remembered but claimed, no open quest is left to draw and the big one is claimed
    // too, so there is nothing to show. Callers have to handle the empty result.
    EXPECT_EQ(PickPopupTask(set, 2, random), std::nullopt);
    set.bigTask.isClaimed = false;
    // Index 9 is outside the set, as may happen when an id outlives its day. It must not be used
    // as an index; with no open small quest the big one is taken.
    EXPECT_TRUE(PickPopupTask(set, 9, random)->big);
}

TEST(DailyTaskSet, TheStoredFormRoundTripsAndBadSetsAreRefused) {
    Random random(5);
    CurrentDailyTask set = BuildDailySet(SmallTable(), "03/02/2026 00:00:00", random);
    // Claim, progress and gift flag are moved off their defaults, so a field lost on the way
    // through the text shows up in the comparison.
    set.tasks[2].isClaimed = true;
    set.tasks[3].task.progress = 1;
    set.hadRecivedGiftInProgress[1] = true;
    const std::string text = ToJson(set);
    // The ordered parser keeps the members as written; the plain nlohmann json type sorts keys by
    // default and would hide a changed field order.
    auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (auto& [key, value] : json.items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"date", "bigTask", "tasks", "hadRecivedGiftInProgress"}));
    // The reward kind is stored as its number, so the enum's numbering is part of the save format:
    // giving star another number would change how existing records read.
    EXPECT_EQ(json["tasks"][0]["rewards"]["reward"][0]["rewardType"], 13);
    CurrentDailyTask back = DailySetFromJson(text);
    EXPECT_EQ(ToJson(back), text);

    // Parses a fresh copy for each case, so every bad record differs from a good one by a single
    // change and the refusal can be put down to that change.
    auto broken = [&](auto change) {
        auto copy = nlohmann::ordered_json::parse(text);
        change(copy);
        return copy.dump();
    };
    // Besides text that does not parse, these are a sixth gift flag, a ninth quest, a quest
    // without a reward, a target of 0 and a big quest of the wrong kind. The reader throws instead
    // of repairing, and the manager relies on that throw to start a new day.
    for (const std::string& bad : {
             std::string("not json"),
             broken([](auto& j) { j["hadRecivedGiftInProgress"].push_back(false); }),
             broken([](auto& j) {
                 while (j["tasks"].size() < 9) j["tasks"].push_back(j["tasks"][0]);
             }),
             broken([](auto& j) { j["tasks"][1]["rewards"]["reward"] = nlohmann::ordered_json::array(); }),
             broken([](auto& j) { j["tasks"][1]["task"]["amount"] = 0; }),
             broken([](auto& j) { j["bigTask"]["task"]["name"] = "Spin"; }),
         })
        EXPECT_THROW(DailySetFromJson(bad), std::runtime_error) << bad.substr(0, 60);
}

TEST(DailyTaskTable, TheShippedTableGivesAFullDayOfOneHundredStars) {
    DailyTaskTable table = DailyTaskTable::Load(std::string(CINDERVALE_SOURCE_DATA) + "/quests/daily_tasks.json");
    ASSERT_EQ(table.gifts.size(), 5u);
    // The draw depends on the seed, so several seeds are tried: the total must hold whichever rows
    // come up. Three quests of 10 and three of 20 give 90, and the two fixed rows have to bring
    // the other 10. That makes the last milestone, at 5 x 20 = 100, reachable by claiming every
    // quest.
    for (int seed = 1; seed < 20; ++seed) {
        Random random(static_cast<uint64_t>(seed));
        CurrentDailyTask set = BuildDailySet(table, "d", random);
        ASSERT_EQ(set.tasks.size(), 8u);
        int stars = 0;
        for (const DailyTaskInfo& task : set.tasks) {
            stars += task.Stars();
            EXPECT_GE(task.task.amount, 1);
            if (task.task.name == TaskName::Online) EXPECT_EQ(task.task.amount, 1);
            for (char c : task.description) EXPECT_NE(c, ',');
        }
        EXPECT_EQ(stars, 100);
    }
}

// The two managers in a world of their own, as the main scene holds them.
struct DailyQuestRun : SaveRun {
    // The data root is set before Build, since the managers load their tables as they start.
    DailyQuestRun() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Build();
    }
    // Runs once per world. The two frames let the components start, after which the day's set
    // exists and Set can be used.
    void Build() {
        Node& root = world->Root();
        root.AddChild("game").Add<GameManager>();
        missions = &root.AddChild("missions").Add<MissionTaskManager>();
        quests = &root.AddChild("quests").Add<DailyTaskManager>();
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0 / 60);
    }
    // Restart leaves a world without these nodes, so Build adds them and points missions and
    // quests at the new ones. Anything a test took from the old managers, such as a reference from
    // Set, must not be used afterwards.
    void RestartGame() {
        Restart();
        Build();
    }
    // Looks the set up anew on each call, because CreatNewDailyTask and a restart replace it. It
    // must not be called when no set is open.
    CurrentDailyTask& Set() { return *quests->CURRENTDAILYTASK(); }
    // Goes through the real reader, so a saved set that breaks the format rules throws here and
    // fails the test.
    CurrentDailyTask StoredSet() { return DailySetFromJson(Stored(CurrentDailyTask::kKey)); }
    // Gives the count of the first quest of that kind, or -1 when the day has none, so a missing
    // quest is not mistaken for one that stands at 0.
    int Progress(TaskName name) {
        for (const DailyTaskInfo& task : Set().tasks)
            if (task.task.name == name) return task.task.progress;
        return -1;
    }
    MissionTaskManager* missions = nullptr;
    DailyTaskManager* quests = nullptr;
};

TEST_F(DailyQuestRun, AStartCountsOnlineAndTheDayChangeBuildsANewSet) {
    ASSERT_TRUE(quests->IsOpenTask());
    EXPECT_EQ(Set().date, PrefInfo::FormatDate(LocalTime{date::local_days{date::year{2026} / 3 / 2}}));
    EXPECT_EQ(Progress(TaskName::Online), 1);
    EXPECT_EQ(StoredSet().tasks[0].task.progress, 1);
    const std::string first = Set().date;
    // A second start on the same day keeps the set and counts once more (the quest is already full).
    RestartGame();
    EXPECT_EQ(Set().date, first);
    // Tomorrow, and yesterday, bring a new set.
    for (auto step : {24h, -48h}) {
        Advance(step);
        RestartGame();
        EXPECT_NE(Set().date, first);
        EXPECT_EQ(Progress(TaskName::Online), 1);
        EXPECT_EQ(StoredSet().date, Set().date);
    }
}

TEST_F(DailyQuestRun, ADamagedSetIsKeptAsideAndTheDayStartsAfresh) {
    // Valid JSON with a number where the date text belongs, so the refusal comes from the content
    // check and not from the parser.
    store->SetString(CurrentDailyTask::kKey, "{\"date\": 3}");
    RestartGame();
    ASSERT_TRUE(quests->IsOpenTask());
    EXPECT_EQ(Set().tasks.size(), 8u);
    // The original text is kept under a second key, as saving the new set overwrites the first
    // one.
    EXPECT_EQ(Stored(std::string(CurrentDailyTask::kKey) + ".unreadable"), "{\"date\": 3}");
}

TEST_F(DailyQuestRun, PlayMessagesAdvanceTheirQuests) {
    // A table of its own, so that every kind is in the set: the two fixed rows and every drawn one.
    DailyTaskTable table;
    // Every target is 9, so no quest finishes and each count equals the number of messages that
    // reached it. Two fixed rows, three of 10 stars and one of 20 fit the draw exactly, so the
    // random choice can leave none out.
    table.tasks = {Row(0, 0, TaskName::UseBooster, 9, 5),          Row(0, 1, TaskName::Spin, 9, 5),
                   Row(1, 1, TaskName::RaceTop3, 9, 10),           Row(1, 2, TaskName::RaceTop1, 9, 10),
                   Row(1, 3, TaskName::PassDailyChallenge, 9, 10), Row(2, 1, TaskName::FirstTryWinXLevel, 9, 20)};
    table.bigTasks = {Row(3, 0, TaskName::FinishDailyTask, 8, 50)};
    // The table has to be in place before the new set is made, since the set is built from it at
    // that moment.
    quests->table = table;
    quests->CreatNewDailyTask();
    MessageSystem::TriggerEvent(MessageKey::Booster::UseBooster);
    MessageSystem::TriggerEvent(MessageKey::Spin::UseSpin);
    // The place counts from 0: place 0 advances both race quests, place 2 only RaceTop3, and place
    // 3, the fourth, neither. That gives 2 and 1 below.
    MessageSystem::TriggerEvent(MessageKey::SkyRace::EndRace, 0);
    MessageSystem::TriggerEvent(MessageKey::SkyRace::EndRace, 2);
    MessageSystem::TriggerEvent(MessageKey::SkyRace::EndRace, 3);
    // The mode is read when the result arrives, so it is set before the message. A win in the
    // daily challenge must not count as a first try, which the 0 below checks.
    GameManager::Instance()->gameMode = GameMode::DailyChallenge;
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, true);
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, false);
    EXPECT_EQ(Progress(TaskName::UseBooster), 1);
    EXPECT_EQ(Progress(TaskName::Spin), 1);
    EXPECT_EQ(Progress(TaskName::RaceTop3), 2);
    EXPECT_EQ(Progress(TaskName::RaceTop1), 1);
    EXPECT_EQ(Progress(TaskName::PassDailyChallenge), 1);
    EXPECT_EQ(Progress(TaskName::FirstTryWinXLevel), 0);
    // A normal win is a first try unless the level was given up today in this run.
    GameManager::Instance()->gameMode = GameMode::Normal;
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, true);
    EXPECT_EQ(Progress(TaskName::FirstTryWinXLevel), 1);
    // A replay marks the level as given up, so the win after it leaves the count at 1. The mark is
    // stored apart from the quest set, under the key of LevelStatInDay.
    MessageSystem::TriggerEvent(MessageKey::Booster::UseReplay);
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, true);
    EXPECT_EQ(Progress(TaskName::FirstTryWinXLevel), 1);
    const CurrentDailyTask stored = StoredSet();
    EXPECT_TRUE(std::ranges::any_of(stored.tasks, [](const DailyTaskInfo& task) {
        return task.task.name == TaskName::FirstTryWinXLevel && task.task.progress == 1;
    }));
    EXPECT_FALSE(Stored(LevelStatInDay::kKey).empty());
}

TEST_F(DailyQuestRun, ClaimsCountStarsOnceAndAdvanceTheBigQuest) {
    CurrentDailyTask& set = Set();
    set.tasks[1].task.progress = set.tasks[1].task.amount;
    // The second call finds the quest claimed, and 8 and -1 lie outside the eight quests. Only the
    // first call may count, so there is one event, one step of the big quest and the 5 stars of
    // quest 1.
    quests->OnClaimdReward(1, nullptr);
    quests->OnClaimdReward(1, nullptr);
    quests->OnClaimdReward(8, nullptr);
    quests->OnClaimdReward(-1, nullptr);
    EXPECT_EQ(Set().Stars(), 5);
    EXPECT_EQ(Set().bigTask.task.progress, 1);
    EXPECT_EQ(std::ranges::count(events, "Quest_Daily_Small_Done"), 1);
    quests->OnClaimGiftProgress(0);
    quests->OnClaimGiftProgress(5);
    CurrentDailyTask stored = StoredSet();
    EXPECT_TRUE(stored.tasks[1].isClaimed);
    EXPECT_TRUE(stored.hadRecivedGiftInProgress[0]);
    EXPECT_FALSE(stored.hadRecivedGiftInProgress[1]);
}

TEST_F(DailyQuestRun, TheClaimThatFinishesTheBigQuestIsKept) {
    CurrentDailyTask& set = Set();
    // Sets the big quest one step short, so the claim of quest 0 both changes a small quest and
    // finishes the big one. Both changes have to end up in the same saved record.
    set.bigTask.task.progress = set.bigTask.task.amount - 1;
    set.tasks[0].task.progress = set.tasks[0].task.amount;
    int refreshed = 0;
    struct Counter : Component {};
    auto& counter = world->Root().AddChild("counter").Add<Counter>();
    quests->onChangeValue.Connect(counter, [&refreshed] { ++refreshed; });
    quests->OnClaimdReward(0, nullptr);
    EXPECT_EQ(Set().bigTask.task.progress, Set().bigTask.task.amount);
    // One claim changes two quests but tells the listeners once, after which they can redraw from
    // a settled set.
    EXPECT_EQ(refreshed, 1);
    // A restart finds the big quest waiting for its claim.
    RestartGame();
    EXPECT_EQ(Set().bigTask.task.progress, Set().bigTask.task.amount);
    EXPECT_TRUE(quests->HasUnclaimtask());
}

TEST_F(DailyQuestRun, AfterMidnightTheOldSetCountsInMemoryButIsNoLongerSaved) {
    // The stored text is compared as a whole, so even a save that altered nothing but the date
    // would be noticed.
    const std::string before = Stored(CurrentDailyTask::kKey);
    Advance(24h);
    MessageSystem::TriggerEvent(MessageKey::Booster::UseBooster);
    MessageSystem::TriggerEvent(MessageKey::Spin::UseSpin);
    EXPECT_EQ(Stored(CurrentDailyTask::kKey), before);
}

TEST_F(DailyQuestRun, TheToastMessageFollowsFiveFramesLater) {
    struct Listener : Component {
        std::vector<DailyTaskInfo> heard;
        void Hear(DailyTaskInfo task) { heard.push_back(std::move(task)); }
    };
    Frames(6);  // the start's own Online toast goes first
    auto& listener = world->Root().AddChild("listener").Add<Listener>();
    MessageSystem::StartListening(MessageKey::DailyQuest::FinishTask, &listener, &Listener::Hear);
    DailyTaskTable table;
    // Each kind occurs once and the rows are worth 5, so nothing is drawn on top and one spin
    // moves one quest. The target of 2 shows that progress alone, here 1 of 2, also sends the
    // message.
    table.tasks = {Row(0, 0, TaskName::Spin, 2, 5), Row(0, 1, TaskName::UseBooster, 1, 5)};
    table.bigTasks = {Row(3, 0, TaskName::FinishDailyTask, 8, 50)};
    quests->table = table;
    quests->CreatNewDailyTask();
    MessageSystem::TriggerEvent(MessageKey::Spin::UseSpin);
    Frames(4);
    EXPECT_TRUE(listener.heard.empty());
    Frames(2);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].task.progress, 1);
    // The listener is a local type in this test's world while the bus is reached through static
    // calls, so the registration is taken back before the world goes.
    MessageSystem::StopListening(MessageKey::DailyQuest::FinishTask, &listener, &Listener::Hear);
}

}  // namespace
}  // namespace cv::test

namespace cv::test {
namespace {

// The quest panel over the day's quests, as Home holds it.
struct DailyQuestPanel : DailyQuestRun {
    // The base constructor has already built the managers and run their first frames, so the panel
    // finds the day's set when it is placed.
    DailyQuestPanel() {
        panel = &DailyMissionPanel::Place(world->Root());
        Frames(2);
    }
    DailyMissionPanel* panel = nullptr;
};

TEST_F(DailyQuestPanel, TheBadgeWantsAClaimAndNeverShowsWhileLocked) {
    // The start's Online quest is done and waits for its claim.
    EXPECT_TRUE(panel->checkHasNotice());
    // With this remote text the quests are locked, and the badge stays away although the Online
    // claim is still open. A text that does not parse leaves them unlocked, so a bad remote value
    // does not take the quests from the player.
    store->SetString(DailyMissionPanel::kRemoteKey, "20,0");
    EXPECT_FALSE(panel->checkHasNotice());
    EXPECT_FALSE(panel->IsUnlockDailyMission());
    store->SetString(DailyMissionPanel::kRemoteKey, "not a number");
    EXPECT_TRUE(panel->IsUnlockDailyMission());

    for (size_t i = 0; i < Set().tasks.size(); ++i) {
        DailyTaskInfo& task = Set().tasks[i];
        if (task.task.progress >= task.task.amount) quests->OnClaimdReward(static_cast<int>(i), nullptr);
    }
    EXPECT_FALSE(panel->checkHasNotice());
    // 20 stars claimed: the first gift waits, until it is taken.
    for (DailyTaskInfo& task : Set().tasks) task.isClaimed = true;
    ASSERT_GE(Set().Stars(), 20);
    EXPECT_TRUE(panel->checkHasNotice());
    for (int i = 0; i < CurrentDailyTask::kMilestones; ++i) quests->OnClaimGiftProgress(i);
    EXPECT_FALSE(panel->checkHasNotice());
}

TEST_F(DailyQuestPanel, TheHomeButtonOpensTheQuestsOnceUnlockedAndOtherwiseTheDailyGift) {
    struct Gift : Component {
        int shown = 0;
        void Show() { ++shown; }
    };
    auto& gift = world->Root().AddChild("gift").Add<Gift>();
    MessageSystem::StartListening(MessageKey::Popup::ShowDailyReward, &gift, &Gift::Show);
    panel->IsUnlockDailyMission();
    panel->OpenViaBtnInHome();
    EXPECT_TRUE(panel->parent->ActiveSelf());
    EXPECT_EQ(gift.shown, 0);
    // The close waits for its button to come in; the shortcut closes at once.
    panel->OnClickClose();
    Frames(60);
    EXPECT_TRUE(panel->parent->ActiveSelf());
    panel->CloseNow();
    Frames(60);
    EXPECT_FALSE(panel->parent->ActiveSelf());

    store->SetString(DailyMissionPanel::kRemoteKey, "20,0");
    // The unlock is asked again after the remote text changed and before the button is used, so
    // that the press is decided by the new text.
    panel->IsUnlockDailyMission();
    panel->OpenViaBtnInHome();
    EXPECT_FALSE(panel->parent->ActiveSelf());
    EXPECT_EQ(gift.shown, 1);
    MessageSystem::StopListening(MessageKey::Popup::ShowDailyReward, &gift, &Gift::Show);
}

TEST_F(DailyQuestPanel, AClaimCutShortByTheCloseStillLandsOnce) {
    // The start's Online quest is done; its row is tapped and the panel closed before the claim lands.
    panel->OnOpen();
    Frames(90);
    TaskInfoUI& row = *panel->miniQuest[0];
    ASSERT_EQ(row.id, 0);
    ASSERT_TRUE(Set().tasks[0].task.IsComplete());
    row.OnClickClaim();
    // Six frames are a tenth of a second, which leaves the claim's animation under way when the
    // panel closes. The claim must be neither lost with the animation nor paid again by it.
    Frames(6);
    panel->CloseNow();
    Frames(90);
    EXPECT_FALSE(panel->parent->ActiveSelf());
    EXPECT_TRUE(Set().tasks[0].isClaimed);
    EXPECT_TRUE(StoredSet().tasks[0].isClaimed);
    EXPECT_EQ(std::ranges::count(events, "Quest_Daily_Small_Done"), 1);
    // Opened again, the row shows the claim done and offers nothing more.
    panel->OnOpen();
    Frames(90);
    EXPECT_FALSE(row.btnClaim->ActiveSelf());
    EXPECT_EQ(std::ranges::count(events, "Quest_Daily_Small_Done"), 1);
}

}  // namespace
}  // namespace cv::test

namespace cv::test {
namespace {

TEST(DailyTaskSet, AnUnreadableTableGivesAnEmptyDayThatStillReadsBack) {
    Random random(1);
    // An empty table leaves the big quest at its defaults. Such a set offers no bubble and no
    // claim, but the reader has to accept it; otherwise the next start would treat the day's own
    // save as damaged.
    CurrentDailyTask set = BuildDailySet(DailyTaskTable{}, "d", random);
    EXPECT_TRUE(set.tasks.empty());
    EXPECT_FALSE(HasUnclaimedTask(set));
    EXPECT_EQ(PickPopupTask(set, -1, random), std::nullopt);
    EXPECT_NO_THROW(DailySetFromJson(ToJson(set)));
}

}  // namespace
}  // namespace cv::test

namespace cv::test {
namespace {

TEST_F(DailyQuestRun, TheBubbleShowsAQuestAndItsRowStaysInPlaceAsTheQuestMoves) {
    Node& home = world->Root().AddChild("home");
    // MissionBtn::Place is given a Home that already has this column, so the child is added first.
    home.AddChild("left-col").id = "left-col";
    MissionBtn& button = MissionBtn::Place(home);
    Frames(3);
    ASSERT_TRUE(button.popupTask->ActiveSelf());
    const int id = DailyTaskManager::CurrentPopUpTaskID();
    ASSERT_GE(id, 0);
    TaskInfoUI& row = *button.taskUI;
    const int place = row.GetNode().SiblingIndex();
    // The bubble's quest done: the row offers its claim where it stands.
    const TaskName name = id == kBigTaskId ? Set().bigTask.task.name : Set().tasks[static_cast<size_t>(id)].task.name;
    // A step of 99 is cut to the target, so the quest is finished whatever its amount. The kind
    // comes from the big quest or from the set, because the big quest's id is no index into tasks.
    quests->UpdateTask(99, name);
    Frames(3);
    EXPECT_EQ(row.GetNode().SiblingIndex(), place);
    EXPECT_TRUE(row.btnClaim->ActiveSelf());
    // Hidden by its close, the bubble leaves the arrow that brings it back.
    button.OnClickHide();
    Frames(40);
    EXPECT_FALSE(button.popupTask->ActiveSelf());
    EXPECT_TRUE(button.arrowShow->ActiveSelf());
    EXPECT_EQ(std::ranges::count(events, "Quest_Hide"), 1);
    // The bubble is already hidden, so a second press must not log another event.
    button.OnClickHide();
    EXPECT_EQ(std::ranges::count(events, "Quest_Hide"), 1);
}

}  // namespace
}  // namespace cv::test

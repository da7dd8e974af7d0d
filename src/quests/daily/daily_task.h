#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "core/util/reward_kinds.h"

namespace cv {

class Random;

// What a daily quest counts.
enum class TaskName : int {
    None = 0,
    PassLevelNormal = 1,
    PassLevelHard = 2,
    PassLevelSuperHard = 3,
    FirstTryWinXLevel = 4,
    UseBooster = 5,
    Online = 6,
    Spin = 7,
    PassDailyChallenge = 8,
    FinishDailyTask = 9,
    RaceTop3 = 10,
    RaceTop1 = 11,
};
BOOST_DESCRIBE_ENUM(TaskName, None, PassLevelNormal, PassLevelHard, PassLevelSuperHard, FirstTryWinXLevel, UseBooster,
                    Online, Spin, PassDailyChallenge, FinishDailyTask, RaceTop3, RaceTop1)

// What one step of progress did to a task: still short, just finished, or finished before.
enum class UpdateTaskResult : int { UnDone = 0, IsFinish = 1, Pending = 2 };

// A task's count toward its target.
struct DailyTask {
    int progress = 0;
    int amount = 0;
    TaskName name = TaskName::None;

    // One step of `value` on a task of the event's kind; nothing (and no outcome) for another kind. The
    // progress stays within 0 .. amount, and a task finished before reports Pending, however big the step.
    std::optional<UpdateTaskResult> UpdateTask(int value, TaskName kind);
    bool IsComplete() const { return progress >= amount; }
};

// One quest of the day, and one row of the quest table. The first reward's value is its stars.
struct DailyTaskInfo {
    // Authored numbers that only decide which rows the daily draw leaves out.
    int mainID = 0;
    int subID = 0;
    // 0: never offered by the home bubble.
    int piorityID = 0;
    bool isClaimed = false;
    DailyTask task;
    // "X" stands for the target.
    std::string description;
    RewardGiftData rewards;
    // The row's place in the quest panel: 0 and 1 for the fixed quests, 3 to 8 for the drawn ones.
    int order = 0;

    int Stars() const { return rewards.reward.empty() ? 0 : rewards.reward.front().value; }
    // The text with every "X" replaced by the target.
    std::string Text() const;
};

// The day's quests, saved under "CurrentDailyTask".
struct CurrentDailyTask {
    static constexpr std::string_view kKey = "CurrentDailyTask";
    static constexpr int kMilestones = 5;
    static constexpr int kStarsPerMilestone = 20;
    static constexpr int kMaxTasks = 8;

    // Midnight of the day, in the game's date text.
    std::string date;
    DailyTaskInfo bigTask;
    std::vector<DailyTaskInfo> tasks;
    std::array<bool, kMilestones> hadRecivedGiftInProgress{};

    // The stars of the claimed small quests; the big quest's are not counted.
    int Stars() const;
    // Milestone i is reached at 20, 40, 60, 80 and 100 stars.
    static int MilestoneStars(int index) { return kStarsPerMilestone * (index + 1); }
    bool MilestoneClaimable(int index) const;
};

// A quest, or the set, as stored. The set in member order: "date", "bigTask", "tasks",
// "hadRecivedGiftInProgress".
std::string ToJson(const CurrentDailyTask& set);
// Throws std::runtime_error naming the fault for a text that is no such set: not JSON, a member of the
// wrong type, more than eight quests, other than five flags, a quest with no reward or a target below 1.
CurrentDailyTask DailySetFromJson(std::string_view text);
// One quest of an authored table, in the stored form; throws as above.
DailyTaskInfo DailyTaskFromJson(const std::string& text);

// The quest table: the rows and the big quests, of which only the first is used.
struct DailyTaskTable {
    std::vector<DailyTaskInfo> tasks;
    std::vector<DailyTaskInfo> bigTasks;
    // The five milestone gifts, in milestone order.
    std::vector<RewardGiftData> gifts;

    // data/quests/daily_tasks.json; throws naming the file and the fault.
    static DailyTaskTable Load(const std::string& file);
};

// Quest rows from the authoring sheet: comma-separated lines of mainID, subID, the kind's number, a column
// not read, the target, a reward token "type_icon_stars", the text and piorityID. Each line is echoed to
// the log; a blank one is skipped, and one that cannot be read is reported and skipped. Every row starts
// unclaimed at 0, with one star reward of its count.
std::vector<DailyTaskInfo> CreatTasksFromData(std::string_view text);
// The same, adding "line N: fault" to `faults` for each line skipped.
std::vector<DailyTaskInfo> CreatTasksFromData(std::string_view text, std::vector<std::string>& faults);

// A new set for the day: the two fixed rows (0 and 1), then three 10-star and three 20-star rows drawn
// from the table without the excluded pairs. Every quest is a copy of its row with its own order.
CurrentDailyTask BuildDailySet(const DailyTaskTable& table, std::string date, Random& random);

// What one progress event did to the set.
struct DailyProgress {
    bool bigTaskFinished = false;
    // The quest the toast shows: the last one the event finished, else the first it moved but did not
    // finish; none when no quest of the kind moved.
    std::optional<size_t> toast;
};
// The big quest first; when that finishes, the small ones are left alone.
DailyProgress ApplyProgress(CurrentDailyTask& set, int value, TaskName kind);

// The home bubble's quest id (5 the big quest, else a place in `tasks`), from the remembered id and the
// unclaimed quests the bubble may offer; none when nothing is left.
inline constexpr int kBigTaskId = 5;
struct PopupTask {
    int id = -1;
    // The big quest; the small quest at place 5 is remembered under the same id, and comes back as the big one.
    bool big = false;
};
std::optional<PopupTask> PickPopupTask(const CurrentDailyTask& set, int stored, Random& random);
// A finished quest waits for its claim (the big one too).
bool HasUnclaimedTask(const CurrentDailyTask& set);

}  // namespace cv

/*
 * Builds, counts, saves and reads back the set of quests for one day. Rows come from the authored
 * JSON table or from sheet text; BuildDailySet copies table rows into a fresh set, ApplyProgress
 * feeds game events into it, and ToJson and DailySetFromJson carry it through the save. Readers
 * refuse bad values with an exception, except the sheet reader, which skips the bad line and notes
 * it. Later code leans on what they check: targets of at least 1, and in a saved set progress
 * between zero and the target.
 */
#include "quests/daily/daily_task.h"

#include <fmt/format.h>
#include <boost/describe/enum_from_string.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "core/util/sheet_text.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rewards/reward_tables.h"

namespace cv {

namespace {

using sheet::Split;
using sheet::Trim;

using json = nlohmann::ordered_json;

constexpr LogTag kLog{"DailyTask"};

// Rows of these (mainID, subID) pairs are never drawn: they stand for quests that cannot be done every
// day, such as the races.
constexpr std::pair<int, int> kExcluded[] = {{1, 5}, {2, 5}, {2, 6}};

// Both numbers must match: (1, 5) is left out while (1, 4) and (3, 5) stay in.
bool Excluded(const DailyTaskInfo& row) {
    return std::ranges::any_of(kExcluded,
                               [&](auto pair) { return pair.first == row.mainID && pair.second == row.subID; });
}

// TaskFrom demands each key written here, so a key added or renamed must change in both. Enums are
// saved as their numbers, so reordering their values would change what an existing save means.
json TaskJson(const DailyTaskInfo& info) {
    json rewards = json::array();
    for (const BrennicRewardData& reward : info.rewards.reward)
        rewards.push_back(
            {{"rewardType", static_cast<int>(reward.rewardType)}, {"value", reward.value}, {"idIcon", reward.idIcon}});
    return {
        {"mainID", info.mainID},
        {"subID", info.subID},
        {"piorityID", info.piorityID},
        {"isClaimed", info.isClaimed},
        {"task",
         {{"progress", info.task.progress}, {"amount", info.task.amount}, {"name", static_cast<int>(info.task.name)}}},
        {"description", info.description},
        {"rewards",
         {{"giftHolder", static_cast<int>(info.rewards.giftHolder)},
          {"allowX2", info.rewards.allowX2},
          {"mustBuyCanReceive", info.rewards.mustBuyCanReceive},
          {"hasGiftRandom", info.rewards.hasGiftRandom},
          {"reward", std::move(rewards)}}},
        {"order", info.order}};
}

const json& Member(const json& object, const char* name) {
    // A missing key is an error that names the key, not a silent default. The test for an object
    // comes first, so a list or a number in its place gives the same message.
    if (!object.is_object() || !object.contains(name)) throw std::runtime_error(fmt::format("no \"{}\"", name));
    return object.at(name);
}

template <class E>
E EnumNumber(const json& value, const char* name, int last) {
    int number = value.get<int>();
    // last is itself allowed: with last = 2 the numbers 0, 1 and 2 pass, and 3 or -1 throws.
    // Without this the cast would accept a number that is no value of the enum.
    if (number < 0 || number > last) throw std::runtime_error(fmt::format("\"{}\" is {}", name, number));
    return static_cast<E>(number);
}

DailyTaskInfo TaskFrom(const json& object) {
    DailyTaskInfo info;
    info.mainID = Member(object, "mainID").get<int>();
    info.subID = Member(object, "subID").get<int>();
    info.piorityID = Member(object, "piorityID").get<int>();
    info.isClaimed = Member(object, "isClaimed").get<bool>();
    const json& task = Member(object, "task");
    info.task.progress = Member(task, "progress").get<int>();
    info.task.amount = Member(task, "amount").get<int>();
    // RaceTop1 is the highest kind accepted, here and in SheetRow, so a kind numbered above it
    // would be refused until both bounds move.
    info.task.name = EnumNumber<TaskName>(Member(task, "name"), "name", static_cast<int>(TaskName::RaceTop1));
    if (info.task.amount < 1) throw std::runtime_error(fmt::format("a quest's target is {}", info.task.amount));
    // The target must be checked first, as clamp needs its lower bound not above its upper one. A
    // saved 12 of 10 reads back as 10.
    info.task.progress = std::clamp(info.task.progress, 0, info.task.amount);
    info.description = Member(object, "description").get<std::string>();
    const json& gift = Member(object, "rewards");
    info.rewards.giftHolder = EnumNumber<GiftHolder>(Member(gift, "giftHolder"), "giftHolder", 2);
    info.rewards.allowX2 = Member(gift, "allowX2").get<bool>();
    info.rewards.mustBuyCanReceive = Member(gift, "mustBuyCanReceive").get<bool>();
    info.rewards.hasGiftRandom = Member(gift, "hasGiftRandom").get<bool>();
    for (const json& row : Member(gift, "reward")) {
        BrennicRewardData reward;
        reward.rewardType = EnumNumber<BrennicRewardType>(Member(row, "rewardType"), "rewardType",
                                                          static_cast<int>(BrennicRewardType::SkinFrame));
        reward.value = Member(row, "value").get<int>();
        reward.idIcon = Member(row, "idIcon").get<int>();
        info.rewards.reward.push_back(reward);
    }
    if (info.rewards.reward.empty()) throw std::runtime_error("a quest has no reward");
    info.order = Member(object, "order").get<int>();
    return info;
}

// A row of the authored table: {"mainID", "subID", "name", "amount", "stars", "description", "piorityID"}.
DailyTaskInfo TableRow(const json& row) {
    DailyTaskInfo info;
    info.mainID = Member(row, "mainID").get<int>();
    info.subID = Member(row, "subID").get<int>();
    // The one key a row may leave out. Zero keeps the quest out of the random choice in
    // PickPopupTask.
    info.piorityID = row.value("piorityID", 0);
    const std::string name = Member(row, "name").get<std::string>();
    // The table names the kind by its enumerator, and the spelling must match exactly, capitals
    // included.
    if (!boost::describe::enum_from_string(name.c_str(), info.task.name))
        throw std::runtime_error(fmt::format("\"{}\" is no quest kind", name));
    info.task.amount = Member(row, "amount").get<int>();
    if (info.task.amount < 1) throw std::runtime_error(fmt::format("a quest's target is {}", info.task.amount));
    const int stars = Member(row, "stars").get<int>();
    if (stars < 1) throw std::runtime_error(fmt::format("a quest is worth {} stars", stars));
    info.rewards.reward.push_back({BrennicRewardType::star, stars, 0});
    info.description = Member(row, "description").get<std::string>();
    return info;
}

// The rows worth exactly `stars`, in a fresh random order: each row draws a key and they are sorted by it.
std::vector<const DailyTaskInfo*> Drawn(const std::vector<const DailyTaskInfo*>& pool, int stars, Random& random) {
    std::vector<std::pair<float, const DailyTaskInfo*>> keyed;
    for (const DailyTaskInfo* row : pool)
        if (row->Stars() == stars) keyed.emplace_back(random.Value(), row);
    // Sorted in place: equal keys keep the table's order, as the rows came.
    std::ranges::sort(keyed, [](const auto& a, const auto& b) {
        // The rows are pointers into one vector, so comparing them puts equal keys in table order.
        // Keys 0.7, 0.1 and 0.4 for rows A, B and C give the order B, C, A.
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
    std::vector<const DailyTaskInfo*> drawn;
    // Takes three rows at most; a pool with fewer of that worth gives fewer, and none is no error.
    for (size_t i = 0; i < keyed.size() && i < 3; ++i) drawn.push_back(keyed[i].second);
    return drawn;
}

int Number(std::string_view text, std::string_view what) {
    return sheet::Integer(text, what, "is no number");
}

// Turns one line into a quest by column position; column 3 is not read, and columns after the
// eighth are ignored. "1,2,3,a,10,b_c_20,Win X,1" gives mainID 1, subID 2, kind 3, a target of 10,
// 20 stars and piorityID 1.
DailyTaskInfo SheetRow(std::string_view line) {
    const std::vector<std::string_view> columns = Split(line, ',');
    if (columns.size() < 8) throw std::runtime_error(fmt::format("{} columns, not 8", columns.size()));
    DailyTaskInfo row;
    row.mainID = Number(columns[0], "mainID");
    row.subID = Number(columns[1], "subID");
    const int kind = Number(columns[2], "the kind");
    if (kind < 0 || kind > static_cast<int>(TaskName::RaceTop1))
        throw std::runtime_error(fmt::format("{} is no quest kind", kind));
    row.task = {0, Number(columns[4], "the target"), static_cast<TaskName>(kind)};
    if (row.task.amount < 1) throw std::runtime_error(fmt::format("a quest's target is {}", row.task.amount));
    // The stars are the third part between underscores, and later parts are ignored.
    const std::vector<std::string_view> token = Split(columns[5], '_');
    if (token.size() < 3) throw std::runtime_error(fmt::format("\"{}\" is no reward token", columns[5]));
    const int stars = Number(token[2], "the stars");
    // The game's table refuses a quest worth no stars, and with it every other quest of the day.
    if (stars < 1) throw std::runtime_error(fmt::format("a quest is worth {} stars", stars));
    row.rewards.reward.push_back({BrennicRewardType::star, stars, 0});
    row.description = std::string(Trim(columns[6]));
    row.piorityID = Number(columns[7], "piorityID");
    return row;
}

}  // namespace

// For callers that do not need the faults; they are still logged.
std::vector<DailyTaskInfo> CreatTasksFromData(std::string_view text) {
    std::vector<std::string> faults;
    return CreatTasksFromData(text, faults);
}

std::vector<DailyTaskInfo> CreatTasksFromData(std::string_view text, std::vector<std::string>& faults) {
    std::vector<DailyTaskInfo> rows;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        if (Trim(line).empty()) continue;
        kLog.Info("{}", Trim(line));
        // The try stands inside the loop, so a bad line costs only itself and the rows around it
        // are kept.
        try {
            rows.push_back(SheetRow(Trim(line)));
        } catch (const std::exception& e) {
            kLog.Warn("quest sheet line {} skipped: {}", number, e.what());
            faults.push_back(fmt::format("line {}: {}", number, e.what()));
        }
    }
    return rows;
}

// Nothing comes back for another kind, which sets it apart from UnDone, where the kind matched but
// the target is not reached. With 8 of 10 done, a step of 5 stops at 10 and returns IsFinish; the
// next step returns Pending, so one finish is reported once.
std::optional<UpdateTaskResult> DailyTask::UpdateTask(int value, TaskName kind) {
    if (kind != name) return std::nullopt;
    const int old = progress;
    progress = std::clamp(progress + value, 0, amount);
    // Judged by the progress before the step, which is why the old value is kept.
    if (old >= amount) return UpdateTaskResult::Pending;
    if (progress >= amount && value > 0) return UpdateTaskResult::IsFinish;
    return UpdateTaskResult::UnDone;
}

std::string DailyTaskInfo::Text() const {
    std::string text;
    const std::string target = std::to_string(task.amount);
    for (char c : description) {
        // Each capital X becomes the target, so "Win X games" with a target of 5 reads "Win 5
        // games". A description cannot hold a capital X for any other use.
        if (c == 'X')
            text += target;
        else
            text += c;
    }
    return text;
}

// Finished quests add nothing until they are claimed, and the big quest is not part of the sum.
int CurrentDailyTask::Stars() const {
    int stars = 0;
    for (const DailyTaskInfo& task : tasks)
        if (task.isClaimed) stars += task.Stars();
    return stars;
}

bool CurrentDailyTask::MilestoneClaimable(int index) const {
    // The range test comes first because the flag below is read by index.
    if (index < 0 || index >= kMilestones) return false;
    return !hadRecivedGiftInProgress[static_cast<size_t>(index)] && Stars() >= MilestoneStars(index);
}

// The five-flag list and the key names are what DailySetFromJson insists on, so the two functions
// have to change together.
std::string ToJson(const CurrentDailyTask& set) {
    json tasks = json::array();
    for (const DailyTaskInfo& task : set.tasks) tasks.push_back(TaskJson(task));
    json flags = json::array();
    for (bool flag : set.hadRecivedGiftInProgress) flags.push_back(flag);
    json out;
    out["date"] = set.date;
    out["bigTask"] = TaskJson(set.bigTask);
    out["tasks"] = std::move(tasks);
    out["hadRecivedGiftInProgress"] = std::move(flags);
    return out.dump();
}

CurrentDailyTask DailySetFromJson(std::string_view text) {
    try {
        json in = json::parse(text);
        CurrentDailyTask set;
        set.date = Member(in, "date").get<std::string>();
        set.bigTask = TaskFrom(Member(in, "bigTask"));
        const json& tasks = Member(in, "tasks");
        if (!tasks.is_array()) throw std::runtime_error("\"tasks\" is not a list");
        // A set with more quests than kMaxTasks is refused whole, since the panel has no rows for
        // the rest.
        if (tasks.size() > static_cast<size_t>(CurrentDailyTask::kMaxTasks))
            throw std::runtime_error(fmt::format("{} quests in one day", tasks.size()));
        for (const json& task : tasks) set.tasks.push_back(TaskFrom(task));
        const json& flags = Member(in, "hadRecivedGiftInProgress");
        // The exact count is checked before the loop, which writes into the set's flags by index.
        if (!flags.is_array() || flags.size() != static_cast<size_t>(CurrentDailyTask::kMilestones))
            throw std::runtime_error("the milestone flags are not five");
        for (size_t i = 0; i < flags.size(); ++i) set.hadRecivedGiftInProgress[i] = flags[i].get<bool>();
        return set;
    } catch (const json::exception& e) {
        // The library's exceptions are not runtime_errors, so they are turned into one here and a
        // caller has a single type to catch.
        throw std::runtime_error(e.what());
    }
}

DailyTaskInfo DailyTaskFromJson(const std::string& text) {
    try {
        return TaskFrom(json::parse(text));
    } catch (const json::exception& e) {
        throw std::runtime_error(e.what());
    }
}

DailyTaskTable DailyTaskTable::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file));
    try {
        json data = json::parse(in);
        DailyTaskTable table;
        for (const json& row : Member(data, "tasks")) table.tasks.push_back(TableRow(row));
        for (const json& row : Member(data, "bigTasks")) table.bigTasks.push_back(TableRow(row));
        for (const json& gift : Member(data, "gifts")) table.gifts.push_back(ParseRewardGift(gift));
        // BuildDailySet gives the first two rows out each day, so their place in the table has a
        // meaning and the table cannot be shorter.
        if (table.tasks.size() < 2) throw std::runtime_error("the table needs its two fixed quests");
        if (table.bigTasks.empty()) throw std::runtime_error("the table has no big quest");
        return table;
    } catch (const std::exception& e) {
        // Puts the file's name before whatever went wrong, be it syntax, a missing key or a bad
        // row.
        throw std::runtime_error(fmt::format("{}: {}", file, e.what()));
    }
}

// Puts the table's first two rows in front, then up to three random rows worth 10 stars and up to
// three worth 20, so a day holds eight quests at most. Progress and claims start from zero
// whatever the table says.
CurrentDailyTask BuildDailySet(const DailyTaskTable& table, std::string date, Random& random) {
    CurrentDailyTask set;
    set.date = std::move(date);
    // Copies: a fixed row drawn again stands twice, and each copy counts, claims and sorts on its own.
    auto add = [&set](const DailyTaskInfo& row, int order) {
        DailyTaskInfo task = row;
        task.task.progress = 0;
        task.isClaimed = false;
        task.order = order;
        set.tasks.push_back(std::move(task));
    };
    for (size_t i = 0; i < 2 && i < table.tasks.size(); ++i) add(table.tasks[i], static_cast<int>(i));
    // Holds pointers into the table, which must not change during this call; add copies each row,
    // so the finished set does not depend on the table.
    std::vector<const DailyTaskInfo*> pool;
    for (const DailyTaskInfo& row : table.tasks)
        if (!Excluded(row)) pool.push_back(&row);
    // The fixed rows have orders 0 and 1 and the drawn ones go on from 3: a full day ends at 8.
    int order = 3;
    for (int stars : {10, 20})
        for (const DailyTaskInfo* row : Drawn(pool, stars, random)) add(*row, order++);
    if (!table.bigTasks.empty()) {
        set.bigTask = table.bigTasks.front();
        set.bigTask.task.progress = 0;
        set.bigTask.isClaimed = false;
    } else {
        // A table that could not be read: no big quest to offer, and the set still reads back.
        set.bigTask.task.amount = 1;
        // Marked as claimed, so HasUnclaimedTask and the last choice in PickPopupTask pass it by.
        // The target of 1 and the reward of zero stars are there because TaskFrom refuses a quest
        // without them.
        set.bigTask.isClaimed = true;
        set.bigTask.rewards.reward.push_back({BrennicRewardType::star, 0, 0});
    }
    return set;
}

DailyProgress ApplyProgress(CurrentDailyTask& set, int value, TaskName kind) {
    DailyProgress result;
    // The big quest counts the step first, and the loop over the small quests runs only when this
    // step did not finish it.
    if (set.bigTask.task.UpdateTask(value, kind) == UpdateTaskResult::IsFinish) {
        result.bigTaskFinished = true;
        return result;
    }
    std::optional<size_t> finished;
    std::optional<size_t> moved;
    for (size_t i = 0; i < set.tasks.size(); ++i) {
        std::optional<UpdateTaskResult> outcome = set.tasks[i].task.UpdateTask(value, kind);
        // The last quest to finish wins, but the first to move. If quest 1 moves while 3 and 4
        // finish, the toast is for 4; if none finishes, it is for 1. When nothing of this kind
        // moved, the toast stays empty.
        if (outcome == UpdateTaskResult::IsFinish) finished = i;
        if (outcome == UpdateTaskResult::UnDone && !moved) moved = i;
    }
    result.toast = finished ? finished : moved;
    return result;
}

std::optional<PopupTask> PickPopupTask(const CurrentDailyTask& set, int stored, Random& random) {
    if (stored == kBigTaskId) return PopupTask{kBigTaskId, true};
    // The stored choice is kept while its quest is unclaimed, so the popup does not jump between
    // quests. The upper test guards against an index left over from a day with more quests.
    if (stored >= 1 && static_cast<size_t>(stored) < set.tasks.size() &&
        !set.tasks[static_cast<size_t>(stored)].isClaimed)
        return PopupTask{stored, false};
    std::vector<int> candidates;
    // A quest takes part in the draw only if it is unclaimed and its piorityID is not zero.
    for (size_t i = 0; i < set.tasks.size(); ++i)
        if (!set.tasks[i].isClaimed && set.tasks[i].piorityID != 0) candidates.push_back(static_cast<int>(i));
    if (!candidates.empty())
        return PopupTask{candidates[static_cast<size_t>(random.Range(0, static_cast<int32_t>(candidates.size())))],
                         false};
    // The big quest is offered when no small one qualifies; once it is claimed too, there is
    // nothing to show.
    if (!set.bigTask.isClaimed) return PopupTask{kBigTaskId, true};
    return std::nullopt;
}

bool HasUnclaimedTask(const CurrentDailyTask& set) {
    // Equality is enough, because UpdateTask and TaskFrom both hold progress at the target.
    auto waiting = [](const DailyTaskInfo& task) { return !task.isClaimed && task.task.progress == task.task.amount; };
    return waiting(set.bigTask) || std::ranges::any_of(set.tasks, waiting);
}

}  // namespace cv

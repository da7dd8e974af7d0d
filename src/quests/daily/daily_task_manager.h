#pragma once
#include <optional>
#include <string_view>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "quests/daily/daily_task.h"

namespace cv {

class BigQuestTaskUI;
class TaskInfoUI;

// Owns the day's quests: builds a set when the day has changed, applies progress from
// `MissionTaskManager`, saves, takes claims, and serves the quest panel and the home bubble. One lives
// in the main scene for the whole run. The day is looked at only when it starts: after midnight the old
// set goes on counting in memory and is no longer saved, and the next start builds a new one.
class DailyTaskManager : public Component {
public:
    static constexpr std::string_view kPopupKey = "CurrentPopUpTaskID";

    static DailyTaskManager* Instance();

    DailyTaskTable table;
    // Run after every applied progress event (the quest rows refresh on it).
    Signal<> onChangeValue;
    // Seconds of play time when the set was built in this run.
    double timeStart = 0;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void CreatNewDailyTask();
    void UpdateTask(int value, TaskName name);
    void OnClaimdReward(int id, TaskInfoUI* row);
    void OnClaimdBigReward(BigQuestTaskUI* row);
    void OnClaimGiftProgress(int id);
    void OnGoToTask(TaskName name);
    // The home bubble's quest, remembered so that it comes back while unclaimed.
    std::optional<PopupTask> GetSmallPopupTask();
    static void SetCurrentPopUpTaskID(int id);
    static int CurrentPopUpTaskID();
    bool HasUnclaimtask() const;
    // Saves the set, only on its own day.
    void SetCurrentTask();
    // Counts the whole minutes played since the last count as Online progress.
    void UpdateTimeOnline();

    bool IsOpenTask() const { return set_.has_value(); }
    CurrentDailyTask* CURRENTDAILYTASK() { return set_ ? &*set_ : nullptr; }
    const CurrentDailyTask* CURRENTDAILYTASK() const { return set_ ? &*set_ : nullptr; }
    static bool Unlocked() { return true; }
    // No more progress until the next start.
    void SetLock() { set_.reset(); }

private:
    static Routine SendFinish(Ref<DailyTaskManager> self, DailyTaskInfo task);
    std::optional<CurrentDailyTask> ReadStored();
    void CheckDay();
    void OnProgress(int value, TaskName name) { UpdateTask(value, name); }
    std::optional<CurrentDailyTask> set_;
    bool subscribed_ = false;
};

}  // namespace cv

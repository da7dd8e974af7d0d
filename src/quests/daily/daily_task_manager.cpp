/*
 * Keeps one day's quests in memory and writes them back to the preferences as they change.
 * Creation publishes the instance and reads the table and the stored set; the start then keeps
 * that set if it is today's or draws a new one. From there progress events and claims change set_
 * and end in SetCurrentTask, which writes nothing once the set's date is no longer today's.
 * Without a set, after SetLock for instance, progress and claims are ignored.
 */
#include "quests/daily/daily_task_manager.h"

#include <cmath>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "core/sound/audio_manager.h"
#include "core/windows/panel.h"
#include "core/windows/placement.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "home/home_ui_handle.h"
#include "home/spin/spin_popup.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "quests/daily/big_quest_task_ui.h"
#include "quests/daily/daily_mission_panel.h"
#include "quests/daily/mission_task_manager.h"
#include "quests/daily/task_info_ui.h"
#include "quests/daily_challenge/daily_challenge_ui.h"

namespace cv {

namespace {

constexpr LogTag kLog{"DailyTaskManager"};
constexpr int kToastFrames = 5;

// Held in the World's statics, so the instance belongs to one world and Instance() gives null when
// there is no current world.
struct DailyStatics {
    Ref<DailyTaskManager> instance;
};

// Local time cut down to midnight, which is why a set's date text carries the day and no hour.
LocalTime Today() {
    return LocalTime{date::floor<date::days>(Device::Time().LocalNow())};
}

// Text that does not parse as a date counts as another day, so CheckDay replaces such a set and
// SetCurrentTask does not save it.
bool IsToday(const std::string& text) {
    std::optional<LocalTime> day = PrefInfo::ParseDate(text);
    return day && date::floor<date::days>(*day) == date::floor<date::days>(Today());
}

}  // namespace

DailyTaskManager* DailyTaskManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<DailyStatics>().instance.TryGet() : nullptr;
}

void DailyTaskManager::OnCreated() {
    GetWorld().Statics<DailyStatics>().instance = Ref<DailyTaskManager>(this);
    const std::string file = (Layouts::DataRoot() / "quests" / "daily_tasks.json").string();
    try {
        table = DailyTaskTable::Load(file);
    } catch (const std::exception& e) {
        // Without its table the day has no quests; nothing else is touched.
        kLog.Error("{}", e.what());
    }
    // This may still be yesterday's set; CheckDay settles that at the start, and until then
    // SetCurrentTask will not write it.
    set_ = ReadStored();
}

void DailyTaskManager::OnStarted() {
    if (MissionTaskManager* missions = MissionTaskManager::Instance()) {
        missions->onUpdate.Connect(this, &DailyTaskManager::OnProgress);
        subscribed_ = true;
    }
    // Must come before the Online step below, so that the step counts on today's set and not on
    // one about to be replaced.
    CheckDay();
    // Every start of the game counts once toward the Online quests.
    if (MissionTaskManager* missions = MissionTaskManager::Instance()) missions->UpdateTask(1, TaskName::Online);
}

void DailyTaskManager::OnDestroyed() {
    if (MissionTaskManager* missions = MissionTaskManager::Instance(); missions && subscribed_)
        missions->onUpdate.Disconnect(*this);
    DailyStatics& statics = GetWorld().Statics<DailyStatics>();
    // Cleared only while it still points here, so a newer manager that has taken the slot keeps
    // it.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

// Gives nullopt both for nothing stored and for text that cannot be read, so the caller treats the
// two alike and builds a new set.
std::optional<CurrentDailyTask> DailyTaskManager::ReadStored() {
    Preferences& prefs = Device::Prefs();
    std::string text = prefs.GetString(CurrentDailyTask::kKey, "");
    if (text.empty()) return std::nullopt;
    try {
        return DailySetFromJson(text);
    } catch (const std::exception& e) {
        // Kept aside for a look; the day starts with a new set.
        kLog.Error("{} cannot be read ({}); kept under {}.unreadable", CurrentDailyTask::kKey, e.what(),
                   CurrentDailyTask::kKey);
        // The new set is soon saved over the main key, so this copy is what remains of the
        // unreadable text.
        prefs.SetString(std::string(CurrentDailyTask::kKey) + ".unreadable", text);
        return std::nullopt;
    }
}

void DailyTaskManager::CheckDay() {
    std::optional<CurrentDailyTask> stored = ReadStored();
    if (stored && IsToday(stored->date)) {
        set_ = std::move(stored);
        return;
    }
    if (stored) kLog.Info("{} {}", PrefInfo::FormatDate(Today()), stored->date);
    CreatNewDailyTask();
}

void DailyTaskManager::CreatNewDailyTask() {
    // Online minutes for the new set are counted from here, not from the start of the run.
    timeStart = GetWorld().time.realTime;
    set_ = BuildDailySet(table, PrefInfo::FormatDate(Today()), Device::Rand());
    SetCurrentTask();
}

void DailyTaskManager::SetCurrentTask() {
    if (!set_ || !IsToday(set_->date)) return;
    Device::Prefs().SetString(CurrentDailyTask::kKey, ToJson(*set_));
}

// Applies one event to the whole set, then tells the listeners and saves. Listeners run before the
// save, so they read the new counts from memory, not from the preferences.
void DailyTaskManager::UpdateTask(int value, TaskName name) {
    if (!set_) return;
    kLog.Debug("Oke Update task");
    DailyProgress progress = ApplyProgress(*set_, value, name);
    if (progress.bigTaskFinished) {
        kLog.Error("Finish big task");
        // The small quests are left alone, but the big one's last step is kept: nothing else would ever
        // finish it again, and its rows (the bubble's too) show its claim.
        onChangeValue.Emit();
        SetCurrentTask();
        return;
    }
    // No toast from a manager on its way out (a claim landing as the game quits).
    if (progress.toast && Active()) Start(SendFinish(Ref<DailyTaskManager>(this), set_->tasks[*progress.toast]));
    onChangeValue.Emit();
    SetCurrentTask();
}

// Waits five frames, then announces the finished or advanced quest. The quest is taken by value
// because set_ may be replaced or reset during the wait, and the manager is checked again for the
// same reason.
Routine DailyTaskManager::SendFinish(Ref<DailyTaskManager> self, DailyTaskInfo task) {
    co_await Frames(kToastFrames);
    if (!self.TryGet()) co_return;
    MessageSystem::TriggerEvent(MessageKey::DailyQuest::FinishTask, task);
}

// The id is a place in tasks. The claimed flag is set and saved before the FinishDailyTask step,
// so a repeated claim of the same quest returns early and adds no second step.
void DailyTaskManager::OnClaimdReward(int id, TaskInfoUI* row) {
    if (!set_ || id < 0 || static_cast<size_t>(id) >= set_->tasks.size()) return;
    DailyTaskInfo& task = set_->tasks[static_cast<size_t>(id)];
    if (task.isClaimed) return;
    task.isClaimed = true;
    if (row) row->SetUp(id, task);
    SetCurrentTask();
    Device::LogEvent("Quest_Daily_Small_Done");
    // Each claimed quest is a step of the quests that count finished quests.
    UpdateTask(1, TaskName::FinishDailyTask);
}

// Unlike a small quest, claiming the big one adds no FinishDailyTask step.
void DailyTaskManager::OnClaimdBigReward(BigQuestTaskUI* row) {
    if (!set_ || set_->bigTask.isClaimed) return;
    set_->bigTask.isClaimed = true;
    if (row) row->SetUp(set_->bigTask);
    SetCurrentTask();
    Device::LogEvent("Quest_Daily_Big_Done");
}

// Takes ids 0 to 4. Marking a gift that is already marked changes nothing.
void DailyTaskManager::OnClaimGiftProgress(int id) {
    if (!set_ || id < 0 || id >= CurrentDailyTask::kMilestones) return;
    set_->hadRecivedGiftInProgress[static_cast<size_t>(id)] = true;
    SetCurrentTask();
}

// Leads the player to where a quest of this kind can be done. Kinds without a case, such as Online
// or the race quests, do nothing.
void DailyTaskManager::OnGoToTask(TaskName name) {
    switch (name) {
        case TaskName::PassLevelNormal:
        case TaskName::PassLevelHard:
        case TaskName::PassLevelSuperHard:
        case TaskName::FirstTryWinXLevel:
        case TaskName::UseBooster:
            if (HomeUIHandle* home = HomeUIHandle::Instance()) home->OnClickPlay();
            break;
        case TaskName::Spin:
            HomeUIHandle::canShowEventPopup() = false;
            // With a spin popup already there, no second window is requested. Otherwise ShowSpin
            // is sent from the action handed over with the window request.
            if (!SpinPopup::Instance())
                MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::SpinPanel,
                                            Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowSpin); }));
            break;
        case TaskName::PassDailyChallenge:
            PlaySfx(SoundSfx::Click);
            DailyChallengeUI::Create([](DailyChallengeUI& panel) {
                panel.Open();
                // The quests window is closed after the challenge panel has opened, and stays when
                // its canClose is false.
                if (DailyMissionPanel* quests = DailyMissionPanel::Instance(); quests && quests->canClose)
                    quests->CloseNow();
            });
            break;
        default:
            break;
    }
}

// Picks but does not remember: the caller has to store the id with SetCurrentPopUpTaskID for the
// same quest to come back.
std::optional<PopupTask> DailyTaskManager::GetSmallPopupTask() {
    if (!set_) return std::nullopt;
    return PickPopupTask(*set_, CurrentPopUpTaskID(), Device::Rand());
}

void DailyTaskManager::SetCurrentPopUpTaskID(int id) {
    Device::Prefs().SetInt(kPopupKey, id);
}

// -1 means that no quest is remembered.
int DailyTaskManager::CurrentPopUpTaskID() {
    return Device::Prefs().GetInt(kPopupKey, -1);
}

bool DailyTaskManager::HasUnclaimtask() const {
    return set_ && HasUnclaimedTask(*set_);
}

// Seconds short of a full minute carry over to the next call. With 150 seconds since timeStart, 2
// minutes are counted and timeStart moves on by 120, leaving 30. Under a minute the step is 0, yet
// UpdateTask still notifies and saves.
void DailyTaskManager::UpdateTimeOnline() {
    if (!set_) return;
    const int minutes = static_cast<int>(std::floor(GetWorld().time.realTime - timeStart)) / 60;
    UpdateTask(minutes, TaskName::Online);
    timeStart += 60.0 * minutes;
}

}  // namespace cv

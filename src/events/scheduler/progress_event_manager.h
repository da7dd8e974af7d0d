#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "platform/clock.h"

namespace cv {

class LiveEventManager;
class World;

// One remote text of the scheduler: its key, the value read this run and the shipped default.
struct RemoteProgressEvent {
    std::string keyName;
    std::string value;
    std::string defaultValue;
    std::string editorValue;  // not read in the game

    // The text the remote values stored under the key, or the default when it is missing or empty.
    void LoadRemote();
    const std::string& Value() const { return value; }
};

// What the home intros ask of features that are not events: the new theme, the daily missions and the
// daily challenge. app/ connects them; unconnected, each reads as not due.
struct SchedulerLinks {
    std::function<bool()> newThemeIntroDue;
    std::function<void()> showNewThemeIntro;
    std::function<bool()> dailyMissionUnlocked;
    std::function<void()> openDailyMission;
    std::function<bool()> dailyChallengeIntroDue;
    // Shows the daily challenge's intro, then runs the action (the home screen's blocker goes off).
    std::function<void(std::function<void()>)> showDailyChallengeIntro;
    std::function<void(bool)> blockHomeInput;
    // Revez Ovede keeps a record of its own: the scheduler asks whether its period has ended, and only
    // then resets it and opens a new one for the list type.
    std::function<bool()> screwQuestEnded;
    std::function<void()> resetScrewQuest;
    std::function<void(int)> openScrewQuest;

    static SchedulerLinks& Of(World& world);
};

// The weekly event scheduler: from remote texts it decides which live events open, in a rotation of
// week lists (five events in each half of the week) or, in special mode, a list of events that must be
// running. It hands each event its remote numbers and a start date, remembers per week and half what it
// opened, and shows at most one home intro each time the home entrance chain asks.
class ProgressEventManager : public Component {
public:
    static ProgressEventManager* instance();
    // Set once the daily missions' home intro has been shown, on this device.
    static constexpr std::string_view kDailyMissionIntroKey = "FirstShowDailyMissionIntro";

    std::vector<RemoteProgressEvent> weekRemotes;
    std::vector<RemoteProgressEvent> eventRemotes;  // eight slots, in the order of the event table
    RemoteProgressEvent specialRemote;
    std::vector<int> listE;
    bool mysticBrewNoti = false, pumpkinNoti = false, treasureHuntNoti = false, goldenCupNoti = false,
         boltRushNoti = false, skyRaceNoti = false, skyRiseNoti = false, dailyChallengeNoti = false;
    std::array<std::optional<std::vector<int>>, 3> OpenedEvent;
    std::string CurrenSpecialRemote;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // The shipped slots: keys and default texts from data/events/schedule.json.
    void LoadSlots();
    void LoadRemote();
    // One scheduling pass.
    void SetRemote();
    int GetCurrentWeek() const;
    std::optional<std::vector<int>> GetEventRemote(int id) const;
    bool IsInEventTime(int id) const;
    void OpenEvent(int id, int startDay, int listType);
    bool IsOpenAndRuning(int id) const;
    void CloseEvent(const std::vector<int>& keep);
    void CloseEventExcept(int id);
    LocalTime GetStartDay(int day) const;
    bool HasEvent(int id, int listType) const;
    void LoadList(int index, int listType);
    void SaveList(int index, int listType);
    std::string LoadCurrenSpecial() const;
    void SaveCurrentSpecial(std::string_view text);
    int Stage() const;
    void SaveStage(int stage);
    // Shows the first home intro that is due.
    void SetupIntroEvent();

    // The weekday of a local date, Monday 1 to Sunday 7.
    static int Weekday(LocalTime moment);
    static std::vector<int> ParseInts(std::string_view text);

private:
    static Routine CheckFirebase(Ref<ProgressEventManager> self);
    LiveEventManager* Manager(int id) const;
    LocalTime Today() const;
    void Pass();
    void SpecialPass(const std::vector<int>& special);
    void WeeklyPass();
};

}  // namespace cv

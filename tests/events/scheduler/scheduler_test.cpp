#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/prefs/device.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "events/framework/event_registry.h"
#include "events/framework/live_event_manager.h"
#include "events/scheduler/progress_event_manager.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kNames[] = {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9"};

template <int Id>
class Plain : public ProgressEvent<Plain<Id>> {
public:
    static constexpr std::string_view kName = kNames[Id];
    explicit Plain(Device& device) : ProgressEvent<Plain<Id>>(device) {}
    void SetBreakTime() override {}
    void UpdateEvent(const std::any&) override {}
    bool IsWin() override { return true; }
    ProgressEventReward GetReward() override { return {}; }
    std::vector<ProgressEventReward> GetRewards() override { return {}; }
};

struct Plan {
    std::vector<std::string> calls;  // "id@start/type"
    std::vector<int> intros;
};

struct PlainConfig : ProgressEventConfig {
    ProgressEventReward GetReward(int) const override { return {}; }
    std::vector<ProgressEventReward> GetRewards() const override { return {}; }
};

// An event as the scheduler meets it: on the next frame (as the events' opening routines do) it opens its
// window for the days its list begins with.
template <int Id>
struct Fake : LiveEventManager {
    Plain<Id> model{Device::Of(World::Current())};
    PlainConfig config;
    Plan* plan = nullptr;
    std::optional<LocalTime> closeAt;
    void OnCreated() override {
        Adopt();
        EventRegistry::Of(GetWorld()).Register(static_cast<EventId>(Id), *this);
    }
    ProgressEventBase& Model() override { return model; }
    const ProgressEventConfig& Config() const override { return config; }
    void OnEnd(bool) override {}
    void OpenFromScheduler(const std::vector<int>& remotes, LocalTime start, int listType) override {
        plan->calls.push_back(fmt::format("{}@{}/{}", Id, EventTime::Format(start).substr(0, 10), listType));
        if (!model.IsOpenEvent() && !remotes.empty()) closeAt = start + date::days{remotes[0]};
    }
    void OnUpdate(float) override {
        if (closeAt) model.OpenEvent(*closeAt);
        closeAt.reset();
    }
    void ShowIntro() override { plan->intros.push_back(Id); }
};

struct Scheduler : SaveRun {
    Plan plan;
    ProgressEventManager* scheduler = nullptr;

    Scheduler() { Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA); }
    void At(int y, unsigned m, unsigned d, int hour = 10) {
        clock.Set(
            clock.LocalZone().ToInstant(LocalTime{date::local_days{date::year{y} / m / d}} + std::chrono::hours{hour}));
    }
    template <int... Ids>
    void Events() {
        Node& root = world->Root().AddChild("events");
        ((root.AddChild(std::string(kNames[Ids])).template Add<Fake<Ids>>().plan = &plan), ...);
    }
    // A scheduler with the shipped slots, then the given texts in place of the stored remote values.
    void Make(std::vector<std::string> weeks, std::string special = "0,0") {
        Node& node = world->Root().AddChild("scheduler");
        scheduler = &node.Add<ProgressEventManager>();
        // Its own passes at start and after the fetch are left out: the tests run each pass.
        node.SetActive(false);
        scheduler->weekRemotes.clear();
        for (size_t i = 0; i < weeks.size(); ++i)
            scheduler->weekRemotes.push_back({fmt::format("W{}", i), weeks[i], weeks[i], ""});
        scheduler->specialRemote = {"S", special, special, ""};
    }
    void Pass() {
        plan.calls.clear();
        scheduler->SetRemote();
        world->Step(1.0 / 60);
    }
    template <int Id>
    Fake<Id>& Get() {
        return *static_cast<Fake<Id>*>(EventRegistry::Of(*world).Get(Id));
    }
};

TEST_F(Scheduler, WeeksCountFromMondaySeventhOfOctober2024) {
    Events<3>();
    Make({"2,3,0,0,0,0,5,0,0,0,0,0", "2,0,0,0,0,0,5,0,0,0,0,0"});
    At(2024, 10, 6);
    EXPECT_EQ(scheduler->GetCurrentWeek(), -1);
    Pass();
    EXPECT_TRUE(plan.calls.empty()) << "nothing opens before the first week";
    At(2024, 10, 7);
    EXPECT_EQ(scheduler->GetCurrentWeek(), 0);
    At(2024, 10, 7 + 5 * 7 + 1);
    EXPECT_EQ(scheduler->GetCurrentWeek(), 5);
    // And a year on, across New Year and the change to summer time, it still turns.
    At(2025, 12, 31);
    int before = scheduler->GetCurrentWeek();
    At(2026, 1, 5);
    EXPECT_EQ(scheduler->GetCurrentWeek(), before + 1) << "Monday 5 January 2026 starts a week";
}

TEST_F(Scheduler, AYearOfDaysTurnsTheListsInOrderAcrossSummerTimeAndNewYearAndAClockSetBack) {
    const std::vector<std::string> weeks(3, "2,3,0,0,0,0,5,4,0,0,0,0");
    clock = SimulatedClock(LocalTime{date::local_days{date::year{2026} / 3 / 2}} + std::chrono::hours{9},
                           Zone("Europe/Berlin"));
    Device::Of(*world).clock = &clock;
    Events<3, 4>();
    // One run a day, as a player opening the game each morning: the in-memory lists last a run.
    auto run = [&] {
        if (scheduler) {
            scheduler->GetNode().Destroy();
            world->Step(1.0 / 60);
        }
        Make(weeks);
        plan.calls.clear();
        scheduler->SetRemote();
        return static_cast<int>(plan.calls.size());
    };
    int opened = 0;
    int lastWeek = -1;
    for (int day = 0; day < 400; ++day) {
        opened += run();
        int week = scheduler->GetCurrentWeek();
        ASSERT_GE(week, lastWeek) << "weeks never run backwards while the clock runs on";
        lastWeek = week;
        clock.AdvanceSeconds(24 * 3600);
    }
    // Each week opens Zarezo Rov in its first half and Dive Zozi in its second, once: the lists come
    // round every three weeks and are written afresh each time.
    EXPECT_GE(opened, 2 * 56);
    EXPECT_LE(opened, 2 * 58);
    // Set back a week: that week's lists are already written, and nothing opens twice.
    clock.AdvanceSeconds(-7 * 24 * 3600);
    EXPECT_EQ(run(), 0);
}

TEST_F(Scheduler, EachHalfOfTheWeekOpensItsEventsOnceFromItsFirstDay) {
    Events<1, 2, 3, 4, 5, 6, 7, 8, 9>();
    Make({"2,3,4,1,2,7,5,5,6,8,9,0"});
    At(2026, 3, 3);  // a Tuesday
    Pass();
    EXPECT_EQ(plan.calls, (std::vector<std::string>{"3@03/02/2026/1", "4@03/02/2026/1", "1@03/02/2026/1",
                                                    "2@03/02/2026/1", "7@03/02/2026/1"}));
    Pass();
    EXPECT_TRUE(plan.calls.empty()) << "an id opened in this half is not opened again";
    // Saturday: the second half, from Thursday; the parties and Zerevu Devi only within their dates
    // (the shipped ones lie in October, March and December), the 0 skipped.
    // Revez Ovede keeps its own record: it is asked whether its period has ended, and only then reset
    // and opened for the list.
    std::vector<std::string> quest;
    SchedulerLinks& links = SchedulerLinks::Of(*world);
    links.screwQuestEnded = [&quest] {
        quest.push_back("ended?");
        return true;
    };
    links.resetScrewQuest = [&quest] { quest.push_back("reset"); };
    links.openScrewQuest = [&quest](int listType) { quest.push_back("open " + std::to_string(listType)); };
    At(2026, 3, 7);
    Pass();
    EXPECT_EQ(plan.calls, (std::vector<std::string>{"6@03/05/2026/2"}));
    EXPECT_EQ(quest, (std::vector<std::string>{"ended?", "reset", "open 2"}));
    EXPECT_TRUE(scheduler->HasEvent(5, 2)) << "counted as opened even though it declined";
}

TEST_F(Scheduler, ADayBeforeTheFirstHalfOfListZeroOpensNothingAndATwiceListedIdOpensOnce) {
    Events<1, 3>();
    Make({"3,3,3,1,0,0,6,0,0,0,0,0"});
    At(2026, 3, 2);  // Monday; the first half starts on Tuesday
    Pass();
    EXPECT_TRUE(plan.calls.empty());
    At(2026, 3, 3);
    Pass();
    EXPECT_EQ(plan.calls, (std::vector<std::string>{"3@03/03/2026/1", "1@03/03/2026/1"}));
}

TEST_F(Scheduler, AWeekListComingRoundAgainOpensItsEventsAfresh) {
    Events<3>();
    Make({"2,3,0,0,0,0,5,0,0,0,0,0"});
    At(2026, 3, 3);
    Pass();
    ASSERT_EQ(plan.calls.size(), 1u);
    Restart();
    plan = {};
    Events<3>();
    Make({"2,3,0,0,0,0,5,0,0,0,0,0"});
    Pass();
    EXPECT_TRUE(plan.calls.empty()) << "the same week remembers what it opened";
    At(2026, 3, 10);
    Restart();
    Events<3>();
    Make({"2,3,0,0,0,0,5,0,0,0,0,0"});
    Pass();
    EXPECT_EQ(plan.calls.size(), 1u) << "next week the list is written again";
    // A list stored before the week number was kept counts as this week's.
    store->DeleteKey("ListOpenEventWeek0_1");
    Restart();
    Events<3>();
    Make({"2,3,0,0,0,0,5,0,0,0,0,0"});
    Pass();
    EXPECT_TRUE(plan.calls.empty());
}

TEST_F(Scheduler, DatedWindowsAreTheDaysBetweenTheirDatesAndCannotSpanNewYear) {
    Events<5>();
    Make({"2,0,0,0,0,0,5,0,0,0,0,0"});
    scheduler->eventRemotes[4].value = "20,12,5,1,5,14";
    At(2026, 12, 24);
    EXPECT_FALSE(scheduler->IsInEventTime(5));
    scheduler->eventRemotes[4].value = "20,10,3,11,5,14";
    At(2026, 11, 3, 23);
    EXPECT_TRUE(scheduler->IsInEventTime(5)) << "the end day is part of it";
    At(2026, 11, 4, 0);
    EXPECT_FALSE(scheduler->IsInEventTime(5));
    scheduler->eventRemotes[4].value = "31,2,3,3,5,14";
    LogCapture log;
    EXPECT_FALSE(scheduler->IsInEventTime(5)) << "a date that does not exist";
    EXPECT_NE(log.Text().find("the window of event 5 (31/2 to 3/3) is no date"), std::string::npos) << log.Text();
}

TEST_F(Scheduler, SpecialModeCountsOnlyWindowsOpenBeforeThePassAndClosesTheRestFromTheSecondPassOn) {
    Events<1, 2, 3, 4>();
    Make({"2,0,0,0,0,0,5,0,0,0,0,0"}, "1,2,3,4,1");
    At(2026, 3, 3);
    Get<3>().model.OpenEvent(Device::Time().LocalNow() + 48h);
    Get<4>().model.OpenEvent(Device::Time().LocalNow() + 48h);
    Get<2>().model.OpenEvent(Device::Time().LocalNow() + 48h);
    Pass();
    EXPECT_EQ(scheduler->listE, (std::vector<int>{3, 4}));
    EXPECT_EQ(plan.calls.size(), 2u) << "the race is not tried";
    EXPECT_TRUE(Get<2>().model.IsOpenEvent()) << "the first pass on a device closes nothing";
    EXPECT_EQ(store->GetInt("StageCurrenSpecial"), 1);

    // A new campaign: a new stage and an empty list. Zarezo Rov is not open now: it is opened but not
    // counted (its window opens after the pass), Dive Zozi is counted, and the race is opened too; the
    // treasure window, unjoined and unlisted, closes.
    Get<3>().model.CloseEvent();
    Restart();
    Events<1, 2, 3, 4>();
    Make({"2,0,0,0,0,0,5,0,0,0,0,0"}, "1,2,3,4,1,7");
    plan.calls.clear();
    scheduler->SetRemote();
    EXPECT_EQ(store->GetInt("StageCurrenSpecial"), 2);
    EXPECT_EQ(plan.calls, (std::vector<std::string>{"3@03/03/2026/0", "4@03/03/2026/0", "1@03/03/2026/0"}));
    EXPECT_EQ(scheduler->listE, std::vector<int>{4});
    EXPECT_FALSE(Get<2>().model.IsOpenEvent());
    world->Step(1.0 / 60);
    EXPECT_TRUE(Get<3>().model.IsOpenEvent());
    EXPECT_TRUE(Get<1>().model.IsOpenEvent());
}

TEST_F(Scheduler, APartyListedUnderEitherIdIsNotClosed) {
    Events<5>();
    EventRegistry::Of(*world).Register(EventId::ChristmasParty, Get<5>());
    Make({"2,0,0,0,0,0,5,0,0,0,0,0"}, "1,1,9");
    store->SetInt("FirstTimeCheckRace", 1);
    At(2026, 12, 20);
    Get<5>().model.OpenEvent(Device::Time().LocalNow() + 48h);
    Pass();
    EXPECT_EQ(scheduler->listE, std::vector<int>{9});
    EXPECT_TRUE(Get<5>().model.IsOpenEvent());
}

TEST_F(Scheduler, ABadListStopsThePassAndSavesNothing) {
    LogCapture log;
    Events<3>();
    Make({"2,3,0,0,0"});
    At(2026, 3, 3);
    Pass();
    EXPECT_TRUE(plan.calls.empty());
    EXPECT_FALSE(store->HasKey("ListOpenEvent0_1"));
    EXPECT_NE(log.Text().find("stopped"), std::string::npos);
    scheduler->specialRemote.value = "1,x";
    Pass();
    EXPECT_TRUE(plan.calls.empty());
    scheduler->weekRemotes[0].value = "2,3,0,0,0,0,5,0,0,0,0,0";
    scheduler->specialRemote.value = "";
    Pass();
    EXPECT_TRUE(plan.calls.empty()) << "an empty special text does not parse either";
}

TEST_F(Scheduler, TheShippedSlotsReadAndOpenEventsWithNoNetwork) {
    Events<1, 2, 3, 4, 5, 6, 7, 8, 9>();
    Node& node = world->Root().AddChild("scheduler");
    scheduler = &node.Add<ProgressEventManager>();
    node.SetActive(false);
    ASSERT_EQ(scheduler->weekRemotes.size(), 4u);
    ASSERT_EQ(scheduler->eventRemotes.size(), 8u);
    const size_t lengths[] = {6, 6, 4, 7, 6, 6, 2, 6};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(ProgressEventManager::ParseInts(scheduler->eventRemotes[i].Value()).size(), lengths[i]);
    for (int day = 0; day < 28; ++day) {
        At(2026, 3, 2 + day);
        Pass();
    }
    EXPECT_TRUE(Get<3>().model.IsOpenEvent() || Get<4>().model.IsOpenEvent() || Get<1>().model.IsOpenEvent());
    std::set<int> opened;
    for (int type = 1; type <= 2; ++type)
        for (int id = 1; id <= 9; ++id)
            if (scheduler->HasEvent(id, type)) opened.insert(id);
    EXPECT_GE(opened.size(), 8u);
}

TEST_F(Scheduler, TheHomeIntroShowsTheFirstDueCandidateOncePerRun) {
    Events<3, 4>();
    Make({"2,0,0,0,0,0,5,0,0,0,0,0"});
    At(2026, 3, 3);
    Get<3>().model.OpenEvent(Device::Time().LocalNow() + 48h);
    Get<4>().model.OpenEvent(Device::Time().LocalNow() + 48h);
    SchedulerLinks& links = SchedulerLinks::Of(*world);
    bool theme = true;
    int themes = 0;
    links.newThemeIntroDue = [&theme] { return theme; };
    links.showNewThemeIntro = [&themes, &theme] {
        ++themes;
        theme = false;
    };
    scheduler->SetupIntroEvent();
    EXPECT_EQ(themes, 1) << "the new theme comes first";
    EXPECT_TRUE(plan.intros.empty());
    scheduler->SetupIntroEvent();
    scheduler->SetupIntroEvent();
    scheduler->SetupIntroEvent();
    EXPECT_EQ(plan.intros, (std::vector<int>{3, 4})) << "Zarezo Rov, then Dive Zozi, then nothing";
}

}  // namespace
}  // namespace cv::test

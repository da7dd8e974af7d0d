/*
 * Tests the shared event model, first by itself and then under a manager that ticks it. A model
 * moves from Ready into a session, through a break and back to Ready, until its window closes.
 * Trial supplies the points, the win rule and the break, and Listener notes the order of the
 * signals. Event, reward and last update have separate keys in the store, so a reward can outlive
 * its event. Time moves only when a test advances the clock, and a passed deadline takes effect
 * only at a tick or a load, which is why the tests advance first and then call the model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "events/framework/live_event_manager.h"
#include "events/framework/progress_event.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

struct TrialConfig : ProgressEventConfig {
    std::vector<ProgressEventReward> tiers{{{{BrennicRewardType::Coin, 100, 0}}},
                                           {{{BrennicRewardType::Ticket, 1, 0}}}};
    // at() throws for an index outside the tiers; a negative one becomes a huge size_t and throws
    // as well.
    ProgressEventReward GetReward(int index) const override { return tiers.at(static_cast<size_t>(index)); }
    std::vector<ProgressEventReward> GetRewards() const override { return tiers; }
};

// A model as the events write them: points, a win at 10, a break after each session.
class Trial : public ProgressEvent<Trial> {
public:
    // The name ends the three save keys: EventTrial for the record, EventRWTrial for the reward
    // and EventLastUpdateTrial for the time of the last update.
    static constexpr std::string_view kName = "Trial";
    TrialConfig config;
    int points = 0;
    int breaks = 0;

    // 600 s is why the tests wait ten minutes and a second for a break to be over.
    explicit Trial(Device& device) : ProgressEvent(device) { config.EventBreakInSeconds = 600; }

    void SetBreakTime() override {
        // Counted before the check for a record, so that a test sees each call, including one that
        // has nothing to change.
        ++breaks;
        if (!info) return;
        info->BreakTime = EventTime::Format(Now() + std::chrono::seconds(config.EventBreakInSeconds));
        // The state is set before the signal, so listeners already see Standby. Nothing is saved
        // here; this changes only the record in memory.
        info->EventState = EventState::Standby;
        OnStandbyEvent.Emit();
    }
    // As the models do: the break ends at a tick too.
    void UpdateCountTime() override {
        // The break is checked before the base counts, so a break that starts in this tick is
        // first looked at in the next one.
        UpdateBreakTime();
        ProgressEventBase::UpdateCountTime();
    }
    // The cast needs exactly an int in the any; another number type throws std::bad_any_cast.
    void UpdateEvent(const std::any& progress) override { points += std::any_cast<int>(progress); }
    bool IsWin() override { return points >= 10; }
    // Ten points or more give the first tier, 100 coins; fewer give the second, one ticket.
    ProgressEventReward GetReward() override { return config.GetReward(IsWin() ? 0 : 1); }
    std::vector<ProgressEventReward> GetRewards() override { return config.GetRewards(); }

    using ProgressEventBase::info;
    using ProgressEventBase::TimeToEndSession;
};

struct Listener : Object {
    std::vector<std::string> heard;
    // Only signals after this call are heard. Some tests call it late to leave the opening and the
    // join out of the expected list.
    void Hear(ProgressEventBase& model) {
        model.OnOpenEvent.Connect(*this, [this] { heard.push_back("open"); });
        model.OnStartEvent.Connect(*this, [this] { heard.push_back("start"); });
        model.OnStandbyEvent.Connect(*this, [this] { heard.push_back("standby"); });
        model.OnEndEvent.Connect(*this, [this](bool win) { heard.push_back(win ? "end won" : "end lost"); });
        model.OnCloseEvent.Connect(*this, [this] { heard.push_back("close"); });
    }
};

struct Events : SaveRun {
    LocalTime Now() { return clock.LocalNow(); }
    std::string Text(LocalTime moment) { return EventTime::Format(moment); }
    Device& Dev() { return Device::Of(*world); }
    // Throws when the key is absent, as the placeholder text is not JSON; tests that expect no
    // record compare Stored instead.
    json Record() { return json::parse(Stored("EventTrial")); }
};

TEST_F(Events, AFirstOpenWritesAReadyRecordWithNoSessionAndANullReward) {
    Trial model(Dev());
    Listener ear;
    ear.Hear(model);
    EXPECT_FALSE(model.IsOpenEvent());
    model.OpenEvent(Now() + 72h);
    EXPECT_EQ(ear.heard, std::vector<std::string>{"open"});
    // A new window has a null BreakTime and an empty EndTime. Joining turns the null into an empty
    // string, as the next test shows.
    EXPECT_EQ(Record(), json::parse(R"({"EventState":0,"IsEnd":false,"BreakTime":null,"EndTime":"","CloseTime":")" +
                                    Text(Now() + 72h) + R"(","Data":""})"));
    EXPECT_EQ(Stored("EventRWTrial"), "null");
    EXPECT_TRUE(model.IsOpenEvent());
    EXPECT_FALSE(model.HasEvent()) << "a window nobody joined has no event";
    EXPECT_FALSE(model.HasEndTime());
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(model.TimeRemainUntilClose()), 72h);
    EXPECT_EQ(model.TimeRemainUntilEnd(), ProgressEventBase::Span::zero());
}

TEST_F(Events, JoiningSetsTheSessionEndDropsTheOldRewardAndMovesTheCloseOnlyWhenAsked) {
    struct Case {
        const char* name;
        float seconds;
        bool overrideClose;
        std::chrono::hours end;    // from now
        std::chrono::hours close;  // from now, after the join
    };
    // The close only ever moves later: a one-hour session in a 48-hour window leaves it alone even
    // with the flag set, while a 72-hour session moves it to 72 hours.
    const Case cases[] = {
        {"a session of 0 ends with the window", 0, false, 48h, 48h},
        {"a session inside the window", 3600, true, 1h, 48h},
        {"a session past the close moves the close", 72 * 3600, true, 72h, 72h},
        {"a session past the close leaves it when not asked", 72 * 3600, false, 72h, 48h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trial model(Dev());
        Listener ear;
        ear.Hear(model);
        model.OpenEvent(Now() + 48h);
        // Stored before the join, so that there is a reward for the join to drop.
        model.SetUnlaimReward(2, {{BrennicRewardType::Coin, 5, 0}}, "[]");
        model.CreatNewEvent(model.TimeToEndSession(c.seconds), json{{"score", 3}}, c.overrideClose);
        EXPECT_FALSE(model.UnclaimReward()) << "joining drops the unclaimed reward";
        EXPECT_EQ(model.CurrentState(), EventState::InEvent);
        EXPECT_TRUE(model.IsActive());
        EXPECT_TRUE(model.HasEvent());
        json record = Record();
        EXPECT_EQ(record["EndTime"], Text(Now() + c.end));
        EXPECT_EQ(record["CloseTime"], Text(Now() + c.close));
        EXPECT_EQ(record["BreakTime"], "");
        EXPECT_EQ(record["Data"], R"({"score":3})");
        EXPECT_EQ(Stored("EventRWTrial"), "null");
        EXPECT_EQ(Stored("EventLastUpdateTrial"), Text(Now()));
        EXPECT_EQ(ear.heard, (std::vector<std::string>{"open", "start"}));
        // The cases share one store, so the record is removed before the next model opens its own.
        model.CloseEvent();
    }
}

TEST_F(Events, ASessionEndsOnceWithItsBreakAndTheNextOneCanBeJoinedAfterTheBreak) {
    Trial model(Dev());
    Listener ear;
    model.OpenEvent(Now() + 48h);
    model.CreatNewEvent(Now() + 1h, json::object(), false);
    ear.Hear(model);
    model.UpdateEvent(12);
    Advance(1h + 1s);
    // The first tick ends the session and starts the break. The second finds the session marked as
    // ended and must raise no further signal.
    model.UpdateCountTime();
    model.UpdateCountTime();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"end won", "standby"}));
    EXPECT_EQ(model.breaks, 1);
    EXPECT_TRUE(model.HasEvent()) << "a break counts as having the event";
    EXPECT_TRUE(model.IsBreakTime());
    EXPECT_FALSE(model.IsActive());
    EXPECT_EQ(Record()["IsEnd"], true);
    // The break runs from the tick that ended the session, so ten minutes and a second from here
    // are past it.
    Advance(10min + 1s);
    model.UpdateBreakTime();
    EXPECT_EQ(model.CurrentState(), EventState::Ready);
    EXPECT_FALSE(model.HasEvent()) << "Ready after a session";
    EXPECT_TRUE(model.HasEndTime()) << "the last session's end stays until the window closes";
    // In the stored record 2 is Standby and 0 is Ready. The model is already Ready in memory, and
    // the store follows at the next save.
    EXPECT_EQ(Record()["EventState"], 2) << "the end of a break waits for the next save";
    model.SaveEventInfo();
    EXPECT_EQ(Record()["EventState"], 0);

    // FinishSession, with no break set, has no event.
    model.CurrentState(EventState::FinishSession);
    EXPECT_FALSE(model.HasEvent());
}

TEST_F(Events, ClosingAWindowEndsItsSessionFirstAndKeepsTheRewardKey) {
    for (bool joined : {true, false}) {
        SCOPED_TRACE(joined ? "joined, session running" : "never joined");
        Trial model(Dev());
        Listener ear;
        model.OpenEvent(Now() + 48h);
        if (joined) model.CreatNewEvent(Now() + 1h, json::object(), false);
        ear.Hear(model);
        // Does what a real manager does at the end signal, namely storing the reward. It runs
        // inside CloseEvent, before the record is removed.
        model.OnEndEvent.Connect(ear, [&model](bool) {
            EXPECT_FALSE(model.info->IsEnd) << "the state is not changed by a close";
            model.SetUnlaimReward(1, model.GetReward().rws, "rows");
        });
        model.CloseEvent();
        // A window nobody joined raises the same two signals, so a listener to the end must not
        // take a session for granted.
        EXPECT_EQ(ear.heard, (std::vector<std::string>{"end lost", "close"}));
        // Unlike an end found by a tick, a close starts no break, which is also why no standby is
        // heard.
        EXPECT_EQ(model.breaks, 0);
        EXPECT_FALSE(model.hasInfo());
        EXPECT_EQ(Stored("EventTrial"), "<absent>");
        EXPECT_TRUE(model.HasRewardUnclaim()) << "the reward can still be claimed after the window";
        EXPECT_EQ(json::parse(Stored("EventRWTrial"))["saveData"], "rows");
        // The second pass uses the same store and has to start without this reward.
        model.ClearReward();
    }
}

TEST_F(Events, LoadingAClosedWindowClosesItWithoutABreakAndATickPastBothEndsAndClosesInOne) {
    {
        // The inner scope drops this model, so the next one knows only what was stored.
        Trial model(Dev());
        model.OpenEvent(Now() + 2h);
        model.CreatNewEvent(Now() + 1h, json::object(), false);
    }
    // Past the session's end at one hour and the window's close at two.
    Advance(3h);
    {
        Trial model(Dev());
        Listener ear;
        ear.Hear(model);
        EXPECT_LT(model.TimeRemainUntilClose(), 1s) << "zero with no record";
        // Loading finds the close already passed and goes straight to closing: the end is
        // signalled, but the break is skipped.
        model.InitEvent();
        EXPECT_EQ(ear.heard, (std::vector<std::string>{"end lost", "close"}));
        EXPECT_EQ(model.breaks, 0) << "closed, not ended";
        EXPECT_FALSE(model.IsOpenEvent());
    }
    Trial model(Dev());
    Listener ear;
    ear.Hear(model);
    // The same times again, now with the model alive throughout. One tick then handles the end
    // with its break first and the close after it.
    model.OpenEvent(Now() + 2h);
    model.CreatNewEvent(Now() + 1h, json::object(), false);
    Advance(3h);
    // The close was due an hour ago; the ten minutes of slack keep the check from being exact.
    EXPECT_LT(model.TimeRemainUntilClose(), -50min) << "negative once passed, before it is processed";
    model.UpdateCountTime();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"open", "start", "end lost", "standby", "close"}));
    EXPECT_EQ(model.breaks, 1);
    EXPECT_FALSE(model.IsOpenEvent());
}

TEST_F(Events, AClaimClearsTheItemsButKeepsTheRankAndTheSavedRowsAcrossARestart) {
    {
        Trial model(Dev());
        // No window is opened here: the reward has its own key and needs no event record.
        model.SetUnlaimReward(3, {{BrennicRewardType::Coin, 50, 0}, {BrennicRewardType::Ticket, 2, 0}}, "[1,2]");
    }
    Restart();
    Trial model(Dev());
    model.LoadReward();
    ASSERT_TRUE(model.HasRewardUnclaim());
    ASSERT_EQ(model.UnclaimReward()->rewards->size(), 2u);
    EXPECT_EQ((*model.UnclaimReward()->rewards)[1].value, 2);
    model.SetClaimReward();
    // The claim nulls the list of items but keeps the rest, so the record can exist without there
    // being anything left to claim.
    EXPECT_FALSE(model.HasRewardUnclaim());
    ASSERT_TRUE(model.UnclaimReward());
    EXPECT_EQ(model.UnclaimReward()->rank, 3);
    EXPECT_EQ(model.UnclaimReward()->saveData, "[1,2]");
    EXPECT_TRUE(json::parse(Stored("EventRWTrial"))["rewards"].is_null());
}

TEST_F(Events, DamagedRecordsAreLoggedAndReadAsClosedPassedOrAbsent) {
    LogCapture log;
    // A record that does not read: the window counts as closed, so the scheduler can open it afresh.
    for (const char* text : {"{", "[]", R"({"EventState":9})", R"({"EventState":"x"})", R"({"IsEnd":3})"}) {
        SCOPED_TRACE(text);
        store->SetString("EventTrial", text);
        Trial model(Dev());
        EXPECT_FALSE(model.IsOpenEvent());
        model.InitEvent();
        EXPECT_FALSE(model.hasInfo());
        model.OpenEvent(Now() + 1h);
        EXPECT_TRUE(model.IsOpenEvent());
    }
    EXPECT_NE(log.Text().find("does not read"), std::string::npos);

    // A time that no longer reads counts as passed for the end and the close, and as no break.
    Trial model(Dev());
    model.OpenEvent(Now() + 1h);
    model.CreatNewEvent(Now() + 1h, json::object(), false);
    // Damaged in memory through the exposed info, which leaves the close time readable for the
    // checks in between.
    model.info->EndTime = "not a date";
    model.info->BreakTime = "31/31/2026";
    EXPECT_TRUE(model.IsEndEvent());
    EXPECT_FALSE(model.IsCloseEvent());
    EXPECT_FALSE(model.IsBreakTime());
    EXPECT_EQ(model.TimeRemainUntilEnd(), ProgressEventBase::Span::zero());
    // The checks above absorb a bad time, while the getters that must return a moment throw.
    EXPECT_THROW(model.GetEndTime(), EventTimeError);
    model.info->CloseTime = "";
    // A session of 0 ends with the window, so it needs the close time, which is empty now.
    EXPECT_THROW(model.TimeToEndSession(0), EventTimeError);
    EXPECT_TRUE(model.IsCloseEvent());

    // A damaged reward is none, and the rest of the save is untouched.
    store->SetString("EventRWTrial", R"({"rank":"first"})");
    store->SetString("KeepMe", "yes");
    model.LoadReward();
    EXPECT_FALSE(model.UnclaimReward());
    EXPECT_EQ(Stored("KeepMe"), "yes");
    store->SetString("EventLastUpdateTrial", "soon");
    EXPECT_THROW(model.GetLastUpdateEvent(), EventTimeError);
}

// A manager as the events write theirs.
struct TrialManager : LiveEventManager {
    // Takes the device of the current world, so a manager can be built only while a world is
    // current.
    Trial model{Device::Of(World::Current())};
    // The manager's own config, separate from the one inside the model: the unlock level is read
    // here, the break's length there.
    TrialConfig config;
    std::vector<bool> ends;
    void OnCreated() override { Adopt(); }
    ProgressEventBase& Model() override { return model; }
    const ProgressEventConfig& Config() const override { return config; }
    void OpenFromScheduler(const std::vector<int>&, LocalTime, int) override {}
    void ShowIntro() override {}
    void OnEnd(bool isWin) override {
        // Each end is noted, so a session ended twice would show up as a second entry.
        ends.push_back(isWin);
        model.SetUnlaimReward(1, model.GetReward().rws, "");
    }
};

struct Managed : Events {
    // Four frames of 250 ms to a second, with clock and world in step; nine minutes are 2160
    // frames.
    void Run(std::chrono::seconds span) {
        for (auto left = span; left > 0s; left -= 1s) {
            for (int frame = 0; frame < 4; ++frame) {
                Advance(250ms);
                world->Step(0.25);
            }
        }
    }
};

TEST_F(Managed, TheCountDownEndsTheSessionClosesTheWindowAndTheRecordSurvivesAPause) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(4);
    {
        // Written by a separate model before the manager exists, so the manager has to load a
        // running session: it ends after 10 minutes and its window closes after an hour.
        Trial model(Dev());
        model.OpenEvent(Now() + 1h);
        model.CreatNewEvent(Now() + 10min, json{{"score", 1}}, false);
    }
    Node& node = world->Root().AddChild("trial");
    TrialManager& manager = node.Add<TrialManager>();
    manager.config.levelToUnlock = 5;
    EXPECT_FALSE(manager.IsUnlocked());
    manager.config.levelToUnlock = 4;
    EXPECT_TRUE(manager.IsUnlocked());
    world->Step(0.25);
    EXPECT_TRUE(manager.model.IsActive()) << "loaded when the manager starts";
    manager.model.UpdateEvent(20);
    Run(9min);
    EXPECT_TRUE(manager.ends.empty());
    // Eleven minutes in all, so the session ended at ten, and with 20 points it was won.
    Run(2min);
    EXPECT_EQ(manager.ends, std::vector<bool>{true});
    EXPECT_TRUE(manager.HasUnclaimReward());
    EXPECT_EQ(manager.EventState(), EventState::Standby);
    // The break's end is written by the next save, such as a pause.
    Run(11min);
    EXPECT_EQ(Record()["EventState"], 2);
    world->Pause(true);
    EXPECT_EQ(Record()["EventState"], 0);
    world->Pause(false);
    // The waits add up to 62 minutes, two past the close of the one-hour window.
    Run(40min);
    EXPECT_EQ(manager.EventState(), EventState::None);
    EXPECT_EQ(manager.ends.size(), 1u) << "an ended session is not ended again by the close";
    EXPECT_EQ(Stored("EventTrial"), "<absent>");
}

TEST_F(Managed, AWindowNobodyJoinedIsClosedForTheScheduler) {
    Node& node = world->Root().AddChild("trial");
    TrialManager& manager = node.Add<TrialManager>();
    manager.model.OpenEvent(Now() + 1h);
    // The window was opened directly on the model, so the countdown is started by hand.
    manager.StartCountDown();
    Run(5s);
    EXPECT_EQ(manager.EventState(), EventState::Ready);
    // Closes only a window that is still waiting for a join; the second half of the test shows a
    // running session being left alone.
    manager.CloseEventIfNotJoin();
    EXPECT_EQ(manager.EventState(), EventState::None);
    manager.model.OpenEvent(Now() + 1h);
    manager.model.CreatNewEvent(Now() + 10min, json::object(), false);
    manager.CloseEventIfNotJoin();
    EXPECT_EQ(manager.EventState(), EventState::InEvent) << "a joined window stays";
}

}  // namespace
}  // namespace cv::test

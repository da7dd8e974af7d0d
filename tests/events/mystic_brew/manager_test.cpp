/*
 * Drives the brew event's manager through its window, session and saved record by feeding it a
 * remote list and moving the fixture's clock. The usual path is SetRemote, a couple of frames for
 * the manager to act on the list, CreatNewEvent to join, and then a direct call whose effect is
 * read back. The manager and the cases share one stored BrewMiniGameData, so a case sets up
 * elixirs and stage by saving a record. Joining drops that record, so a case that plays inside a
 * session must save it after Join, not before.
 */
#include <gtest/gtest.h>

#include "../manager_run.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "events/mystic_brew/brew_mini_game_data.h"
#include "events/mystic_brew/mystic_brew_manager.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

// The Object base lets the fixture itself be the listener for the popup message and the owner of
// the close handler. What the message carries is kept in opened, in order of arrival.
struct BrewManager : ManagerRun<MysticBrewManager>, Object {
    std::vector<int> opened;
    void Opened(int part) { opened.push_back(part); }
    BrewManager() : ManagerRun("brew") {}
    // Moves the clock by the distance from its present local time, so cases name a date instead of
    // counting from the fixture's start.
    void GoTo(LocalTime when) {
        clock.Advance(std::chrono::duration_cast<std::chrono::microseconds>(when - clock.LocalNow()));
    }
    static LocalTime At(int y, unsigned m, unsigned d, int hour) {
        return LocalTime{date::local_days{date::year{y} / m / d}} + std::chrono::hours{hour};
    }
    // The shipped default window, 1 to 14 March, opened on the fixture's day.
    void Open() {
        // The six values are first day and month, last day and month, elixir bonus and unlock
        // level. An ASSERT that fails in here leaves only this helper, and the calling case runs
        // on.
        manager->SetRemote({1, 3, 14, 3, 5, 20});
        Frames(2);
        ASSERT_TRUE(manager->miniGame.IsOpenEvent());
    }
    void Join() {
        bool joined = false;
        manager->CreatNewEvent([&joined] { joined = true; });
        // The callback has to run inside CreatNewEvent, as no frame passes before this check.
        ASSERT_TRUE(joined);
    }
};

TEST_F(BrewManager, TheRemoteDatesMakeAWindowThatClosesAMinuteBeforeItsLastDayEnds) {
    // From 20 December 10:00 to midnight after the 31st is 11 days and 14 hours, 1000800 seconds.
    // Less the closing minute, that gives the 1000740 expected below.
    GoTo(At(2026, 12, 20, 10));
    manager->SetRemote({1, 12, 31, 12, 2, 20});
    Frames(2);
    EXPECT_EQ(*manager->DayStart, At(2026, 12, 1, 0));
    // DayEnd is the midnight after the last day, here already in the next year, while the window
    // closes at 23:59 on the 31st.
    EXPECT_EQ(*manager->DayEnd, At(2027, 1, 1, 0));
    const MiniGameConfig& config = *manager->miniGame.config;
    // Two frames went by since the list came; the seconds were taken as it came.
    EXPECT_EQ(config.EventOpenInSeconds, 1000740);
    EXPECT_EQ(config.EventTimeInSeconds, 1000740);
    EXPECT_EQ(config.EventBreakInSeconds, 1000740);
    EXPECT_EQ(config.levelToUnlock, 20);
    EXPECT_EQ(manager->brewConfig.plusBrew, 2);
    ASSERT_TRUE(manager->miniGame.IsOpenEvent());
    EXPECT_EQ(manager->EventState(), EventState::Ready);
    LocalTime close = EventTime::Parse(*manager->miniGame.Info()->CloseTime).value();
    EXPECT_LE(std::chrono::abs(close - At(2026, 12, 31, 23) - 59min), 1s);
    EXPECT_TRUE(manager->IsEnterMysticEvent());
    EXPECT_TRUE(manager->IsInTimeEvent());
    // An open window keeps its close when the list comes again.
    std::string stored = *manager->miniGame.Info()->CloseTime;
    Seconds(5);
    // Only the unlock level differs from the first list, which shows that new values are taken
    // although the close stays put.
    manager->SetRemote({1, 12, 31, 12, 2, 25});
    Frames(2);
    EXPECT_EQ(*manager->miniGame.Info()->CloseTime, stored);
    EXPECT_EQ(manager->Config().levelToUnlock, 25);
}

TEST_F(BrewManager, OutsideTheDatesOrWithABadListNothingOpens) {
    // One hour before the first day begins.
    GoTo(At(2026, 11, 30, 23));
    manager->SetRemote({1, 12, 31, 12, 2, 20});
    Frames(2);
    EXPECT_EQ(manager->Config().levelToUnlock, 20) << "the values are taken";
    EXPECT_FALSE(manager->miniGame.IsOpenEvent());
    EXPECT_FALSE(manager->IsEnterMysticEvent()) << "the key stays as it was";
    // In turn: five values instead of six, an empty list, 31 February, a thirteenth month and a
    // day zero.
    for (const std::vector<int>& bad : std::vector<std::vector<int>>{
             {1, 12, 31, 12, 2}, {}, {31, 2, 31, 12, 2, 20}, {1, 13, 31, 12, 2, 20}, {0, 12, 31, 12, 2, 20}}) {
        manager->SetRemote(bad);
        Frames(2);
        EXPECT_FALSE(manager->miniGame.IsOpenEvent()) << bad.size();
    }
}

TEST_F(BrewManager, AWonLevelAddsOneElixirOnlyInASessionWithARecord) {
    Open();
    BrewMiniGameData(3, 1).Save();
    manager->OnLevelResult({true, 20, 0, 0});
    EXPECT_EQ(BrewMiniGameData::Load()->brewLeft, 3) << "Ready, not joined";
    Join();
    EXPECT_FALSE(BrewMiniGameData::HasData()) << "a new session starts afresh";
    manager->OnLevelResult({true, 20, 0, 0});
    EXPECT_FALSE(BrewMiniGameData::HasData()) << "no record: the board was not opened yet";
    BrewMiniGameData(3, 1).Save();
    manager->OnLevelResult({true, 20, 0, 0});
    // The lost level adds nothing, so of these two results only the first counts and 3 becomes 4.
    manager->OnLevelResult({false, 20, 0, 0});
    EXPECT_EQ(BrewMiniGameData::Load()->brewLeft, 4) << "one a win, whatever the bonus of 5";
    EXPECT_EQ(BrewMiniGameData::Load()->currentStage, 1);
    EXPECT_EQ(manager->EventState(), EventState::InEvent);
}

TEST_F(BrewManager, ASessionsEndKeepsTheRecordOnlyWhenARowIsStillAffordable) {
    // Stage 2 (index 1) of the shipped stages has three slots.
    for (auto [left, kept] : {std::pair{2, false}, std::pair{3, true}}) {
        SCOPED_TRACE(left);
        // Each round needs an empty store and a newly made manager, or the second would start from
        // the first one's break. The record is saved after Join because joining clears it.
        store->DeleteAll();
        Restart();
        Make();
        Open();
        Join();
        BrewMiniGameData(left, 1).Save();
        EXPECT_EQ(manager->IsStillCanPlay1LastTime(), kept);
        manager->EndEvent();
        EXPECT_EQ(BrewMiniGameData::HasData(), kept);
        EXPECT_EQ(manager->EventState(), EventState::Standby) << "a break follows";
        EXPECT_TRUE(manager->miniGame.Info()->BreakTime.has_value());
    }
}

TEST_F(BrewManager, ClosingAWindowNobodyJoined) {
    int closed = 0;
    manager->AddCloseEvent(*this, [&closed] { ++closed; });
    Open();
    // One elixir cannot fill a row of the first stage, so the record goes when the window is
    // closed.
    BrewMiniGameData(1, 0).Save();
    manager->CloseEventIfNotJoin();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->miniGame.IsOpenEvent());
    EXPECT_FALSE(BrewMiniGameData::HasData()) << "the end handler ran: nothing affordable";
    EXPECT_FALSE(manager->IsEnterMysticEvent());
    // No record: only the key goes.
    manager->SetKeyEvent();
    manager->CloseEventIfNotJoin();
    EXPECT_FALSE(manager->IsEnterMysticEvent());
    // A joined window stays.
    Open();
    Join();
    manager->CloseEventIfNotJoin();
    EXPECT_TRUE(manager->miniGame.IsOpenEvent());
    EXPECT_TRUE(manager->IsEnterMysticEvent());
}

TEST_F(BrewManager, TheQuestionsOfTheButtonAndTheScheduler) {
    EXPECT_FALSE(manager->IsClaimAllGift());
    EXPECT_FALSE(manager->IsStillCanPlay1LastTime());
    // Without a record the first stage's cauldron is the answer.
    EXPECT_EQ(manager->CaulIronStage(), manager->brewConfig.GetStage(0).Brew);
    EXPECT_FALSE(manager->IntroDue()) << "no window";
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(25);
    Open();
    EXPECT_TRUE(manager->IntroDue());
    MessageSystem::StartListening(MysticBrewManager::keyShowPopup, this, &BrewManager::Opened);
    manager->ShowIntro();
    EXPECT_EQ(opened, std::vector<int>{2}) << "the start page";
    // Stage index 15 is one past the last one played, 14. The gifts then count as claimed, elixirs
    // left over give no last play, and the cauldron asked for below remains that of index 14.
    BrewMiniGameData(50, 15).Save();
    EXPECT_TRUE(manager->IsClaimAllGift());
    EXPECT_FALSE(manager->IsStillCanPlay1LastTime()) << "nothing left to play";
    EXPECT_EQ(manager->CaulIronStage(), manager->brewConfig.GetStage(14).Brew);
    Join();
    EXPECT_FALSE(manager->IntroDue()) << "joined";
    EXPECT_FALSE(manager->HasUnclaimReward());
    // The model survives a restart with its session, and its tick moves it on: the session lasts the
    // window, which closes at the end of 14 March.
    Restart();
    // Make builds a new manager on the same store, so the session state it reports can come only
    // from what was saved.
    Make();
    Seconds(2);
    EXPECT_EQ(manager->EventState(), EventState::InEvent);
    // An hour into the 15th is past the 23:59 close of the 14th. The frames that follow give the
    // manager's tick the chance to notice.
    GoTo(At(2026, 3, 15, 1));
    Seconds(3);
    EXPECT_FALSE(manager->miniGame.IsOpenEvent());
}

}  // namespace
}  // namespace cv::test

/*
 * Covers how a race orders and ranks its racers, and when it counts as over, first on bare
 * RaceInfor values and then through a RaceManger in a simulated world. In the fixture, SetRemote
 * opens the window, CreatNewEvent joins the race, and a ShowResult message reports a level result
 * that may move the player. A test must open before it joins. Time comes from the simulated clock
 * and chance from a seeded Random, so a run gives the same result each time.
 */
#include <gtest/gtest.h>

#include <set>

#include "../manager_run.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "events/race/race_manger.h"
#include "platform/random.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

// Id 0 is the player in these hand-made races. The three time pairs are equal, so the racers
// differ just in id, level and rank.
UserRace Racer(int id, int level = 0, int rank = UserRace::kNotFinished) {
    UserRace racer;
    racer.idUser = id;
    racer.levelPass = level;
    racer.rank = rank;
    racer.time1 = racer.time2 = racer.timeToWinOFf = {10, 11};
    return racer;
}

TEST(RaceStandings, FinishersTakeTheNextPlaceInTheOrderTheyArriveAndNeverMoveAgain) {
    Random random(5);
    LocalTime now{};
    RaceInfor race;
    race.levelTarGet = 3;
    race.users = {Racer(0), Racer(1, 2), Racer(2, 2), Racer(3, 1), Racer(4)};
    // Racer 2 stands at 2 and gains 5 with a target of 3. The level stops at 3 instead of 7, and
    // rank 0 is the first place.
    race.UpdateUserRace(2, 5, now, random);
    race.UpdateUserRace(1, 1, now, random);
    EXPECT_EQ(race.users[0].idUser, 2);
    EXPECT_EQ(race.users[0].rank, 0);
    EXPECT_EQ(race.users[1].idUser, 1);
    EXPECT_EQ(race.users[1].rank, 1);
    EXPECT_FALSE(race.IsCompleteEvent(now)) << "two finished generated racers";
    race.UpdateUserRace(2, 1, now, random);
    EXPECT_EQ(race.users[0].levelPass, 3);
    EXPECT_EQ(race.users[0].rank, 0) << "a finisher keeps its level and place";
    // Unfinished racers on equal levels: the player first.
    EXPECT_EQ(race.users[2].idUser, 3);
    // The player rises from 0 to 1 and ties with racer 3, so it takes slot 2 and pushes racer 3
    // down to slot 3.
    race.UpdateUserRace(0, 1, now, random);
    EXPECT_EQ(race.users[2].idUser, 0);
    EXPECT_EQ(race.users[3].idUser, 3);
    // Racer 3 goes from 1 to 3 and fills the third place while the player is still at level 1. The
    // race is complete without the player having completed it.
    race.UpdateUserRace(3, 2, now, random);
    EXPECT_TRUE(race.IsCompleteEvent(now)) << "a third finisher";
    EXPECT_FALSE(race.IsUserCompleteEvent(now));

    RaceInfor mine;
    mine.levelTarGet = 1;
    mine.users = {Racer(0), Racer(1)};
    mine.UpdateUserRace(0, 1, now, random);
    EXPECT_TRUE(mine.IsUserCompleteEvent(now)) << "the player among the first three";
    RaceInfor late;
    late.levelTarGet = 9;
    late.users = {Racer(0), Racer(1)};
    late.endDate = EventTime::Format(now - 1s);
    EXPECT_TRUE(late.IsCompleteEvent(now)) << "run out, whatever the levels";
    late.endDate = "";
    EXPECT_FALSE(late.IsCompleteEvent(now)) << "an empty end never runs out";
}

struct Race : SteppedRun {
    RaceManger* manager = nullptr;
    Random random{11};
    Race() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Device::Of(*world).random = &random;
        Make();
    }
    // Also called after Restart, so the seeded generator is handed again to whichever world is
    // current before the manager is added to it.
    void Make() {
        Device::Of(*world).random = &random;
        manager = &world->Root().AddChild("race").Add<RaceManger>();
        Frames(1);
    }
    LocalTime Now() { return clock.LocalNow(); }
    // The first entry is the days until the window closes, the second the race length in minutes,
    // the last the target level. The start is today's midnight, so 3 closes the window at midnight
    // three days on.
    void Open(std::vector<int> list = {3, 60, 30, 15, 8, 10}) {
        manager->SetRemote(list, date::floor<date::days>(Now()));
        Frames(2);
    }
    void Join() {
        bool joined = false;
        // No frame runs between the call and the check, so the callback has to fire inside
        // CreatNewEvent itself.
        manager->CreatNewEvent([&joined] { joined = true; });
        ASSERT_TRUE(joined);
    }
    // Goes over the message bus instead of calling the manager, so its subscription is tested
    // along with its handling.
    void Win(bool won = true) { MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, won); }
    int PlayerLevel() { return manager->GetRaceInfor().Player()->levelPass; }
};

TEST_F(Race, TheRemoteListSetsTheRaceAndAZeroTargetReadsAsFifteenEverywhere) {
    ASSERT_TRUE(manager->collectConfig());
    ASSERT_GE(manager->userFake.size(), 4u);
    // The 45 minutes become 45 * 60 seconds in the config, and the 0 at the end is the target that
    // must read as 15.
    Open({3, 45, 30, 15, 8, 0});
    EXPECT_TRUE(manager->collect.IsOpenEvent());
    EXPECT_EQ(manager->Config().EventTimeInSeconds, 45 * 60);
    EXPECT_EQ(manager->GetRaceDuration(), 45);
    EXPECT_EQ(manager->GetLevelTargetRace(), 15);
    EXPECT_EQ(manager->collectConfig()->timeBreakLose, 15 * 60);
    EXPECT_EQ(EventTime::Format(manager->GetTimeCloseRace()),
              EventTime::Format(date::floor<date::days>(Now()) + date::days{3}));
    Join();
    EXPECT_EQ(manager->GetRaceInfor().levelTarGet, 15) << "the race takes the target the screens show";
    // A fresh race: the player first as "my", then four different roster racers at nothing.
    const RaceInfor& race = manager->GetRaceInfor();
    ASSERT_EQ(race.users.size(), 5u);
    EXPECT_EQ(race.users[0].nameUser, "my");
    // Five distinct ids among five racers prove that no opponent was drawn twice and that none
    // shares the player's id.
    std::set<int> ids;
    for (const UserRace& racer : race.users) {
        EXPECT_EQ(racer.levelPass, 0);
        EXPECT_EQ(racer.rank, UserRace::kNotFinished);
        ids.insert(racer.idUser);
    }
    EXPECT_EQ(ids.size(), 5u);
    // A short list opens nothing.
    manager->collect.ClearEventInfo();
    Open({3, 45});
    EXPECT_FALSE(manager->collect.IsOpenEvent());
}

TEST_F(Race, OnlyAWonNormalLevelInAJoinedRaceMovesThePlayer) {
    GameManager::Instance()->gameMode = GameMode::Normal;
    Open();
    Win();
    EXPECT_EQ(manager->GetRaceInfor().Player()->levelPass, 0) << "not joined";
    Join();
    EXPECT_TRUE(manager->IsStartRace());
    EXPECT_EQ(manager->GetRaceInfor().endDate, *manager->collect.Info()->EndTime) << "the race ends with its session";
    Win(false);
    EXPECT_EQ(PlayerLevel(), 0);
    GameManager::Instance()->gameMode = GameMode::DailyChallenge;
    Win();
    EXPECT_EQ(PlayerLevel(), 0);
    GameManager::Instance()->gameMode = GameMode::Normal;
    // The default target is 10, so the tenth win lands exactly on it. No frame runs between the
    // wins, so the opponents get no time to move and the player takes rank 0.
    for (int i = 0; i < 10; ++i) Win();
    EXPECT_EQ(PlayerLevel(), 10);
    EXPECT_EQ(manager->GetRaceInfor().Player()->rank, 0);
    EXPECT_EQ(manager->EventState(), EventState::FinishSession) << "the player's finish ends the race";
}

TEST_F(Race, AClaimEndsTheSessionSoItsOldEndNeverFinishesTheNextReadyState) {
    GameManager::Instance()->gameMode = GameMode::Normal;
    Open();
    Join();
    manager->OnClaimReward(false);
    EXPECT_EQ(manager->EventState(), EventState::Standby);
    EXPECT_FALSE(manager->IsStartRace());
    EXPECT_TRUE(json::parse(Stored("EventRaceCollectible"))["IsEnd"].get<bool>()) << "saved with the claim";
    // The break after the claim is 15 minutes; two more seconds carry the clock past its end.
    Seconds(15 * 60 + 2);
    EXPECT_EQ(manager->EventState(), EventState::Ready);
    // The race was to end 60 minutes after joining. This step reaches about 75 minutes, so an end
    // time left over from the claimed race would show here as a finished state.
    Seconds(60 * 60);
    EXPECT_EQ(manager->EventState(), EventState::Ready) << "the old end time passed: still free to join";
}

TEST_F(Race, RacersCatchUpOnlyForTheRaceTimeTheGameWasClosed) {
    // A target of 100 keeps the level cap out of the way, so too large a catch-up can't hide
    // behind it.
    Open({3, 60, 30, 15, 8, 100});
    Join();
    manager->OnQuit();
    std::string left = Stored(std::string(KeyUtils::TimeOffLine));
    Restart();
    // Five hours at 360 s a level would be 50 levels, so counting the whole absence would be plain
    // to see.
    clock.AdvanceSeconds(5 * 3600);  // away far past the race's hour
    Make();
    manager->HandleJoinGame();
    // The fastest slot needs 260 to 360 s a level away: an hour is 10 to 13 levels, never 50 or more.
    int best = 0;
    for (const UserRace& racer : manager->GetRaceInfor().users)
        if (!racer.IsPlayer()) best = std::max(best, racer.levelPass);
    // 3600 / 360 gives 10 and 3600 / 260 gives 13; the bounds leave one level of slack on each
    // side.
    EXPECT_GE(best, 9);
    EXPECT_LE(best, 14);
    EXPECT_NE(Stored(std::string(KeyUtils::TimeOffLine)), left) << "the next catch-up counts from now";
    int again = best;
    manager->HandleJoinGame();
    best = 0;
    for (const UserRace& racer : manager->GetRaceInfor().users)
        if (!racer.IsPlayer()) best = std::max(best, racer.levelPass);
    EXPECT_EQ(best, again) << "no time counted twice";
    // A leave time that does not read moves nobody.
    store->SetString(std::string(KeyUtils::TimeOffLine), "yesterday");
    manager->HandleJoinGame();
}

TEST_F(Race, AKeenPlayerWinsTheRaceAndAnIdleOneFinishesOutsideTheChests) {
    // The shipped race: ten levels in an hour. A won level every three minutes, or one every fifteen.
    for (int minutesPerWin : {3, 15}) {
        SCOPED_TRACE(minutesPerWin);
        // The second pace must not load the race saved by the first, so the store is emptied
        // before the restart.
        store->DeleteAll();
        Restart();
        Make();
        GameManager::Instance()->gameMode = GameMode::Normal;
        Open();
        Join();
        for (int second = 1; second <= 3600 && !manager->GetRaceInfor().IsCompleteEvent(Now()); ++second) {
            clock.AdvanceSeconds(1);
            // One slot is stepped every fourth second: second 4 steps slot 1, second 16 slot 4,
            // second 20 slot 0. Each slot comes round every 20 seconds.
            if (second % 4 == 0) manager->StepRacer(static_cast<size_t>((second / 4) % 5));
            // At three minutes a win the tenth comes at second 1800. At fifteen there are at most
            // four wins in the hour, far short of ten, and ranks count from 0, so 3 means fourth
            // place.
            if (second % (minutesPerWin * 60) == 0) Win();
        }
        const UserRace* me = manager->GetRaceInfor().Player();
        if (minutesPerWin == 3)
            EXPECT_EQ(me->rank, 0);
        else
            EXPECT_GE(me->rank, 3);
    }
}

}  // namespace
}  // namespace cv::test

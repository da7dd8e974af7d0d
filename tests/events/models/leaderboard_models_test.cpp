/*
 * Checks the two leaderboard models, Competition for cups and Collectible for bolts, without a
 * scene around them. A model is configured, opens its window and joins, which creates the rival
 * rows. Saving writes the record to the store, the clock is moved, and a second model on the same
 * device reads the record back and counts the time away. Most pace ranges have equal ends, so the
 * random source cannot change the expected scores. The config and the links have to be in place
 * before a join, as the rows are built from them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/ui/layout.h"
#include "events/framework/fake_names.h"
#include "events/models/collectible.h"
#include "events/models/competition.h"
#include "platform/random.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

struct Boards : SaveRun {
    // A fixed seed, so the names and pictures drawn are the same on each run. The device keeps a
    // pointer to this member, which therefore has to live as long as the models use it.
    Random random{7};
    EventLinks links;
    Boards() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Device::Of(*world).random = &random;
        // The profile behind the player's own row. The last number, -1, is the flag and ends up as
        // 255 in the row.
        links.player = [] { return EventPlayerInfo{"Me", 3, 2, -1}; };
        links.totalAva = [] { return 16; };
        links.totalFrame = [] { return 6; };
        links.totalFlag = [] { return 200; };
    }
    LocalTime Now() { return clock.LocalNow(); }
    static MyRange R(int a, int b) { return {a, b}; }

    // A cup model with an open window of `hours`, joined at once (no host: the names come at once).
    void JoinCups(Competition& cups, int bots, std::chrono::hours window = 72h) {
        // Everything the join reads is set before OpenEvent. Only the bot count and the window
        // length are overwritten, so a caller can set speed groups, tiers and the session length
        // beforehand.
        cups.links = &links;
        cups.configLoaded = true;
        cups.config.botAmount = bots;
        cups.config.TotalTimeOfEventInSecond = static_cast<int>(std::chrono::seconds(window).count());
        cups.OpenEvent(Now() + window);
        bool joined = false;
        cups.CreatNewEvent([&joined] { joined = true; }, false);
        ASSERT_TRUE(joined);
    }
};

TEST_F(Boards, GeneratedNamesComeFromTheStoreWithANumberAndAreCutBelowTheLimit) {
    std::optional<NameStorage> store = NameStorage::Load(GenerateFakeUser::Folder());
    ASSERT_TRUE(store);
    std::vector<std::string> pool = store->GetListNames();
    EXPECT_GT(pool.size(), 100u);
    std::vector<std::string> names = GenerateFakeUser::CreatFakePlayer({"Ada"}, 50, 0, random);
    std::set<std::string> distinct(names.begin(), names.end());
    // A set drops duplicates, so 50 entries mean that no two of the 50 names are equal, though
    // they share the single stem Ada.
    EXPECT_EQ(distinct.size(), 50u) << "each name differs from the ones before it";
    for (const std::string& name : names) {
        // Three letters and a number of four digits make 7. The limit of 0 leaves the name uncut,
        // so the number can be read from index 3.
        ASSERT_EQ(name.size(), 7u) << name;
        int number = std::stoi(name.substr(3));
        EXPECT_GE(number, 1000);
        EXPECT_LE(number, 9998);
    }
    // Cut at random below the limit; with no limit a name stays whole.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GenerateFakeUser::ChangeNameDependLimit("Ada1234", 6, random).size(), 5u);
    EXPECT_EQ(GenerateFakeUser::ChangeNameDependLimit("Ada1234", 0, random), "Ada1234");
    // In UTF-8 the ë takes two bytes, so a cut to 3 bytes would fall in its middle. The result has
    // to keep at least 3 bytes.
    EXPECT_EQ(GenerateFakeUser::ChangeNameDependLimit("Zoë12", 4, random).size() >= 3, true) << "never splits a letter";
    // A pool too small for distinct names still ends.
    EXPECT_EQ(GenerateFakeUser::CreatFakePlayer({"A"}, 3, 2, random).size(), 3u);
}

TEST_F(Boards, AMissingNameStoreMakesNoRowsAndNoSessionAndASecondJoinCanFollow) {
    // Points the layout root at the test's own folder, which holds no name store. The root is
    // shared, so it is set back before the second join.
    Layouts::SetDataRoot(folder.path);
    Competition cups(Device::Of(*world));
    cups.links = &links;
    cups.config.botAmount = 4;
    cups.OpenEvent(Now() + 24h);
    bool joined = false;
    cups.CreatNewEvent([&joined] { joined = true; }, false);
    EXPECT_FALSE(joined);
    EXPECT_TRUE(cups.Players().empty());
    // No end time means that no session began. A half-made one would stand in the way of the
    // second join below, which uses the same model and the same window.
    EXPECT_FALSE(cups.HasEndTime());
    EXPECT_EQ(cups.CurrentRank(), 1) << "1 without rows";
    EXPECT_EQ(cups.TotalPlayer(), 1);
    Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
    cups.CreatNewEvent([&joined] { joined = true; }, false);
    EXPECT_TRUE(joined);
}

TEST_F(Boards, ACupJoinMakesTheOpponentsFirstAndThePlayerLastWithOverlappingSpeedGroups) {
    Competition cups(Device::Of(*world));
    // The middle value is the number of rows a speed group covers: 3, 5 and 2.
    cups.config.bots = {{{}, 3, {}}, {{}, 5, {}}, {{}, 2, {}}};
    JoinCups(cups, 9);
    ASSERT_EQ(cups.Players().size(), 10u);
    const CompetitionPlayer& me = cups.Players()[9];
    EXPECT_TRUE(me.isPlayer);
    EXPECT_EQ(me.name, "Me");
    EXPECT_EQ(me.score, 0);
    EXPECT_EQ(me.ava, 3);
    EXPECT_EQ(me.flag, 255) << "a country missing from the catalogue";
    std::vector<int> groups;
    for (const CompetitionPlayer& row : cups.Players()) groups.push_back(row.speedID);
    // The marks come out as if group g filled its rows from index g, later groups over earlier
    // ones. Group 0 takes rows 0 to 2, group 1 rows 1 to 5, group 2 rows 2 and 3, and the rows
    // past them stay at 0. The player's row is marked like the others.
    EXPECT_EQ(groups, (std::vector<int>{0, 1, 2, 2, 1, 1, 0, 0, 0, 0}));
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_FALSE(cups.Players()[i].isPlayer);
        // The totals from the links are upper bounds that are not reached: 16 pictures allow 0 to
        // 15, and 6 frames allow 0 to 5.
        EXPECT_LT(cups.Players()[i].ava, 16);
        EXPECT_LT(cups.Players()[i].frame, 6);
    }
    // The rows are the record's data, without the seconds counted.
    json rows = json::parse(cups.Info()->Data);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_FALSE(rows[0].contains("timeCount"));
    EXPECT_EQ(rows[9]["isPlayer"], true);

    // A group that would run past the last row stops there.
    Competition wide(Device::Of(*world));
    wide.config.bots = {{{}, 2, {}}, {{}, 9, {}}};
    JoinCups(wide, 3);
    groups.clear();
    for (const CompetitionPlayer& row : wide.Players()) groups.push_back(row.speedID);
    // Group 1 asks for 9 rows from index 1, but three bots and the player make only 4 rows, so it
    // covers 1 to 3.
    EXPECT_EQ(groups, (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(Boards, CupOpponentsGainAPointPerStepAtThePaceOfTheirMark) {
    // In order: the mark, the pace below it, the pace from it on, and the pace while away. The
    // equal ends fix the first two at 2 s and 4 s a point.
    BotSpeed speed{5, R(2, 2), R(4, 4), R(0, 10)};
    CompetitionPlayer bot;
    // Ten steps of one second at 2 s a point give 5, which reaches the mark. The next eight at 4 s
    // a point add 2.
    for (int s = 0; s < 10; ++s) bot.AddTime(speed, random);
    EXPECT_EQ(bot.score, 5) << "one point every 2 s up to the mark";
    for (int s = 0; s < 8; ++s) bot.AddTime(speed, random);
    EXPECT_EQ(bot.score, 7) << "then one every 4 s";
    CompetitionPlayer fromZero;
    BotSpeed markZero{0, R(1, 1), R(3, 3), R(5, 5)};
    for (int s = 0; s < 9; ++s) fromZero.AddTime(markZero, random);
    EXPECT_EQ(fromZero.score, 3) << "a mark of 0 always uses the second pace";
    // The range for time away is 0 to 10 here, and its lower end of 0 is enough to earn nothing.
    // With 5 to 5 the same 100 s give 20 points, so 3 becomes 23.
    fromZero.AddOffline(100, speed, random);
    EXPECT_EQ(fromZero.score, 3) << "an offline range with a 0 end never gains";
    fromZero.AddOffline(100, markZero, random);
    EXPECT_EQ(fromZero.score, 23);
}

TEST_F(Boards, ACupCatchUpCountsOnlyTheTimeAwayUpToTheSessionEnd) {
    Competition cups(Device::Of(*world));
    // One point per second in play but one per ten seconds away, so the sums below tell which of
    // the two paces was used.
    cups.config.bots = {{{}, 4, {200, R(1, 1), R(1, 1), R(10, 10)}}};
    cups.config.EventTimeInSeconds = 3600;
    JoinCups(cups, 4, 24h);
    int started = cups.Players()[0].score;
    EXPECT_EQ(started, 0) << "a window opened just now gives no start points";
    cups.SaveEventInfo();
    // Away for a day: the session ended an hour after the join, so an hour counts.
    Advance(24h);
    // A second model stands for the next start. It neither opens a window nor joins, so its rows
    // can come only from the saved record.
    Competition later(Device::Of(*world));
    later.links = &links;
    later.configLoaded = true;
    later.config = cups.config;
    later.InitEvent();
    ASSERT_FALSE(later.Players().empty());
    for (const CompetitionPlayer& row : later.Players()) {
        if (row.isPlayer) continue;
        // The whole day away would have given 8640 points.
        EXPECT_EQ(row.score, 360) << "3600 s at 10 s a point";
    }
    // And away less than the session: only the time away.
    Competition again(Device::Of(*world));
    again.config = cups.config;
    again.config.EventTimeInSeconds = 0;
    JoinCups(again, 4, 48h);
    again.SaveEventInfo();
    Advance(100s);
    Competition back(Device::Of(*world));
    back.config = again.config;
    back.configLoaded = true;
    back.InitEvent();
    // 100 s away at 10 s a point, far inside the 48 h window, so nothing is cut off here.
    EXPECT_EQ(back.Players()[0].score, 10);
}

TEST_F(Boards, CupRanksFollowTheScoreAndTheRewardFallsBackToTheFirstTier) {
    Competition cups(Device::Of(*world));
    cups.config.rewards = {{{{BrennicRewardType::Coin, 300, 0}}}, {{{BrennicRewardType::Coin, 100, 0}}}};
    JoinCups(cups, 4);
    // Four bots and the player all stand at 0, and the player was added last, so the tie leaves
    // the fifth place.
    EXPECT_EQ(cups.CurrentRank(), 5);
    EXPECT_EQ(cups.GetReward().rws[0].value, 300) << "no tier for rank 5: tier 0";
    // The seven cups lift the player over the bots, and the sorted rows are written back at once,
    // which puts the player's row at index 0.
    cups.UpdateEvent(std::any(7));
    EXPECT_EQ(cups.CurrentRank(), 1);
    EXPECT_EQ(cups.GetPlayer()->score, 7);
    EXPECT_EQ(json::parse(cups.Info()->Data)[0]["isPlayer"], true) << "written into the data, sorted";
    cups.Players();
    // Equal scores keep their order.
    Competition ties(Device::Of(*world));
    JoinCups(ties, 3);
    std::vector<std::string> before;
    for (const CompetitionPlayer& row : ties.Players()) before.push_back(row.name);
    // All scores are 0, so a sort that does not keep equal rows in order could shuffle the names
    // between two calls.
    ties.SortRank();
    std::vector<std::string> after;
    for (const CompetitionPlayer& row : ties.Players()) after.push_back(row.name);
    EXPECT_EQ(before, after);
}

struct Bolts : Boards {
    // Gives the model its own config and hands back a reference into it. The reference stays valid
    // after the move, because only the owning pointer changes hands, and ends when the model drops
    // the config.
    BoltRushConfig& Configure(Collectible& bolts) {
        auto config = std::make_unique<BoltRushConfig>();
        config->botAmount = 3;
        config->EventTimeInSeconds = 3600;
        config->EventOpenInSeconds = 3 * 24 * 3600;
        config->EventBreakInSeconds = 600;
        config->levelrequirePhase2 = 10;
        config->levelrequirePhase3 = 20;
        BotCollectibleSpeed speed;
        // The three phases share a step of 10 s and differ in points, 1, 2 and 3, so a score shows
        // which phase was counted.
        speed.speedPhase1 = R(10, 10);
        speed.scorePhase1 = R(1, 1);
        speed.speedPhase2 = R(10, 10);
        speed.scorePhase2 = R(2, 2);
        speed.speedPhase3 = R(10, 10);
        speed.scorePhase3 = R(3, 3);
        config->bots = {{{}, 4, speed}};
        BoltRushConfig& out = *config;
        bolts.config = std::move(config);
        bolts.links = &links;
        return out;
    }
};

TEST_F(Bolts, TheCatchUpCountsToTheSessionEndInThePhaseOfTheLevelAndIsWrittenIntoTheRecord) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(15);
    Collectible bolts(Device::Of(*world));
    Configure(bolts);
    // Phases count from 0. Level 15 lies between the thresholds 10 and 20 and so gives the second
    // phase, with 2 points a step.
    EXPECT_EQ(bolts.CurrentPhase(), 1);
    bolts.OpenNewEvent();
    bool joined = false;
    bolts.CreatNewEvent([&joined] { joined = true; });
    ASSERT_TRUE(joined);
    ASSERT_EQ(bolts.Players().size(), 4u);
    EXPECT_TRUE(bolts.Players()[3].isPlayer);
    bolts.SaveEventInfo();
    Advance(5h);
    Collectible later(Device::Of(*world));
    Configure(later);
    later.InitEvent();
    // 3600 s at one step of 2 points every 10 s; the session had ended.
    EXPECT_EQ(later.Players()[0].score, 720);
    json rows = json::parse(later.Info()->Data);
    EXPECT_EQ(rows[0]["score"], 720) << "the end handler reads the rows back with the points";
}

TEST_F(Bolts, AClaimedSessionRestsThenTheNextTickMakesItReadyKeepingTheBreakText) {
    Collectible bolts(Device::Of(*world));
    Configure(bolts);
    bolts.OpenNewEvent();
    // An empty callback is allowed, and the session starts all the same.
    bolts.CreatNewEvent(nullptr);
    bolts.UpdateEvent(std::any(5));
    Advance(3601s);
    // One second past the 3600 s session. The tick makes the change of state, and the model then
    // waits for the claim however long that takes.
    bolts.UpdateCountTime();
    EXPECT_EQ(bolts.CurrentState(), EventState::FinishSession) << "no break before the claim";
    // The reward is stored first and then marked claimed. The claim is what starts the break and
    // moves the model to Standby.
    bolts.SetUnlaimReward(bolts.CurrentRank(), bolts.GetReward().rws, "");
    bolts.SetClaimReward();
    EXPECT_EQ(bolts.CurrentState(), EventState::Standby);
    std::string breakText = *bolts.Info()->BreakTime;
    EXPECT_FALSE(breakText.empty());
    Advance(601s);
    bolts.UpdateCountTime();
    EXPECT_EQ(bolts.CurrentState(), EventState::Ready);
    EXPECT_EQ(*bolts.Info()->BreakTime, breakText);
    // The old rows stay through the break, so the last score can still be read when the next
    // session is ready.
    EXPECT_EQ(bolts.GetPlayer().score, 5);

    // Without rows the player's row is a fresh one from the profile.
    Collectible empty(Device::Of(*world));
    empty.links = &links;
    EXPECT_EQ(empty.GetPlayer().name, "Me");
    EXPECT_EQ(empty.GetPlayer().score, 0);
    EXPECT_EQ(empty.CurrentRank(), 1);
}

TEST_F(Bolts, APaceWithNoPositiveDrawEarnsNothingAndDoesNotHang) {
    BotCollectibleSpeed speed;
    // No draw from -3 to 0 is a usable step. A step of 0 s would not use up any of the 1000 s, and
    // a loop over them would not end.
    speed.speedPhase1 = R(-3, 0);
    speed.scorePhase1 = R(5, 5);
    CollectiblePlayer bot;
    bot.AddOffline(0, 1000, speed, random);
    EXPECT_EQ(bot.score, 0);
}

}  // namespace
}  // namespace cv::test

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "engine/ui/layout.h"
#include "events/framework/event_config.h"
#include "events/models/collectible.h"
#include "events/models/competition.h"
#include "events/models/ft_progress.h"
#include "events/race/race_manger.h"
#include "events/scheduler/progress_event_manager.h"
#include "platform/random.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

// The rules every shipped event asset keeps, so that an edit of the tables cannot quietly break an
// event: a catch-up that never ends, a speed group past the rows, a prize that cannot be granted.
struct ShippedEvents : SaveRun {
    ShippedEvents() { Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA); }

    static std::vector<int> List(const json& slots, const std::string& key) {
        for (const json& slot : slots)
            if (slot.at("key") == key) return ProgressEventManager::ParseInts(slot.at("default").get<std::string>());
        ADD_FAILURE() << "no slot " << key;
        return {};
    }

    // A prize must be one that the grant hands out: no hole, skin, avatar or frame.
    static void ExpectGrantable(const std::vector<ProgressEventReward>& tiers) {
        static const std::set<BrennicRewardType> kGrantable = {
            BrennicRewardType::Coin,    BrennicRewardType::Replay,        BrennicRewardType::AddTime,
            BrennicRewardType::Unscrew, BrennicRewardType::Undo,          BrennicRewardType::SpinTicket,
            BrennicRewardType::Life,    BrennicRewardType::UnlimitedLife, BrennicRewardType::Ticket};
        for (const ProgressEventReward& tier : tiers)
            for (const ListProgressRW& item : tier.rws) {
                EXPECT_TRUE(kGrantable.contains(item.rewardType)) << static_cast<int>(item.rewardType);
                EXPECT_GT(item.value, 0);
            }
    }

    static void ExpectPositive(const MyRange& range, const char* what) {
        EXPECT_GT(range.startRange, 0) << what;
        EXPECT_GE(range.endRange, range.startRange) << what;
    }
};

TEST_F(ShippedEvents, TheWeekAndEventListsFollowTheSchedule) {
    std::optional<json> schedule = ReadEventAsset("schedule");
    ASSERT_TRUE(schedule);
    const json& events = schedule->at("events");
    const std::vector<std::pair<std::string, size_t>> kLengths = {
        {"Event_SkyRace", 6},      {"Event_TreasureHunt", 6}, {"Event_GoldenCup", 4}, {"Event_BoltRush", 7},
        {"Event_PumpkinParty", 6}, {"Event_MysticalBrew", 6}, {"Event_SkyRise", 2},   {"Event_ChristmasParty", 6}};
    ASSERT_EQ(events.size(), kLengths.size());
    for (size_t slot = 0; slot < kLengths.size(); ++slot) {
        EXPECT_EQ(events[slot].at("key"), kLengths[slot].first) << "slot order";
        EXPECT_EQ(List(events, kLengths[slot].first).size(), kLengths[slot].second) << kLengths[slot].first;
    }
    // The events whose list starts with a number of days, by id.
    const std::map<int, std::string> kDays = {{1, "Event_SkyRace"},
                                              {2, "Event_TreasureHunt"},
                                              {3, "Event_GoldenCup"},
                                              {4, "Event_BoltRush"},
                                              {7, "Event_SkyRise"}};
    ASSERT_EQ(schedule->at("weeks").size(), 4u);
    EXPECT_EQ(ProgressEventManager::ParseInts(schedule->at("special").at("default").get<std::string>())[0], 0)
        << "special mode ships off";
    for (const json& week : schedule->at("weeks")) {
        SCOPED_TRACE(week.at("key").get<std::string>());
        std::vector<int> list = ProgressEventManager::ParseInts(week.at("default").get<std::string>());
        ASSERT_EQ(list.size(), 12u);
        EXPECT_EQ(list[0], 2);
        EXPECT_EQ(list[6], 5);
        for (size_t half = 0; half < 2; ++half)
            for (size_t i = 1; i <= 5; ++i) {
                int id = list[half * 6 + i];
                EXPECT_TRUE(id >= 0 && id <= 9) << id;
                // Monday to Wednesday is three days, Thursday to Sunday four.
                if (auto found = kDays.find(id); found != kDays.end())
                    EXPECT_EQ(List(events, found->second)[0], half == 0 ? 3 : 4) << "event " << id;
            }
    }
}

TEST_F(ShippedEvents, TheCupAndBoltTablesStayInsideTheirRowsAndPayWhatCanBeGranted) {
    std::optional<CompetitionConfig> cups = LoadEventConfig<CompetitionConfig>("GoldenCupConfig");
    ASSERT_TRUE(cups);
    EXPECT_EQ(cups->EventTimeInSeconds, 0) << "a session lasts until the close, or one window could pay twice";
    EXPECT_FALSE(cups->rewards.empty());
    EXPECT_LE(cups->rewards.size(), 10u);
    ExpectGrantable(cups->rewards);
    ASSERT_FALSE(cups->bots.empty());
    for (size_t g = 0; g < cups->bots.size(); ++g) {
        SCOPED_TRACE(g);
        EXPECT_LE(g + cups->bots[g].amount, static_cast<size_t>(cups->botAmount) + 1);
        ExpectPositive(cups->bots[g].speed.online1, "online1");
        ExpectPositive(cups->bots[g].speed.online2, "online2");
        ExpectPositive(cups->bots[g].speed.offline, "offline");
    }

    std::optional<BoltRushConfig> bolts = LoadEventConfig<BoltRushConfig>("BoltRushConfig");
    ASSERT_TRUE(bolts);
    EXPECT_FALSE(bolts->rewards.empty());
    ExpectGrantable(bolts->GetRewards());
    ASSERT_FALSE(bolts->bots.empty());
    for (size_t g = 0; g < bolts->bots.size(); ++g) {
        SCOPED_TRACE(g);
        EXPECT_LE(g + bolts->bots[g].amount, static_cast<size_t>(bolts->botAmount) + 1);
        for (int phase = 0; phase < 3; ++phase) {
            ExpectPositive(bolts->bots[g].speed.Speed(phase), "speed");
            ExpectPositive(bolts->bots[g].speed.Score(phase), "score");
        }
    }

    std::optional<json> schedule = ReadEventAsset("schedule");
    ASSERT_TRUE(schedule);
    // The assets carry their default lists' values.
    std::vector<int> cupList = List(schedule->at("events"), "Event_GoldenCup");
    EXPECT_EQ(cups->EventOpenInSeconds, cupList[0] * 86400);
    EXPECT_EQ(cups->cupEarnPerWin, cupList[1]);
    EXPECT_EQ(cups->botAmount, cupList[2] - 1);
    EXPECT_EQ(cups->levelToUnlock, cupList[3]);
    std::vector<int> boltList = List(schedule->at("events"), "Event_BoltRush");
    EXPECT_EQ(bolts->EventOpenInSeconds, boltList[0] * 86400);
    EXPECT_EQ(bolts->EventTimeInSeconds, boltList[1] * 60);
    EXPECT_EQ(bolts->timeBreakWin, boltList[2] * 60);
    EXPECT_EQ(bolts->timeBreakLose, boltList[3] * 60);
    EXPECT_EQ(bolts->levelToUnlock, boltList[4]);
    EXPECT_EQ(bolts->levelrequirePhase2, boltList[5]);
    EXPECT_EQ(bolts->levelrequirePhase3, boltList[6]);
}

TEST_F(ShippedEvents, TheRaceRosterPacesAndTheTreasureTableAreComplete) {
    std::optional<json> roster = ReadEventAsset("UserFake");
    ASSERT_TRUE(roster);
    std::set<int> ids;
    for (const json& user : roster->at("users")) ids.insert(user.at("idUser").get<int>());
    EXPECT_GE(ids.size(), 4u);
    EXPECT_EQ(ids.size(), roster->at("users").size()) << "distinct ids";
    EXPECT_EQ(*ids.begin(), 1);
    std::optional<json> paces = ReadEventAsset("RacePaces");
    ASSERT_TRUE(paces);
    ASSERT_EQ(paces->size(), 4u);
    for (const json& row : *paces) EXPECT_GE(row.at("time3_1").get<int>(), 1);
    std::optional<RaceConfig> race = LoadEventConfig<RaceConfig>("RaceConfig 1");
    ASSERT_TRUE(race);
    ExpectGrantable(race->GetRewards());

    std::optional<FTProgressConfig> hunt = LoadEventConfig<FTProgressConfig>("FTProgressConfig");
    ASSERT_TRUE(hunt);
    EXPECT_EQ(hunt->_totalStage, 10);
    EXPECT_FALSE(hunt->_rewards.empty()) << "tier 0";
    ExpectGrantable(hunt->_rewards);
    std::set<int> digits;
    for (const FTPPhase& entry : hunt->phase) {
        EXPECT_EQ(entry.phaseRanges.size(), 3u);
        for (const MyRange& range : entry.phaseRanges) ExpectPositive(range, "removal");
        digits.insert(entry.levelIds.begin(), entry.levelIds.end());
    }
    EXPECT_EQ(digits, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Three days of the shipped cup window, as a keen player lives them: the window opens at midnight, the
// player joins at ten, and each evening plays for half an hour, winning eight levels, then leaves the game
// until the next evening. The opponents step every second while the game runs and catch up for the time away at
// each start. Gives the board just before the close.
struct CupSeason : ShippedEvents {
    static constexpr int kKeenWinsPerDay = 8;
    static constexpr int kEveningSeconds = 1800;
    EventLinks links;

    CupSeason() {
        links.player = [] { return EventPlayerInfo{"Me", 0, 0, 0}; };
        links.totalAva = [] { return 16; };
        links.totalFrame = [] { return 6; };
        links.totalFlag = [] { return 200; };
    }

    void Configure(Competition& cups, const CompetitionConfig& config) {
        cups.links = &links;
        cups.config = config;
        cups.configLoaded = true;
    }
    void SetClock(LocalTime moment) { clock.Set(clock.LocalZone().ToInstant(moment)); }

    std::vector<CompetitionPlayer> FinalBoard(const CompetitionConfig& config, uint64_t seed) {
        Random random{seed};
        Device::Of(*world).random = &random;
        LocalTime opened = date::floor<date::days>(clock.LocalNow());
        LocalTime close = opened + std::chrono::seconds(config.TotalTimeOfEventInSecond);
        SetClock(opened + 10h);
        {
            Competition cups(Device::Of(*world));
            Configure(cups, config);
            cups.OpenEvent(close);
            bool joined = false;
            cups.CreatNewEvent([&joined] { joined = true; }, false);
            EXPECT_TRUE(joined);
            cups.SaveEventInfo();
        }
        for (int day = 0; opened + date::days{day} + 18h + std::chrono::seconds(kEveningSeconds) <= close; ++day) {
            SetClock(opened + date::days{day} + 18h);
            Competition cups(Device::Of(*world));
            Configure(cups, config);
            cups.InitEvent();
            // The wins spread over the evening, the opponents stepping every second in between.
            for (int second = 0; second < kEveningSeconds; ++second) {
                if (second % (kEveningSeconds / kKeenWinsPerDay) == 0) cups.UpdateEvent(std::any(config.cupEarnPerWin));
                Advance(1s);
                cups.UpdateCountTime();
            }
            cups.SaveEventInfo();
        }
        SetClock(close - 1s);
        Competition cups(Device::Of(*world));
        Configure(cups, config);
        cups.InitEvent();
        cups.SortRank();
        std::vector<CompetitionPlayer> board = cups.Players();
        cups.ClearEventInfo();
        Device::Of(*world).random = nullptr;
        return board;
    }
};

TEST_F(CupSeason, AKeenPlayerCanTakeTheCupAndAnIdleOneCannot) {
    std::optional<CompetitionConfig> config = LoadEventConfig<CompetitionConfig>("GoldenCupConfig");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->TotalTimeOfEventInSecond, 3 * 86400);
    std::vector<CompetitionPlayer> board = FinalBoard(*config, 1);
    ASSERT_EQ(board.size(), static_cast<size_t>(config->botAmount) + 1);
    ASSERT_TRUE(board.front().isPlayer) << "eight wins a day take the cup, not " << board.front().score;
    EXPECT_EQ(board.front().score, 3 * kKeenWinsPerDay * config->cupEarnPerWin);
    // Where fewer wins would have ended on the same board: the opponents at or above that many cups.
    auto ahead = [&board](int wins) {
        int cups = wins * board.front().score / (3 * kKeenWinsPerDay);
        return std::count_if(board.begin() + 1, board.end(),
                             [cups](const CompetitionPlayer& row) { return row.score >= cups; });
    };
    EXPECT_GE(ahead(3 * 4), 1) << "half as many wins do not take it";
    EXPECT_GE(ahead(3 * 2), 5) << "two a day stay well away from the top";
    EXPECT_GE(ahead(3 * 1), 10);
}

// The screws of the board a won level ends on, by the shipped catalogue (0 when its board is not shipped).
int ScrewsOfLevel(const json& catalogue, int level) {
    const json& stages = catalogue.at("levelStats").at(static_cast<size_t>(level - 1)).at("idStage");
    int last = 0;
    for (const json& id : stages)
        if (id.get<int>() != 0) last = id.get<int>();
    std::ifstream file(std::string(CINDERVALE_SOURCE_DATA) + "/levels/Level_" + std::to_string(last) + ".json");
    if (!file) return 0;
    return static_cast<int>(json::parse(file).at("screwDatas").size());
}

TEST_F(ShippedEvents, ADiveZoziSessionGoesToAKeenPlayerAndNotToAnIdleOne) {
    std::optional<BoltRushConfig> bolts = LoadEventConfig<BoltRushConfig>("BoltRushConfig");
    ASSERT_TRUE(bolts);
    std::ifstream file(std::string(CINDERVALE_SOURCE_DATA) + "/levels/catalogue_0.json");
    ASSERT_TRUE(file);
    json catalogue = json::parse(file);
    const int levels = static_cast<int>(catalogue.at("levelStats").size());
    const int phaseStart[3] = {bolts->levelToUnlock, bolts->levelrequirePhase2, bolts->levelrequirePhase3};
    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        std::vector<int> boards;
        int end = phase < 2 ? phaseStart[phase + 1] : levels + 1;
        for (int level = phaseStart[phase]; level < end && level <= levels; ++level)
            if (int screws = ScrewsOfLevel(catalogue, level)) boards.push_back(screws);
        ASSERT_GE(boards.size(), 8u);
        ASSERT_EQ(bolts->PhaseOf(phaseStart[phase]), phase);
        // Keen: the phase's first eight boards won in one session. Idle: its two largest.
        int keen = std::accumulate(boards.begin(), boards.begin() + 8, 0);
        std::vector<int> sorted = boards;
        std::sort(sorted.rbegin(), sorted.rend());
        int idle = sorted[0] + sorted[1];
        for (uint64_t seed = 1; seed <= 24; ++seed) {
            Random random{seed};
            // The rows the manager fills: group g from row g for `amount` rows, one bot a row.
            std::vector<CollectiblePlayer> rows(static_cast<size_t>(bolts->botAmount));
            for (size_t g = 0; g < bolts->bots.size(); ++g)
                for (size_t row = g; row < std::min(rows.size(), g + bolts->bots[g].amount); ++row)
                    rows[row].speedID = static_cast<int32_t>(g);
            // Once a second for the whole session, as the manager's tick does.
            for (int second = 0; second < bolts->EventTimeInSeconds; ++second)
                for (CollectiblePlayer& row : rows)
                    row.AddTime(phase, bolts->bots[static_cast<size_t>(row.speedID)].speed, random);
            int top = 0;
            for (const CollectiblePlayer& row : rows) top = std::max(top, row.score);
            // The player's row is last, so a tie goes to the bot.
            EXPECT_GT(keen, top) << "seed " << seed;
            EXPECT_LT(idle, top) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace cv::test

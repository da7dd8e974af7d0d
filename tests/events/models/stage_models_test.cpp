#include <gtest/gtest.h>

#include "../../core/save_fixture.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/ui/layout.h"
#include "events/models/ft_progress.h"
#include "platform/random.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

struct Stages : SaveRun {
    Random random{3};
    Stages() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Device::Of(*world).random = &random;
    }
    LocalTime Now() { return clock.LocalNow(); }
    void Level(int level) { DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(level); }

    // Ten players over five stages; levels ending in 0 to 4 remove a fixed number per phase.
    static FTProgressConfig Hunt(MyRange removal = {3, 3}) {
        FTProgressConfig config;
        config._totalPlayer = 10;
        config._totalStage = 5;
        config.botAmount = 3;
        config.EventTimeInSeconds = 3600;
        config.EventOpenInSeconds = 24 * 3600;
        config.EventBreakInSeconds = 300;
        config.levelRequirePhase2 = 20;
        config.levelRequirePhase3 = 40;
        config.phase = {{{0, 1, 2, 3, 4}, {removal, {5, 5}}}, {{5}, {{1, 1}, {2, 2}, {4, 4}}}};
        return config;
    }
    void Join(FTProgress& hunt, FTProgressConfig config) {
        hunt.config = std::move(config);
        hunt.OpenNewEvent();
        hunt.CreatNewEvent();
        ASSERT_TRUE(hunt.data);
    }
};

TEST_F(Stages, TheRemovalTableIsReadByTheLastDigitAndThePhaseOfTheLevelBefore) {
    FTProgressConfig config = Hunt();
    struct Case {
        int level;  // the current level; the table reads the one before
        int removed;
    };
    // Level 21: digit 0 in the phase of 20 (phase 1: the second range). Level 46: digit 5, phase 2, the
    // third range. Level 47: digit 6, no entry. Level 41 with a two-range entry at phase 2: the last.
    for (Case c : {Case{3, 3}, Case{21, 5}, Case{46, 4}, Case{47, 0}, Case{41, 5}}) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        EXPECT_EQ(config.GetRandomRemoveBot(random), c.removed);
    }
}

TEST_F(Stages, ARunMovesAStagePerWinEndsAtTheLastStageOrALossAndNeverEmptiesTheField) {
    Level(3);
    {
        FTProgress hunt(Device::Of(*world));
        Join(hunt, Hunt());
        EXPECT_EQ(hunt.PlayerLeft(), 10);
        hunt.UpdateEvent(std::any(1));
        hunt.UpdateEvent(std::any(1));
        hunt.UpdateEvent(std::any(1));
        EXPECT_EQ(hunt.Stage(), 3);
        EXPECT_EQ(hunt.PlayerLeft(), 1) << "10 - 9 leaves the player alone";
        hunt.UpdateEvent(std::any(-1));
        EXPECT_EQ(hunt.Stage(), 3) << "a loss does not advance";
        EXPECT_EQ(hunt.CurrentState(), EventState::FinishSession);
        EXPECT_TRUE(hunt.IsWin()) << "as written: a lost run with data counts as won";
        EXPECT_EQ(json::parse(json::parse(Stored("EventFTProgress"))["Data"].get<std::string>())["stage"], 3);
    }
    store->DeleteAll();
    FTProgress hunt(Device::Of(*world));
    Join(hunt, Hunt({1, 1}));
    for (int i = 0; i < 4; ++i) hunt.UpdateEvent(std::any(1));
    EXPECT_EQ(hunt.CurrentState(), EventState::InEvent);
    hunt.UpdateEvent(std::any(1));
    EXPECT_EQ(hunt.CurrentState(), EventState::FinishSession) << "the last stage ends the run at once";
    EXPECT_EQ(hunt.PlayerLeft(), 5);
    // The manager starts the break; the tick after it makes the event ready, keeping the text.
    hunt.SetBreakTime();
    Advance(301s);
    hunt.UpdateCountTime();
    EXPECT_EQ(hunt.CurrentState(), EventState::Ready);
    EXPECT_FALSE(hunt.Info()->BreakTime->empty());
}

TEST_F(Stages, ResultsAfterTheSessionEndLeaveTheRunButALossStillEndsIt) {
    Level(3);
    FTProgress hunt(Device::Of(*world));
    Join(hunt, Hunt());
    hunt.UpdateEvent(std::any(1));
    Advance(3601s);
    hunt.UpdateEvent(std::any(1));
    hunt.UpdateEvent(std::any(1));
    EXPECT_EQ(hunt.Stage(), 1) << "late wins gain no stage";
    EXPECT_EQ(hunt.PlayerLeft(), 7) << "and remove nobody";
    EXPECT_EQ(hunt.CurrentState(), EventState::InEvent);
    hunt.UpdateEvent(std::any(-1));
    EXPECT_EQ(hunt.PlayerLeft(), 7);
    EXPECT_EQ(hunt.CurrentState(), EventState::FinishSession);
}

TEST_F(Stages, AtStartUpAFinishedRunLoadsNoDataAndReadsOne) {
    Level(3);
    {
        FTProgress hunt(Device::Of(*world));
        Join(hunt, Hunt());
        hunt.UpdateEvent(std::any(1));
        hunt.UpdateEvent(std::any(-1));
    }
    Restart();
    FTProgress hunt(Device::Of(*world));
    hunt.config = Hunt();
    hunt.InitEvent();
    EXPECT_EQ(hunt.CurrentState(), EventState::FinishSession);
    EXPECT_FALSE(hunt.data);
    EXPECT_EQ(hunt.Stage(), 1);
    EXPECT_EQ(hunt.PlayerLeft(), 1);
}

TEST_F(Stages, AMiniGameSessionEndsStraightIntoItsBreakWithNoData) {
    MiniGameProgress brew(Device::Of(*world));
    brew.config = MiniGameConfig{};
    brew.config->EventTimeInSeconds = 600;
    brew.config->EventOpenInSeconds = 3600;
    brew.config->EventBreakInSeconds = 120;
    brew.OpenNewEvent();
    bool joined = false;
    brew.CreatNewEvent([&joined] { joined = true; });
    EXPECT_TRUE(joined);
    EXPECT_EQ(brew.Info()->Data, "null");
    Advance(601s);
    brew.UpdateCountTime();
    json record = json::parse(Stored("EventMiniGameProgress"));
    EXPECT_EQ(record["EventState"], 2);
    EXPECT_FALSE(record["BreakTime"].get<std::string>().empty());
    Advance(121s);
    brew.UpdateCountTime();
    EXPECT_EQ(brew.CurrentState(), EventState::Ready);
}

}  // namespace
}  // namespace cv::test

/*
 * Plays levels from load to result on a four-level catalogue and checks what the level manager
 * loads, shows and counts on the way. A test opens a level, reports stages as cleared or lost by
 * calling the manager or controller directly, and uses Wait where a pause or banner stands between
 * two steps. Outcomes are read from the board's plates, the windows shown and a log of calls,
 * whose order matters in places. The last test reads coin rewards from the store without opening a
 * level.
 */
#include <gtest/gtest.h>

#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_screw_challenge_data.h"
#include "flow_fixture.h"
#include "gameplay/board/board_input.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/screw.h"
#include "platform/preferences.h"

namespace cv {
namespace {

using test::FlowRun;

struct Flow : FlowRun {
    // Each layout made here has its own number of plates, so the size of the board alone tells
    // which one was loaded: 3 is layout 21, 4 is layout 22.
    Flow() {
        // Level 1 a single stage, level 2 a normal stage then a hard one, level 3 both a hard and a
        // super-hard id (the hard one hides the other), level 4 a layout that does not exist.
        Layout(1, 2);
        Layout(21, 3);
        Layout(22, 4, LevelType::Hard);
        Layout(31, 1);
        Layout(32, 5, LevelType::Hard);
        Layout(33, 6, LevelType::SuperHard);
        // A row's place is the level number and its ids are the normal, hard and super-hard stage,
        // with 0 for none. No layout is written for id 77, which makes level 4 the missing one.
        Catalogue({{1, 0, 0}, {21, 22, 0}, {31, 32, 33}, {77, 0, 0}});
    }
};

// Clearing the first stage brings the banner only after a pause that ends between 0.4 and 0.6 s;
// clearing the last stage reports the result within the same call.
TEST_F(Flow, ATwoStageLevelGoesThroughTheCongratsBannerIntoItsHardStageAndThenToTheResult) {
    Open(2);
    EXPECT_EQ(manager->levelIndex, 2);
    EXPECT_EQ(manager->levelType, LevelType::Normal);
    EXPECT_FALSE(manager->isSubLevel);
    EXPECT_FALSE(manager->IsSingleState());
    EXPECT_EQ(board->shapes.size(), 3u);
    EXPECT_EQ(manager->sumShapeInLevel, 3);
    EXPECT_EQ(Game().gameState, GameState::Prepare);
    EXPECT_EQ(Shown("Start"), 1);
    EXPECT_FLOAT_EQ(manager->GetDurationLevel(false), 90);

    manager->LevelCompleted();
    Wait(0.4);
    EXPECT_EQ(Shown("CongratPopup"), 0) << "the last plate is seen to leave first";
    Wait(0.2);
    EXPECT_EQ(Shown("CongratPopup"), 1);
    EXPECT_EQ(Shown("Congrats"), 1);
    EXPECT_EQ(Shown("ResultPanel"), 0) << "no result screen between the stages";
    EXPECT_TRUE(manager->isSubLevel);
    EXPECT_EQ(manager->levelType, LevelType::Hard);
    EXPECT_EQ(manager->sumShapeInLevel, 7);
    EXPECT_EQ(Shown("Warning"), 1);
    EXPECT_EQ(Count("usable 3 false"), 1) << "a hard stage starts without undo";
    EXPECT_FLOAT_EQ(manager->GetDurationLevel(true), 180);
    Step();
    EXPECT_EQ(board->shapes.size(), 4u);
    // Checked beside shapes because plates left over from the first stage would raise this count
    // to 3 + 4 = 7.
    EXPECT_EQ(board->allShape.size(), 4u) << "the first stage's plates are gone";

    // Replaying the hard stage keeps both stages counted; retrying the level starts again.
    manager->ReplayStage();
    EXPECT_EQ(manager->levelType, LevelType::Hard);
    EXPECT_EQ(manager->sumShapeInLevel, 7);
    manager->LevelCompleted();
    EXPECT_EQ(windows->results, std::vector<bool>{true});
    EXPECT_FALSE(manager->isSubLevel);

    manager->LoadLevel(2, false);
    EXPECT_EQ(manager->levelType, LevelType::Normal);
    EXPECT_EQ(manager->sumShapeInLevel, 3);
}

// The pause after a cleared stage leads on to the next stage by itself, so a load in between has
// to cancel it. Otherwise the pending step would pull the freshly replayed stage on to the hard
// one.
TEST_F(Flow, ALoadDuringTheStageClearedPauseEndsItSoTheOldStageLeadsNowhere) {
    Open(2);
    manager->LevelCompleted();
    Wait(0.2);
    // A replay bought, or a retry, before the congrats banner came.
    manager->ReplayStage();
    Wait(1);
    EXPECT_EQ(Shown("CongratPopup"), 0);
    EXPECT_FALSE(manager->isSubLevel);
    EXPECT_EQ(manager->levelType, LevelType::Normal);
    EXPECT_EQ(board->shapes.size(), 3u) << "still the first stage";
    EXPECT_EQ(manager->sumShapeInLevel, 3);

    // The replayed stage, cleared, leads on once.
    manager->LevelCompleted();
    Wait(0.6);
    EXPECT_EQ(Shown("CongratPopup"), 1);
    EXPECT_TRUE(manager->isSubLevel);
    EXPECT_EQ(manager->sumShapeInLevel, 7);
}

// The screw quest as the board sees it: counts pins and takes the screws it collects.
struct CountingQuest : ScrewQuest {
    // Keeps each reported count rather than a total, so that one call with 2 can be told from two
    // calls with 1.
    std::vector<int> pins;
    int collected = 0;
    void UpdatePin(int count) override { pins.push_back(count); }
    bool IsRunning() const override { return true; }
    void Collect(Vec2) override { ++collected; }
};

TEST_F(Flow, AClearedStageCollectsItsScrewsAndCountsEveryScrewOfItsLayout) {
    CountingQuest quest;
    // The link is a bare pointer to an object on this function's stack, while the world belongs to
    // the fixture and outlives the test body. That is why it is set back to null at the end.
    BoardLinks::Of(*world).screwQuest = &quest;
    Open(1);
    ASSERT_EQ(board->screws.size(), 2u);
    board->screws[0]->GetNode().SetActive(false);  // removed during play
    manager->LevelCompleted();
    EXPECT_EQ(quest.pins, std::vector<int>{2}) << "removed screws count too";
    EXPECT_EQ(quest.collected, 1) << "only a screw still on the board flies to the quest";
    EXPECT_FALSE(board->screws[1]->GetNode().ActiveSelf());
    BoardLinks::Of(*world).screwQuest = nullptr;
}

TEST_F(Flow, StagesAndTheirTimesFollowTheCatalogue) {
    Open(1);
    EXPECT_TRUE(manager->IsSingleState());
    EXPECT_FLOAT_EQ(manager->GetDurationLevel(false), 120);
    manager->LevelCompleted();
    EXPECT_EQ(Shown("CongratPopup"), 1);
    EXPECT_EQ(Shown("ResultPanel"), 1);
    EXPECT_EQ(windows->results, std::vector<bool>{true});

    manager->LoadLevel(3, false);
    EXPECT_EQ(manager->GetCurLevelTypeInModeNormal(), LevelType::Hard);
    // Level 3 lists ids 31, 32 and 33. The stage after 31 is 32 with 5 plates; loading 33 would
    // give 6.
    manager->LoadNextStage();
    EXPECT_EQ(board->shapes.size(), 5u) << "the hard stage hides the super-hard one";
}

TEST_F(Flow, AMissingLayoutOrALevelOutsideTheCataloguePlaysLayoutOneAsLevelOne) {
    test::LogCapture log;
    Open(4);
    EXPECT_EQ(manager->levelIndex, 1);
    EXPECT_EQ(board->shapes.size(), 2u);
    EXPECT_NE(log.Text().find("Level 4 is not existing!"), std::string::npos);

    // Level 4 has a row but no layout, whereas 250 lies beyond the four rows. Both end as level 1
    // with the 2 plates of layout 1.
    manager->LoadLevel(250, false);
    EXPECT_EQ(manager->levelIndex, 1);
    EXPECT_TRUE(manager->IsSingleState());
    EXPECT_EQ(board->shapes.size(), 2u);

    // A layout the board cannot build counts as missing: a plate of zero scale.
    LevelData broken;
    broken.shapeDatas.emplace_back();
    // Overwrites the first stage of level 2, which this test has not loaded before, so the next
    // load meets the broken text.
    test::WriteFile(levels / "Level_21.json", LevelDataText(broken));
    manager->LoadLevel(2, false);
    EXPECT_EQ(manager->levelIndex, 1);
}

TEST_F(Flow, AClearedStageStopsItsClockAndFurtherCompletionsDoNothingUntilTheNextLoad) {
    store->SetInt(KeyUtils::UnlockUnscrew, 1);  // level 3 opens no tutorial
    Open(3);
    Wait(3);  // the start banner sets the clock up
    Game().gameState = GameState::Playing;
    Clock().StartCountdown();
    Wait(1);
    float left = Clock().duration;
    EXPECT_LT(left, Clock().maxDuration) << "the clock runs while the stage is played";

    // The first call marks the stage cleared and stops the clock. The other two find it cleared
    // already, so they neither stop the clock again nor queue another banner.
    manager->LevelCompleted();
    manager->LevelCompleted();
    manager->LevelCompleted();
    EXPECT_EQ(Count("stopClock"), 1);
    Wait(0.4);  // the stage-cleared pause: the clock stands
    EXPECT_FLOAT_EQ(Clock().duration, left);
    EXPECT_EQ(Game().gameState, GameState::Playing) << "the state is not changed by it";
    Wait(0.3);
    EXPECT_EQ(Shown("CongratPopup"), 1) << "a cleared stage is completed once";

    // A completion after the time-out is ignored and not spent: after a continue the stage can still
    // be cleared.
    manager->LoadLevel(1, false);
    Game().gameState = GameState::GameLose;
    manager->LevelCompleted();
    EXPECT_EQ(Count("stopClock"), 1);
    EXPECT_FALSE(manager->IsStageCleared());
    Game().gameState = GameState::Playing;
    manager->LevelCompleted();
    EXPECT_EQ(Count("stopClock"), 2);
    EXPECT_EQ(windows->results.size(), 1u);
}

// Every way of loading listed here must start with the same three calls in the same order. A
// screw's travel and the countdown belong to the old attempt, so they end before its undo steps
// are cleared.
TEST_F(Flow, EveryLoadEndsAScrewsTravelAndClearsTheCountdownBeforeTheBoardIsEmptied) {
    Open(2);
    auto loads = [this] {
        calls.clear();
        GameplayController::IsCanClick() = false;  // a screw is travelling
        Game().gameState = GameState::Playing;
        Clock().StartCountdown();  // the old attempt's clock runs
    };
    std::vector<std::function<void()>> ways = {[this] { manager->LoadLevel(2, false); },
                                               [this] { manager->ReplayStage(); }, [this] { manager->LoadNextStage(); },
                                               [this] { manager->LoadLevelModeDailyChallenge("2026-03-02"); },
                                               [this] { manager->LoadBuilderLevel(levels.path, 1); }};
    for (size_t i = 0; i < ways.size(); ++i) {
        loads();
        ways[i]();
        EXPECT_TRUE(GameplayController::IsCanClick()) << "load " << i;
        ASSERT_GE(calls.size(), 3u) << "load " << i;
        EXPECT_EQ(calls[0], "cancelTravel") << "load " << i;
        EXPECT_EQ(calls[1], "clearCountdown") << "load " << i;
        EXPECT_EQ(calls[2], "clearUndo") << "load " << i;
        EXPECT_FALSE(Clock().startCountdown) << "load " << i << ": the clock waits for the first tap";
    }
}

TEST_F(Flow, AReplayDuringAScrewsTravelLeavesTheBoardTakingTaps) {
    Open(1);
    Wait(3);
    std::vector<BoardInput*> inputs;
    scene->GetInChildren(inputs);
    ASSERT_EQ(inputs.size(), 1u);
    BoardInput* input = inputs[0];
    Vec2 screw = board->screws[0]->XYPosition();
    // The first press picks the screw and the second, at {3, 7}, sends it off. Taps are refused
    // until it arrives, within 0.5 s.
    input->Press(screw);
    Step();
    input->Press({3, 7});
    EXPECT_FALSE(GameplayController::IsCanClick()) << "the screw is on its way";
    manager->ReplayStage();
    EXPECT_TRUE(GameplayController::IsCanClick());
    // A travel that had survived the replay would have ended by now, so this also covers a late
    // change to the flag.
    Wait(0.5);  // past the end of the cut-short travel
    EXPECT_TRUE(GameplayController::IsCanClick());
    // The new board takes the same move.
    input->Press(board->screws[0]->XYPosition());
    Step();
    input->Press({3, 7});
    EXPECT_FALSE(GameplayController::IsCanClick());
    Wait(0.5);
    EXPECT_TRUE(GameplayController::IsCanClick());
    EXPECT_NEAR(board->screws[0]->XYPosition().x, 3, 0.01);
}

TEST_F(Flow, TheDailyLevelPlaysItsDaysLayoutAndTimeAndFallsBackToLayout95) {
    int recorded = 0;
    FlowLinks::Of(*world).setDailyTimePlay = [&](int seconds) { recorded = seconds; };
    FlowLinks::Of(*world).dailyTimePlay = [&] { return std::optional<int>(recorded); };
    // An entry is keyed by month and day without the year, so 03-07 serves 2026-03-07. Its 200 s
    // differs from the stage times 90, 120 and 180, so the source of the time is clear.
    test::WriteFile(levels / "daily" / "days.json", R"({"days": [{"date": "03-07", "IdLevel": 21, "timePlay": 200}]})");
    Layout(95, 1);
    Open(1);
    Game().gameMode = GameMode::DailyChallenge;

    manager->LoadLevelModeDailyChallenge("2026-03-07");
    EXPECT_EQ(manager->levelIndex, -1);
    EXPECT_EQ(manager->challengeLevelIndex, "07");
    EXPECT_EQ(manager->challengeLevel, 21);
    EXPECT_EQ(recorded, 200);
    EXPECT_FLOAT_EQ(manager->GetDurationLevel(false), 200);
    EXPECT_EQ(manager->sumShapeInLevel, 3);
    EXPECT_TRUE(manager->IsSingleState());
    EXPECT_EQ(Shown("Warning"), 1);

    // A day without its asset, or a text that is no date (it never reaches a file path).
    for (std::string day : {"2026-03-08", "../../etc", "2026-02-30"}) {
        // 150 is neither the day's 200 nor the fallback's 180, so finding it afterwards proves
        // that the fallback wrote nothing. The last text has the shape of a date, but February has
        // no 30th day.
        recorded = 150;
        manager->LoadLevelModeDailyChallenge(day);
        EXPECT_EQ(manager->challengeLevel, 95) << day;
        EXPECT_EQ(manager->timePlay, 180) << day;
        EXPECT_EQ(recorded, 150) << day << ": the record is not touched";
        EXPECT_FLOAT_EQ(manager->GetDurationLevel(false), 150) << day << ": the clock keeps the started day's time";
        EXPECT_EQ(board->shapes.size(), 1u) << day;
    }

    std::string won;
    FlowLinks::Of(*world).dailyDatePlay = [] { return std::string("2026-03-07"); };
    FlowLinks::Of(*world).setWinDaily = [&](const std::string& date) { won = date; };
    // The win is recorded under the date that dailyDatePlay gives, not under the text loaded last,
    // which was 2026-02-30.
    controller->GameWinDailyChallenge();
    EXPECT_EQ(won, "2026-03-07");
    EXPECT_EQ(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent(), 1) << "the level path stays";
    EXPECT_EQ(Game().gameState, GameState::GameWin);
}

TEST_F(Flow, AWinAdvancesTheLevelPathUnlessTheLevelWasRandomAndATimeOutOpensTheLoseWindow) {
    Open(2);
    PlayerLevelData& progress = DataPlayer::GetModule<PlayerLevelData>();
    controller->GameWin();
    EXPECT_EQ(progress.GetLevelCurrent(), 3);
    EXPECT_EQ(progress.GetLevelPassProgress(), 20);
    EXPECT_TRUE(Game().IsHaveNewLevel);
    EXPECT_EQ(Count("clearUndo"), 2);

    store->SetInt(KeyUtils::PlayerTakeFirstGift, 1);
    // With this flag set the win still raises the pass progress from 20 to 30, but the current
    // level stays at 3.
    store->SetInt(KeyUtils::PlayerPlayRandomLevel, 1);
    controller->GameWin();
    EXPECT_EQ(progress.GetLevelCurrent(), 3);
    EXPECT_EQ(progress.GetLevelPassProgress(), 30);

    controller->GameLose();
    EXPECT_EQ(Game().gameState, GameState::GameLose);
    EXPECT_EQ(Shown("LosePopup"), 1);
    EXPECT_EQ(windows->loses, 1);
    manager->LevelCompleted();
    EXPECT_TRUE(windows->results.empty()) << "a plate falling after the loss wins nothing";
}

TEST_F(Flow, ARandomLevelIsDrawnFromTheCatalogueAndItsCoinsFollowItsType) {
    store->SetInt(KeyUtils::PlayerPlayRandomLevel, 1);
    store->SetString("Normal_Reward", "10,40,70");
    Open(1);
    EXPECT_GE(manager->levelIndex, 1);
    EXPECT_LE(manager->levelIndex, 4);
    // The checks hold for whichever level is drawn. Levels 1 and 4 pay the normal 10, levels 2 and
    // 3 the hard 40. The 70 is for super-hard, and no level counts as that because level 3's hard
    // stage comes first.
    int coins = DataPlayer::GetModule<PlayerScrewChallengeData>().GetCoinLevelReward();
    EXPECT_TRUE(coins == 10 || coins == 40) << coins;
}

struct LevelCoins : test::SaveRun {};

TEST_F(LevelCoins, NormalRewardIsReadByTypeWithDefaultsForWhatCannotBeRead) {
    struct Case {
        const char* text;
        std::array<int, 3> coins;
    };
    // Fewer than three entries give the defaults 15, 45 and 75 as a whole. Otherwise each entry is
    // read by itself: x and 4.5 are not whole numbers and become 45, the 20 and 90 beside them
    // stay, and a fourth entry is ignored.
    const Case cases[] = {
        {"15,45,75", {15, 45, 75}}, {"20,50,90", {20, 50, 90}}, {"20,50", {15, 45, 75}},
        {"", {15, 45, 75}},         {"20,x,90", {20, 45, 90}},  {"20,4.5,90,1", {20, 45, 90}},
    };
    for (const Case& c : cases) {
        store->SetString("Normal_Reward", c.text);
        for (int type = 0; type < 3; ++type)
            EXPECT_EQ(LevelManager::GetCoinNormalModeReward(static_cast<LevelType>(type)), c.coins[type])
                << c.text << " type " << type;
    }
}

}  // namespace
}  // namespace cv

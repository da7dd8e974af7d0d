/*
 * Drives the level countdown through simulated time and checks when it counts, what it shows and
 * when it loses the game. SetUpClock gives the clock its seconds, the first Tap starts it, and Run
 * lets time pass. Counting also depends on the shared game state, which a time-out changes to
 * GameLose. A cleared stage or a fresh load halts the clock until another set-up and tap.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud_fixture.h"

namespace cv::test {
namespace {

using LevelClock = HudRun;

TEST_F(LevelClock, StandsAfterItsSetUpUntilTheFirstScrewTap) {
    SetUpClock(90);
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_EQ(clock->txtTimeCountDown->Value(), "01:30");
    EXPECT_FLOAT_EQ(clock->fillProgress->fillAmount, 1);
    Run(5);
    EXPECT_FLOAT_EQ(clock->duration, 90);
    Tap();
    Run(2);
    EXPECT_NEAR(clock->duration, 88, 0.05);
    // The text drops fractions: the time is now a little under 88, so it reads 87 whole seconds,
    // 01:27.
    EXPECT_EQ(clock->txtTimeCountDown->Value(), "01:27");
}

TEST_F(LevelClock, WarnsFromTenSecondsAndTimesOutWithOneLeftAndAnEmptyBar) {
    SetUpClock(12);
    Tap();
    Run(1.9);
    EXPECT_FALSE(clock->isWarningTimeOut);
    Run(0.2);
    EXPECT_TRUE(clock->isWarningTimeOut);
    Run(8.7);
    EXPECT_EQ(game->gameState, GameState::Playing);
    // The time left drops from about 1.2 to 0.9 here, and the loss comes on the way, not at zero.
    Run(0.3);
    EXPECT_EQ(game->gameState, GameState::GameLose);
    EXPECT_TRUE(Asked(Placement::LosePopup));
    EXPECT_EQ(clock->txtTimeCountDown->Plain(), "00:00");
    // About one second of 12 would still fill some 0.08 of the bar, so the time-out has to empty
    // it outright.
    EXPECT_NEAR(clock->fillProgress->fillAmount, 0, 0.01);
    EXPECT_FALSE(clock->isWarningTimeOut);
    // Once lost, the clock stands: no second time-out.
    windows->asked.clear();
    Run(2);
    EXPECT_TRUE(windows->asked.empty());
}

TEST_F(LevelClock, ExtraTimeStopsTheWarningUntilTheTimeFallsToTenAgain) {
    SetUpClock(30);
    Tap();
    Run(22);
    ASSERT_TRUE(clock->isWarningTimeOut);
    float before = clock->duration;
    float fill = clock->fillProgress->fillAmount;
    clock->BoostTime(60);
    EXPECT_FALSE(clock->isWarningTimeOut);
    EXPECT_FLOAT_EQ(clock->duration, before + 60);
    // About 8 + 60 seconds exceeds the 30 set up, so the fill is capped at 1.
    EXPECT_EQ(clock->fillProgress->fillAmount, 1) << "the fill is held at full, from " << fill;
    Run(1);
    EXPECT_FALSE(clock->isWarningTimeOut);
    // Negative seconds never leave a negative time.
    clock->BoostTime(-500);
    EXPECT_FLOAT_EQ(clock->duration, 0);
}

TEST_F(LevelClock, AClearedStageStandsStillAndTakesNoCallsUntilTheNextSetUp) {
    SetUpClock(12);
    Tap();
    Run(5);
    clock->StageCleared();
    float left = clock->duration;
    // About 7 seconds were left, so 20 more would time out a clock that still counted.
    Run(20);
    clock->BoostTime(60);
    Tap();
    Run(2);
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_FLOAT_EQ(clock->duration, left);
    EXPECT_TRUE(windows->asked.empty());
    // The next stage's clock runs as usual.
    SetUpClock(180);
    Tap();
    Run(1);
    EXPECT_NEAR(clock->duration, 179, 0.05);
}

TEST_F(LevelClock, ALoadStopsTheOldAttemptsClockUntilTheFirstTapAfterTheNewSetUp) {
    SetUpClock(20);
    Tap();
    Run(2);
    // A bought replay loads the level again and sets the state to playing as its window goes.
    clock->StageLoaded();
    // Playing state and a tap must not revive the old clock: it had about 18 seconds left, and 30
    // follow.
    game->gameState = GameState::Playing;
    Tap();
    Run(30);
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_TRUE(windows->asked.empty());
    SetUpClock(120);
    Run(3);
    EXPECT_FLOAT_EQ(clock->duration, 120);
    Tap();
    Run(1);
    EXPECT_NEAR(clock->duration, 119, 0.05);
}

TEST_F(LevelClock, CountsOnlyWhileTheGameIsPlaying) {
    SetUpClock(60);
    Tap();
    game->gameState = GameState::Pause;
    Run(10);
    EXPECT_FLOAT_EQ(clock->duration, 60);
    game->gameState = GameState::Playing;
    Run(1);
    EXPECT_NEAR(clock->duration, 59, 0.05);
}

TEST(LevelClockText, WholeMinutesAndSeconds) {
    EXPECT_EQ(LevelProgress::TimeText(90), "01:30");
    EXPECT_EQ(LevelProgress::TimeText(59.99f), "00:59");
    EXPECT_EQ(LevelProgress::TimeText(600), "10:00");
    EXPECT_EQ(LevelProgress::TimeText(0), "00:00");
}

}  // namespace
}  // namespace cv::test

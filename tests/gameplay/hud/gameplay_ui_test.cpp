/*
 * Drives the in-game HUD and its banners with hand-stepped time, and checks what they show, log
 * and hand on. Some tests call the HUD's level set-up directly and read which nodes are active.
 * Others send a message with a callback, run the frames and count the calls, checking just before
 * and just after the moment the callback is due. The game state and the clock are shared by the
 * HUD and the banners, so several tests read them as the outcome.
 */
#include <gtest/gtest.h>

#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/scene/scene_name.h"
#include "engine/anim/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/gameplay_ui_handle.h"
#include "gameplay/hud/level_support.h"
#include "gameplay/hud/more_time_tut.h"
#include "gameplay/hud/start_panel.h"
#include "gameplay/hud/warning_panel.h"
#include "gameplay/results/congrats_panel.h"
#include "hud_fixture.h"

namespace cv::test {
namespace {

using Hud = HudRun;

TEST_F(Hud, TheTopBarAndBoostersShowByLevelAndTutorialStyle) {
    struct Case {
        int level;
        int tutType;
        bool top;
        bool boosters;
    };
    // With style 1 the top bar and the boosters are both hidden on levels 1 and 2 and shown on
    // level 3. With style 0 the top bar is there from level 1, while the boosters are still hidden
    // on that level.
    for (Case c : {Case{1, 1, false, false}, Case{2, 1, false, false}, Case{3, 1, true, true}, Case{1, 0, true, false},
                   Case{12, 0, true, true}}) {
        hud->tutType = c.tutType;
        hud->SetUpLevelStart(c.level, 0, true);
        EXPECT_EQ(hud->topGroup->ActiveSelf(), c.top) << "level " << c.level << " style " << c.tutType;
        EXPECT_EQ(hud->boosterZone->ActiveSelf(), c.boosters) << "level " << c.level;
        EXPECT_EQ(hud->txtLevelTitle->Value(), "Level " + std::to_string(c.level));
        EXPECT_FALSE(hud->stageGroup->ActiveSelf());
    }
}

TEST_F(Hud, ATwoStageLevelShowsItsFrameAndADotPerStageReached) {
    // The second argument is the level's type: 0 hides the stage group, 1 gives the hard frame and
    // 2 the super-hard one. The third tells whether this is the last stage, which lights the
    // second dot.
    hud->SetUpLevelStart(5, 1, false);
    EXPECT_TRUE(hud->stageGroup->ActiveSelf());
    EXPECT_TRUE(hud->levelFrame->GetNode().ActiveSelf());
    EXPECT_EQ(hud->levelFrame->sprite, hud->hardFrame);
    EXPECT_TRUE(hud->stageCompleted[0]->ActiveSelf());
    EXPECT_FALSE(hud->stageCompleted[1]->ActiveSelf());
    // Replay restarts a whole level: offered only on its last stage.
    EXPECT_FALSE(hud->GetBooster(BoosterType::Replay)->ActiveSelf());
    hud->SetUpLevelStart(5, 2, true);
    EXPECT_EQ(hud->levelFrame->sprite, hud->superHardFrame);
    EXPECT_TRUE(hud->stageCompleted[1]->ActiveSelf());
    EXPECT_TRUE(hud->GetBooster(BoosterType::Replay)->ActiveSelf());
    EXPECT_EQ(hud->GetBooster(BoosterType::Skip), nullptr);
    EXPECT_EQ(hud->GetBooster(BoosterType::MoreHole), nullptr);
}

TEST_F(Hud, TheStageStartIsLoggedForTheFirstThirtyLevelsAndEveryFiftieth) {
    struct Case {
        int level;
        bool lastStage;
        const char* event;
    };
    // The name holds the level in three digits, then 1, or 2 when it is the last stage: level 12
    // on its last stage gives 012_2. Level 31 is past thirty and no multiple of fifty, so it logs
    // nothing.
    for (Case c : {Case{7, false, "Normal_Level_007_1"}, Case{12, true, "Normal_Level_012_2"}, Case{31, false, ""},
                   Case{50, false, "Normal_Level_050_1"}, Case{100, false, "Normal_Level_100_1"}}) {
        events.clear();
        hud->SetUpLevelStart(c.level, 0, c.lastStage);
        std::vector<std::string> expected;
        if (*c.event) expected.emplace_back(c.event);
        EXPECT_EQ(events, expected) << "level " << c.level;
    }
}

TEST_F(Hud, TheStartBannerSetsTheClockUpAfterItHasShownAndRunsItsCallbackOnce) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(7);
    game->gameState = GameState::Prepare;
    int called = 0;
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowStartPanel, Action([&] { ++called; }));
    auto* banner = hud->GetNode().Require("start-panel").Get<StartPanel>();
    EXPECT_TRUE(banner->isShowing);
    // Ends right at 0.25 + 1.75 = 2 s, when the hide animation still lies ahead, so neither the
    // callback nor the state may have changed.
    Run(2.0);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(game->gameState, GameState::Prepare);
    // 0.25 + 1.75 s, then its hide animation, then the clock's 1 s scale-in.
    Run(2.0);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(banner->isShowing);
    Run(1.0);
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_FLOAT_EQ(clock->duration, 120);
    Run(5);
    EXPECT_EQ(called, 1);
}

TEST_F(Hud, TheWarningBannerGivesTheHardStagesTimeAfterTwoAndAHalfSeconds) {
    int called = 0;
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowWarningPanel, Action([&] { ++called; }));
    auto* banner = hud->GetNode().Require("warning-panel").Get<WarningPanel>();
    ASSERT_NE(banner->skeletonGraphic, nullptr) << "the warning rig loads";
    EXPECT_EQ(banner->skeletonGraphic->Skin(), "1");
    Run(2.4);
    EXPECT_EQ(called, 0);
    Run(0.2);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(clock->duration, 180);
    // The daily challenge sends it with no callback.
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowWarningPanel, Action());
    // Longer than the banner's 2.5 s, so the empty callback has come due by the end. The count
    // stays at 1 because the first callback is not run again.
    Run(3);
    EXPECT_EQ(called, 1);
}

TEST_F(Hud, TheStageClearedBannerStopsTheClockAndHandsOnOnce) {
    // After the tap and one second, 11 of the 12 s are left. The 15 s run below outlasts them, so
    // a clock that kept going would have opened the lose window.
    SetUpClock(12);
    Tap();
    Run(1);
    auto& banner = Layouts::Instantiate("windows/congrats", world->Root()).Add<CongratsPanel>();
    Step(1.0 / 60);
    int called = 0;
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowCongratsPanel, Action([&] { ++called; }));
    EXPECT_TRUE(banner.isShowing);
    // Long enough for the old clock to have timed out, had it run.
    Run(15);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_FALSE(Asked(Placement::LosePopup));
}

TEST_F(Hud, TheReplayButtonPausesAndAsksToGiveUpOnThePathButRestartsADailyLevelAtOnce) {
    game->gameState = GameState::Playing;
    auto* handle = GameplayUIHandle::Instance();
    ASSERT_NE(handle, nullptr);
    handle->btnReplay->Click();
    EXPECT_EQ(game->gameState, GameState::Pause);
    EXPECT_TRUE(Asked(Placement::GiveupPopup));
    windows->asked.clear();
    game->gameMode = GameMode::DailyChallenge;
    std::vector<SceneName> scenes;
    struct SceneEar : Component {
        std::vector<SceneName>* heard = nullptr;
        void OnActivated() override {
            MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene, this, &SceneEar::Heard);
        }
        void Heard(SceneName name) { heard->push_back(name); }
    };
    // The pointer is filled in after Add has returned, so no scene change may be sent before this
    // line. One frame is stepped before the button's handler runs.
    world->Root().AddChild("scenes").Add<SceneEar>().heard = &scenes;
    Step(1.0 / 60);
    handle->OnClickReplay();
    EXPECT_FALSE(Asked(Placement::GiveupPopup));
    EXPECT_EQ(scenes, std::vector<SceneName>{SceneName::Gameplay});
}

TEST_F(Hud, TheClockTutorialsHandGoesAndTheClockIsLiftedForASecondAndAHalf) {
    Node& tutNode = Layouts::Instantiate("hud/more_time_tut", world->Root());
    auto& tut = tutNode.Add<MoreTimeTut>();
    Run(1);
    EXPECT_TRUE(tut.handRotateLoop.Active());
    int called = 0;
    // After one frame the hand's loop has stopped and the clock is drawn above the rest. After
    // about 1 s the hand is hidden and the callback has run, but the clock stays lifted. By about
    // 1.6 s it is back in its place.
    HostRoutine(tut, MoreTimeTut::DelayHideTut(Ref<MoreTimeTut>(&tut), Action([&] { ++called; })));
    Step(1.0 / 60);
    EXPECT_FALSE(tut.handRotateLoop.Active());
    EXPECT_TRUE(clock->GetNode().overrideSorting);
    Run(1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(tut.hand->ActiveSelf());
    EXPECT_TRUE(clock->GetNode().overrideSorting);
    Run(0.6);
    EXPECT_FALSE(clock->GetNode().overrideSorting);
}

}  // namespace
}  // namespace cv::test

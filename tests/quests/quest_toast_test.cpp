/*
 * Drives the quest toast through simulated frames and checks what it shows and where it stands at
 * chosen moments. Each test hands a task to SetUp, steps the world at sixty frames a second and
 * compares the body's position with an anchor: posTarGet while it is on show, posInit once it has
 * gone. Times add up within a test, so changing one wait moves the later checks to another phase
 * of the toast.
 */
#include <gtest/gtest.h>

#include "../core/save_fixture.h"
#include "core/scene/custom_scene_manager.h"
#include "core/windows/popup.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "quests/daily/noticaton_daily_quest.h"

namespace cv::test {
namespace {

struct QuestToast : SaveRun {
    QuestToast() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        scenes = &world->Root().AddChild("scene-flow").Add<CustomSceneManager>();
        scenes->firstScene = SceneName::None;
        scenes->currentScene = SceneName::Home;
        toast = &NoticatonDailyQuest::Place(world->Root());
        Seconds(0.1);
    }
    // Rounds to the nearest whole frame: 1.1 seconds gives 66.5, cut to 66 steps.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world->Step(1.0 / 60);
    }
    static DailyTaskInfo Task(int progress, int amount) {
        DailyTaskInfo task;
        task.task = {progress, amount, TaskName::Spin};
        // The toast puts the amount in place of X, so an amount of 5 reads "Spin 5 times".
        task.description = "Spin X times";
        task.rewards.reward.push_back({BrennicRewardType::star, 10, 0});
        return task;
    }
    Vec2 Body() const { return toast->taskInfoUIRec->position; }
    NoticatonDailyQuest* toast = nullptr;
    CustomSceneManager* scenes = nullptr;
};

TEST_F(QuestToast, ItShowsOneStepOfProgressAndTicksAFinishedQuest) {
    toast->SetUp(Task(3, 5));
    // The bar opens one step back: progress 3 of 5 starts at 2/5, a fill of 0.4, and then grows to
    // 3/5, a fill of 0.6.
    EXPECT_EQ(toast->progressBar->Value(), "2/5");
    EXPECT_FLOAT_EQ(toast->progress->fillAmount, 0.4f);
    EXPECT_EQ(toast->description->Value(), "Spin 5 times");
    Seconds(1.4);  // a moment's wait for a clear screen, the slide and the fill
    EXPECT_EQ(toast->progressBar->Value(), "3/5");
    EXPECT_NEAR(toast->progress->fillAmount, 0.6f, 1e-4);
    EXPECT_EQ(Body(), toast->posTarGet->position);
    EXPECT_FALSE(toast->doneIcon->ActiveSelf());
    Seconds(2);
    EXPECT_EQ(Body(), toast->posInit->position);
    EXPECT_FALSE(toast->taskInfoUIRec->ActiveSelf());

    toast->SetUp(Task(5, 5));
    Seconds(1.8);
    EXPECT_EQ(toast->progressBar->Value(), "5/5");
    EXPECT_TRUE(toast->doneIcon->ActiveSelf());
    EXPECT_NEAR(toast->doneIcon->scale.x, 0.5f, 1e-3);
}

TEST_F(QuestToast, AToastCutShortByASceneChangeStillEndsOutOfSight) {
    toast->SetUp(Task(1, 3));
    Seconds(2.5);  // sliding out
    // Stops the slide partway. The body must still reach posInit and turn inactive, so hiding
    // cannot depend on the tween running to its end.
    world->Tweens().KillAll();
    Seconds(1);
    EXPECT_EQ(Body(), toast->posInit->position);
    EXPECT_FALSE(toast->taskInfoUIRec->ActiveSelf());
}

TEST_F(QuestToast, ANewToastDropsThePendingStepsOfTheLastOne) {
    toast->SetUp(Task(1, 3));
    Seconds(1);
    toast->SetUp(Task(2, 4));
    Seconds(1.2);  // the first one would be sliding out by now
    EXPECT_EQ(Body(), toast->posTarGet->position);
    EXPECT_EQ(toast->progressBar->Value(), "2/4");
    Seconds(2);
    EXPECT_EQ(Body(), toast->posInit->position);
}

TEST_F(QuestToast, ItWaitsForHomeAndNeverCoversALevel) {
    // The level's clock, its result bar and a side board's intro banner are no windows.
    scenes->currentScene = SceneName::Gameplay;
    toast->SetUp(Task(1, 3));
    // Longer than a whole showing, which is over within 3.4 seconds in the first test, so a toast
    // that did not wait would have moved the bar on from 0/3.
    Seconds(5);
    EXPECT_FALSE(toast->taskInfoUIRec->ActiveSelf());
    EXPECT_EQ(toast->progressBar->Value(), "0/3");
    scenes->currentScene = SceneName::Home;
    Seconds(1.1);
    EXPECT_EQ(Body(), toast->posTarGet->position);
    EXPECT_EQ(toast->progressBar->Value(), "1/3");
}

TEST_F(QuestToast, ItWaitsUntilNoWindowIsUp) {
    Popup& window = world->Root().AddChild("window").Add<Popup>();
    // The flag alone stands for an open window here.
    window.isShowing = true;
    toast->SetUp(Task(1, 3));
    Seconds(3);
    EXPECT_FALSE(toast->taskInfoUIRec->ActiveSelf());
    EXPECT_EQ(toast->progressBar->Value(), "0/3");
    window.isShowing = false;
    Seconds(1.1);
    EXPECT_EQ(Body(), toast->posTarGet->position);
    EXPECT_EQ(toast->progressBar->Value(), "1/3");
}

}  // namespace
}  // namespace cv::test

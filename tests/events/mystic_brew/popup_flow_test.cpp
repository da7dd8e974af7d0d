/*
 * Plays the event's window from opening to closing over a manager with a joined session, and
 * checks after each step what is saved, paid and shown. Open picks a page, and the main page
 * builds a board from the saved record. A win on the board is saved and paid in the same call, and
 * the flying reward, turning page and next board follow over several seconds of frames. Coins and
 * record can thus be checked straight after a win, while anything on screen needs time to pass
 * first. Closing is refused while such a sequence runs, so many cases use Close both as a step and
 * as a check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "../../platform/test_support.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/mystic_brew/book_flip.h"
#include "events/mystic_brew/brew_mini_game_data.h"
#include "events/mystic_brew/brew_reward_box.h"
#include "events/mystic_brew/brew_ui.h"
#include "events/mystic_brew/mystic_brew_manager.h"
#include "events/mystic_brew/mystic_brew_popup.h"
#include "events/mystic_brew/mystic_brew_ui.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

// The window standing hidden over a run with the manager and a joined session, as on Home.
struct BrewWindow : SaveRun, Object {
    MysticBrewManager* manager = nullptr;
    Ref<MysticBrewPopup> popup;

    BrewWindow() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        manager = &root.AddChild("brew").Add<MysticBrewManager>();
        Frames(1);
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(25);
        manager->SetRemote({1, 3, 14, 3, 5, 20});
        Frames(2);
        manager->CreatNewEvent([] {});
        // Most cases are not about the first visit's tutorial.
        Device::Prefs().SetInt(MysticBrewPopup::kTutKey, 1);
        Node& node = Layouts::Instantiate(std::string(MysticBrewPopup::kLayout), root);
        popup = Ref<MysticBrewPopup>(&node.Add<MysticBrewPopup>());
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Clock and scene advance by the same sixtieth of a second, so event times and
            // animations stay in step.
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    // The added half rounds to the nearest frame instead of cutting down: 0.8 seconds is 48
    // frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    void OpenMain() {
        popup->Open(static_cast<int>(MysticPart::Main));
        Seconds(1);
        ASSERT_TRUE(Board()) << "the board stands";
    }
    MysticBrewUI* Board() { return popup->currentGame.TryGet(); }
    int Coins() { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); }
    // The value -1 stands for a missing record, so a check on it fails with a readable number
    // instead of reading an empty optional.
    BrewMiniGameData Record() { return BrewMiniGameData::Load().value_or(BrewMiniGameData(-1, -1)); }
    bool Logged(const std::string& name) { return std::find(events.begin(), events.end(), name) != events.end(); }
    bool Shown(std::string_view id) { return popup->GetNode().Require(std::string(id)).ActiveInHierarchy(); }
    const MysticBrewConfig& Config() { return manager->brewConfig; }
    // Counts coins only; a stage that pays something else gives 0, and the sums in the cases still
    // hold.
    int StageCoins(int stage) {
        const BrennicRewardData& reward = Config().GetStage(stage).reward;
        return reward.rewardType == BrennicRewardType::Coin ? reward.value : 0;
    }
    int FinalCoins() {
        int sum = 0;
        for (const BrennicRewardData& item : Config().FinishReward)
            if (item.rewardType == BrennicRewardType::Coin) sum += item.value;
        return sum;
    }
    // Closing as the close button does; true when the window went.
    bool Close() {
        // A refused close leaves isShowing true. The second spent here counts in the timing of the
        // cases that call this.
        popup->OnClickClose();
        Seconds(1);
        return !popup->isShowing;
    }
};

TEST_F(BrewWindow, TheFirstMainOpeningMakesTheRecordAndShowsStageOne) {
    // Leftover tries from an earlier session, which the opening that makes a new record must
    // clear.
    Device::Prefs().SetString(MysticBrewUI::kTriedKey, "[[1,2,3]]");
    OpenMain();
    EXPECT_EQ(Stored("BrewMiniGameData"),
              "{\"brewLeft\":" + std::to_string(Config().startBrew) + ",\"currentStage\":0}");
    EXPECT_FALSE(Device::Prefs().HasKey(MysticBrewUI::kTriedKey));
    EXPECT_EQ(popup->progressBar->size.x, 0);
    // The open book shows two stages, counted from 1, so index 0 reads as pages 1 and 2.
    EXPECT_EQ(popup->flipController->texts[0]->Value(), "1");
    EXPECT_EQ(popup->flipController->texts[1]->Value(), "2");
    EXPECT_EQ(Board()->BrewNeed(), static_cast<int>(Config().GetStage(0).orderBrew.size()));
    EXPECT_EQ(popup->brewLeftText->Value(), std::to_string(Config().startBrew));
    EXPECT_TRUE(Close());
    EXPECT_FALSE(Board()) << "the board goes with the window";
}

TEST_F(BrewWindow, AWonStageIsPaidAndSavedOnceWhateverMomentTheWindowIsLeft) {
    BrewMiniGameData(9, 2).Save();
    OpenMain();
    const int before = Coins();
    Board()->OnNextStage();
    // At once: the next stage, the elixirs and the reward, in the frame of the win.
    EXPECT_EQ(Record().currentStage, 3);
    EXPECT_EQ(Record().brewLeft, 9);
    EXPECT_EQ(Coins(), before + StageCoins(2));
    // The event name counts stages from 1: winning index 2 logs 03.
    EXPECT_TRUE(Logged("MysticalBrew_Win_03"));
    // From the win until the next board stands, the window stays.
    for (double step : {0.0, 0.5, 1.5}) {
        Seconds(step);
        EXPECT_FALSE(popup->CanClose()) << step;
        EXPECT_FALSE(Close()) << step;
    }
    Seconds(8);
    ASSERT_TRUE(Board());
    EXPECT_TRUE(popup->CanClose());
    EXPECT_EQ(popup->progressBar->size.x, 3 * MysticBrewPopup::kBarPerStage);
    Seconds(6);
    EXPECT_EQ(popup->flipController->texts[0]->Value(), "4");
    EXPECT_EQ(Coins(), before + StageCoins(2)) << "paid once";

    // Left in the middle of the next win (the window's object goes, as when Home goes): nothing is lost
    // and nothing is paid again when it comes back.
    Board()->OnNextStage();
    // Read straight after the win, so it already includes that stage's reward. Equality after the
    // reopening then means no second payment.
    const int afterSecond = Coins();
    Seconds(0.8);
    popup->GetNode().SetActive(false);
    Frames(2);
    popup->GetNode().SetActive(true);
    OpenMain();
    EXPECT_EQ(Record().currentStage, 4);
    EXPECT_EQ(Coins(), afterSecond);
    EXPECT_TRUE(popup->CanClose());
    EXPECT_TRUE(Close());
}

TEST_F(BrewWindow, TheLastStagePaysTheFinalChestWithItsSaveAndTheChestOnlyShowsIt) {
    const int total = Config().TotalStage();
    BrewMiniGameData(6, total - 1).Save();
    OpenMain();
    const int before = Coins();
    Board()->OnNextStage();
    // The stage's reward and the whole final chest arrive in the same call, before the chest is on
    // screen.
    EXPECT_EQ(Coins(), before + StageCoins(total - 1) + FinalCoins());
    EXPECT_EQ(Record().currentStage, total);
    Seconds(10);
    EXPECT_TRUE(Shown("part-final"));
    EXPECT_TRUE(popup->CanClose()) << "the chest stands: closing is free";
    EXPECT_EQ(popup->progressBar->size.x, MysticBrewPopup::kBarFull);
    EXPECT_TRUE(Shown("filter-win"));
    EXPECT_EQ(popup->flipController->texts[0]->Value(), std::to_string(total)) << "the book does not turn";

    // Two taps in a row, as an impatient player makes them; the coins must not move for either.
    popup->OnClickClaimReward();
    popup->OnClickClaimReward();
    Seconds(4);
    EXPECT_EQ(Coins(), before + StageCoins(total - 1) + FinalCoins()) << "opening the chest pays nothing";
    EXPECT_TRUE(Shown("close-final-rw"));
    popup->OnClickCloseFinalReward();
    EXPECT_FALSE(Shown("part-final"));
    EXPECT_TRUE(Close());
    EXPECT_TRUE(manager->IsClaimAllGift());
}

TEST_F(BrewWindow, AWinOnAFinishedRecordPaysNothingMore) {
    const int total = Config().TotalStage();
    // The record already stands one past the last index, yet a board is still made and can be won.
    BrewMiniGameData(6, total).Save();
    OpenMain();
    const int before = Coins();
    Board()->OnNextStage();
    Seconds(10);
    EXPECT_EQ(Coins(), before) << "neither the last stage nor the chest is paid twice";
    EXPECT_EQ(Record().currentStage, total);
    EXPECT_FALSE(Shown("part-final"));
    EXPECT_TRUE(Close());
}

TEST_F(BrewWindow, TheTutorialHoldsTheWindowUntilItEndsOrIsStopped) {
    Device::Prefs().DeleteKey(MysticBrewPopup::kTutKey);
    OpenMain();
    Seconds(0.5);
    // The key is written when the tutorial starts, not when it ends, so stopping it midway does
    // not bring it back.
    EXPECT_EQ(Device::Prefs().GetInt(MysticBrewPopup::kTutKey, 0), 1);
    EXPECT_TRUE(popup->isShowTut);
    EXPECT_TRUE(Shown("part-help"));
    EXPECT_FALSE(Close());
    // Opening again stops the sequence: nothing waits for it, and it is not offered again.
    popup->Open(static_cast<int>(MysticPart::Main));
    EXPECT_FALSE(popup->isShowTut);
    Seconds(2);
    EXPECT_FALSE(popup->isShowTut);
    EXPECT_TRUE(Close());
}

TEST_F(BrewWindow, AShortFirstStageBringsNoTutorial) {
    Device::Prefs().DeleteKey(MysticBrewPopup::kTutKey);
    // Two slots in place of the shipped row. The change must come before the opening, which
    // decides on the tutorial.
    manager->brewConfig.stageDatas[0].orderBrew = {1, 2};
    OpenMain();
    Seconds(1);
    EXPECT_FALSE(popup->isShowTut);
    EXPECT_TRUE(Close());
}

TEST_F(BrewWindow, ABoardThatCannotBeMadeLeavesThePageFreeToClose) {
    TempFolder empty;
    // An empty folder holds no layouts, so the board cannot be loaded. Open is called directly
    // because OpenMain insists on a board.
    Layouts::SetDataRoot(empty.path);
    popup->Open(static_cast<int>(MysticPart::Main));
    Seconds(1);
    EXPECT_FALSE(Board());
    // The spawning flag has to drop even when no board came.
    EXPECT_FALSE(popup->IsSpawning);
    // The data root is set for all layouts, so it is put back before the window goes on.
    Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
    EXPECT_TRUE(Close());
}

TEST_F(BrewWindow, TheLastPlayEndsAsTheWindowStartsToClose) {
    BrewMiniGameData(5, 1).Save();
    // The last play uses the main page but has its own number, and closing it is what ends the
    // record. Merely showing it leaves the record alone.
    popup->Open(static_cast<int>(MysticPart::FinishLastPlay));
    Seconds(1);
    EXPECT_TRUE(Shown("part-main"));
    EXPECT_TRUE(BrewMiniGameData::HasData());
    EXPECT_TRUE(Close());
    EXPECT_FALSE(BrewMiniGameData::HasData());
}

TEST_F(BrewWindow, ARowTooDearAfterTheSessionEndsFinishesTheEvent) {
    BrewMiniGameData(2, 0).Save();
    OpenMain();
    // Twenty days go beyond the 14 March close from any day in the window.
    clock.Advance(std::chrono::duration_cast<std::chrono::microseconds>(20 * 24h));
    // Called directly, with no frame since the jump, so the finished message must come from this
    // call and not from a later tick.
    popup->OnWrong();
    EXPECT_TRUE(Shown("filter-win"));
    EXPECT_NE(popup->filterText->Value().find("has finished"), std::string::npos);
    EXPECT_TRUE(Close());
}

TEST_F(BrewWindow, TheRewardListMarksStagesFromTheOneBeingBrewed) {
    BrewMiniGameData(5, 3).Save();
    OpenMain();
    popup->OnClickProgress();
    EXPECT_TRUE(Shown("part-reward"));
    EXPECT_TRUE(Shown("part-main")) << "the list lies over the board";
    ASSERT_EQ(popup->boxRws.size(), static_cast<size_t>(Config().TotalStage()));
    // With the record at index 3, boxes 0 to 2 are done, 3 is being brewed and 4 onwards are
    // locked. The three boxes around that border are checked.
    EXPECT_EQ(popup->boxRws[2]->look, BrewRewardBox::Done);
    EXPECT_EQ(popup->boxRws[3]->look, BrewRewardBox::Current);
    EXPECT_EQ(popup->boxRws[4]->look, BrewRewardBox::Locked);
    EXPECT_EQ(popup->lastRw->stageTxt->Value(), std::to_string(Config().TotalStage()));
    popup->OnCloseReward();
    EXPECT_FALSE(Shown("part-reward"));
}

TEST_F(BrewWindow, ARowBeingCheckedHoldsTheWindowAndAHelpSheetKeepsTheLastPlay) {
    OpenMain();
    // A full wrong row: the first shelf bottles in shelf order.
    int placed = 0;
    for (const Ref<BrewUI>& ref : Board()->currentBrew)
        if (BrewUI* brew = ref.TryGet(); brew && brew->CanMove && placed < Board()->BrewNeed()) {
            brew->OnClick();
            ++placed;
            // Gives each bottle time to settle before the next is tapped.
            Seconds(0.6);
        }
    ASSERT_TRUE(Board()->IsCheckFinish());
    // The refused close uses up one second of the check, and the four below see it through.
    EXPECT_FALSE(Close());
    Seconds(4);
    EXPECT_FALSE(Board()->IsCheckFinish());
    EXPECT_TRUE(Close());

    popup->Open(static_cast<int>(MysticPart::FinishLastPlay));
    Seconds(1);
    // Help now lies on top as the latest page opened, and the window must still remember that a
    // last play is under way.
    popup->Open(static_cast<int>(MysticPart::Help));
    Seconds(0.5);
    EXPECT_TRUE(Close());
    EXPECT_FALSE(BrewMiniGameData::HasData()) << "the last play ended with its window";
}

TEST_F(BrewWindow, ATapOnTheBookWhileItsPageTurnsStillTurnsItToTheNewStage) {
    BrewMiniGameData(9, 2).Save();
    OpenMain();
    Board()->OnNextStage();
    // The reward flies into the book, then the page folds: tap the book as it starts to.
    Node* folding = popup->flipController->curGiftHolder;
    ASSERT_TRUE(folding);
    bool tapped = false;
    // Steps single frames to catch the first one in which the page has begun to narrow. The limit
    // is 900 frames, 15 seconds, so a page that never turns fails the case instead of hanging it.
    for (int frame = 0; frame < 15 * 60 && !tapped; ++frame) {
        Frames(1);
        if (folding->scale.x < 1) {
            popup->OnClickShowReward();
            tapped = true;
        }
    }
    ASSERT_TRUE(tapped) << "the page turned";
    Seconds(2);
    EXPECT_TRUE(Shown("part-reward")) << "the tap opened the list";
    // Opening the list must not cut the turn short: the win moved index 2 to 3, which the book
    // shows as 4.
    EXPECT_EQ(popup->flipController->texts[0]->Value(), "4");
    EXPECT_EQ(folding->scale.x, 1) << "no page is left folded";
}

TEST_F(BrewWindow, TheDesignersStageStepsStayWithinTheStages) {
    BrewMiniGameData(5, 0).Save();
    OpenMain();
    // At index 0 there is no stage to go back to, and the record stays where it is.
    popup->PreviousStage();
    EXPECT_EQ(Record().currentStage, 0);
    Seconds(2);
    popup->NextStaage();
    EXPECT_EQ(Record().currentStage, 1);
    Seconds(2);
    ASSERT_TRUE(Board());
    EXPECT_EQ(popup->progressBar->size.x, MysticBrewPopup::kBarPerStage);
    EXPECT_EQ(popup->flipController->texts[0]->Value(), "2");
    BrewMiniGameData(5, Config().TotalStage() - 1).Save();
    OpenMain();
    // Unlike a win, which moves the record one past the last index, this step stops at that index.
    popup->NextStaage();
    EXPECT_EQ(Record().currentStage, Config().TotalStage() - 1) << "never past the last stage";
    EXPECT_TRUE(Close());
}

TEST_F(BrewWindow, StageEventsCarryTwoDigits) {
    // The number passed in is the stage counted from 1. One digit gets a leading zero, while 12 is
    // left as it is.
    EXPECT_EQ(MysticBrewPopup::StageEvent("MysticalBrew_Win_", 1), "MysticalBrew_Win_01");
    EXPECT_EQ(MysticBrewPopup::StageEvent("MysticalBrew_Lose_", 12), "MysticalBrew_Lose_12");
}

}  // namespace
}  // namespace cv::test

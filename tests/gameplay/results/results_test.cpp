/*
 * Opens the win, loss, give-up and gift windows on a running HUD fixture and checks what each
 * gives or takes, mostly under repeated or late taps. A test first puts the saved data and game
 * state in place, opens the window, sends the message that shows it, and lets time run before
 * calling its click handlers. Effects are then read back from the shared inventory and lives
 * modules, the game state and the record of windows asked for. Small listener components record
 * messages that would otherwise leave no trace.
 */
#include <gtest/gtest.h>

#include "../hud/hud_fixture.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/save/player_screw_challenge_data.h"
#include "core/scene/scene_name.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "gameplay/results/giveup_popup.h"
#include "gameplay/results/level_failed_popup.h"
#include "gameplay/results/lose_popup.h"
#include "gameplay/results/more_time.h"
#include "gameplay/results/win_gift_reward.h"
#include "gameplay/results/win_popup.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

// Counts the continue steps that the coin counters' count-ups call back.
struct CoinCounterEar : Component {
    // Callbacks are kept here without being run, so a test decides when and how often each one
    // fires.
    std::vector<Action> callbacks;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Player::UpdateCoinText, this, &CoinCounterEar::Heard);
    }
    void Heard(Action then) { callbacks.push_back(std::move(then)); }
};

// Keeps each requested scene in order, repeats included, so a doubled scene change shows up as a
// second entry.
struct SceneEar : Component {
    std::vector<SceneName> heard;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene, this, &SceneEar::Heard);
    }
    void Heard(SceneName name) { heard.push_back(name); }
};

// The modules are held by reference, so what a window changes in them is seen by the test without
// fetching them again.
struct ResultRun : HudRun {
    PlayerInventoryData& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    PlayerLiveData& lives = DataPlayer::GetModule<PlayerLiveData>();

    // Builds the layout under the world root, adds the window component and steps one frame. Tests
    // send the show message after this returns, when the window has had that frame to become
    // ready.
    template <class W>
    W& Open(const std::string& layout) {
        W& window = Layouts::Instantiate(layout, world->Root()).template Add<W>();
        Step(1.0 / 60);
        return window;
    }
    // Lives come off one at a time but are added in one call with the difference. Going from 5 to
    // 2 takes three ReduceLive calls; an equal count changes nothing.
    void SetLives(int count) {
        while (lives.GetLiveCurrent() > count) lives.ReduceLive();
        if (lives.GetLiveCurrent() < count) lives.AddLive(false, count - lives.GetLiveCurrent());
    }
};

using Result = ResultRun;

TEST_F(Result, TheLevelPaysItsCoinsOnceEvenWhenAVideosRewardArrivesAfterTheCollect) {
    // The reward has to be set before the window opens, since coinGet already holds it before
    // ShowResult is sent.
    DataPlayer::GetModule<PlayerScrewChallengeData>().SetCoinLevelReward(45);
    auto& ear = world->Root().AddChild("counter").Add<CoinCounterEar>();
    auto& scenes = world->Root().AddChild("scenes").Add<SceneEar>();
    auto& result = Open<WinPopup>("windows/result");
    EXPECT_EQ(result.coinGet, 45);
    EXPECT_EQ(result.txtCointGetx2->Plain(), "GET 90");
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, true);
    Run(1);
    EXPECT_TRUE(result.btnContinue->interactable);
    int before = inventory.GetCoin();
    result.OnClickContinue();
    // The video that was asked for before the collect rewards now.
    result.OnReward(2 * result.coinGet, &result.btnGet->GetNode());
    // The late reward would have added 90 more, for 135 in all; the collect has closed the way to
    // it.
    EXPECT_EQ(inventory.GetCoin(), before + 45);
    EXPECT_FALSE(result.btnContinue->interactable);
    EXPECT_FALSE(result.btnGet->interactable);
    // The icons land, and the window's own counter and another count up and call back: the next step
    // runs once.
    Run(2);
    ASSERT_EQ(ear.callbacks.size(), 1u);
    ear.callbacks[0]();
    ear.callbacks[0]();
    // Level 2 is within "Level_Back_Home": the next level starts at once.
    EXPECT_EQ(scenes.heard, std::vector<SceneName>{SceneName::Gameplay});
    EXPECT_TRUE(result.isReward);
}

TEST_F(Result, AtLevelOneOnlyTheDoubleButtonShowsAndItPaysWithoutAVideo) {
    // The level is set before the window opens, so the window meets level 1 from its first frame.
    controller->levelID = 1;
    auto& result = Open<WinPopup>("windows/result");
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, true);
    Run(1.5);
    EXPECT_FALSE(result.btnContinue->GetNode().ActiveSelf());
    EXPECT_FALSE(result.adIco->ActiveSelf());
    EXPECT_TRUE(result.handTut->ActiveSelf());
    int before = inventory.GetCoin();
    // No OnReward call follows: the click itself must pay the doubled coins at this level.
    result.OnClickGetx2();
    EXPECT_EQ(inventory.GetCoin(), before + 2 * result.coinGet);
}

TEST_F(Result, TheAttributionMilestonesOfLevels) {
    // Up to 200 these milestones come every 5 levels, index level / 5 - 1: 35 gives 6 and 200
    // gives 39. The later ones fit steps of 100, so 300 gives 40 and 800 gives 45. A level between
    // milestones, or past the last, gives -1.
    std::vector<std::pair<int, int>> cases = {{5, 0},    {10, 1},   {33, -1},  {35, 6},   {200, 39}, {205, -1},
                                              {250, -1}, {300, 40}, {800, 45}, {850, -1}, {900, -1}};
    for (auto [level, index] : cases) EXPECT_EQ(WinPopup::MilestoneIndex(level), index) << "level " << level;
}

TEST_F(Result, ALossLogsItsStageAndOffersTheWayBack) {
    auto& result = Open<WinPopup>("windows/result");
    // Drops whatever was logged while the window opened, because the check below compares the
    // whole list.
    events.clear();
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, false);
    Run(1.5);
    EXPECT_EQ(events, std::vector<std::string>{"Normal_Level_Lose_001_1"});
    EXPECT_TRUE(result.btnHome->GetNode().ActiveSelf());
    EXPECT_TRUE(result.loseBtnGroup->GetNode().ActiveSelf());
    EXPECT_FALSE(result.winBtnGroup->GetNode().ActiveSelf());
}

TEST_F(Result, TheFirstCloseOfTheTimeOutShowsTheCostAndTheSecondTakesOneLife) {
    SetLives(5);
    game->gameState = GameState::GameLose;
    auto& lose = Open<LosePopup>("windows/lose");
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowLose);
    Run(1);
    EXPECT_EQ(lose.panelTittle->Value(), "Out of time");
    EXPECT_EQ(lose.timePlus->Value(), "Continue +120s");
    lose.OnClickClose();
    Run(1);
    EXPECT_EQ(lose.panelTittle->Value(), "Lose Items");
    EXPECT_EQ(lives.GetLiveCurrent(), 5);
    EXPECT_FALSE(Asked(Placement::ResultPanel));
    // The second close takes the life and asks for the result window. The third must do nothing,
    // or the count would fall to 3.
    lose.OnClickClose();
    lose.OnClickClose();
    EXPECT_EQ(lives.GetLiveCurrent(), 4);
    EXPECT_TRUE(Asked(Placement::ResultPanel));
}

TEST_F(Result, UnlimitedLivesLoseNoLifeButTheLossStillShows) {
    SetLives(5);
    // The offer must be running before the closes, as it is what spares the life; the count stays
    // at 5.
    DataPlayer::GetModule<PlayerLiveOfferData>().AddMoreTimeUnlimitLive(30);
    auto& lose = Open<LosePopup>("windows/lose");
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowLose);
    Run(1);
    lose.OnClickClose();
    lose.OnClickClose();
    EXPECT_EQ(lives.GetLiveCurrent(), 5);
    EXPECT_TRUE(Asked(Placement::ResultPanel));
}

TEST_F(Result, ATicketBuysTheTicketSecondsOnceAndALateVideoAddsNothing) {
    SetUpClock(20);
    Tap();
    // The clock times out with about a second left, so 19.5 of 20 seconds is enough to lose.
    Run(19.5);
    ASSERT_EQ(game->gameState, GameState::GameLose);
    // Adding the difference brings the count to exactly 3, whatever the fixture started with.
    inventory.AddTicket(3 - inventory.GetTicket());
    auto& lose = Open<LosePopup>("windows/lose");
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowLose);
    Run(1);
    float left = clock->duration;
    lose.OnClickTicket();
    // The ticket has already settled the window, so neither this reward nor the second ticket tap
    // may count: one ticket goes, 3 to 2, and 60 seconds are added once.
    lose.OnReward();
    lose.OnClickTicket();
    EXPECT_EQ(inventory.GetTicket(), 2);
    EXPECT_FLOAT_EQ(clock->duration, left + 60);
    EXPECT_EQ(game->gameState, GameState::Playing);
}

TEST_F(Result, WithoutATicketTheWindowStaysAndSaysSo) {
    // Spending the full count leaves no ticket for the click below.
    inventory.ReduceTicket(inventory.GetTicket());
    auto& lose = Open<LosePopup>("windows/lose");
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowLose);
    Run(1);
    lose.OnClickTicket();
    EXPECT_TRUE(Asked(Placement::MessagePopup));
    // The window must stay open and undecided, so that the player can still choose another way on.
    EXPECT_TRUE(lose.isShowing);
    EXPECT_FALSE(lose.isDone);
}

TEST_F(Result, GivingUpTakesOneLifeHoweverOftenItIsTapped) {
    SetLives(3);
    game->gameState = GameState::Pause;
    auto& giveup = Open<GiveupPopup>("windows/giveup");
    // The flag picks the wording: false asks about quitting, true about retrying.
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowGiveUp, false);
    Run(1);
    EXPECT_EQ(giveup.titleText->Value(), "Quit Level?");
    EXPECT_EQ(giveup.btnQuitText->Value(), "Quit");
    EXPECT_EQ(giveup.btnCloseText->Value(), "Cancel");
    giveup.OnClickGiveUp();
    giveup.OnClickGiveUp();
    // A close after giving up must not resume play, so the state is still Pause at the end.
    giveup.OnClickClose();
    EXPECT_EQ(lives.GetLiveCurrent(), 2);
    EXPECT_EQ(game->gameState, GameState::Pause);
}

TEST_F(Result, RetryingWithTheLastLifeAsksForMoreLivesInsteadOfRestarting) {
    SetLives(1);
    auto& giveup = Open<GiveupPopup>("windows/giveup");
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowGiveUp, true);
    Run(1);
    EXPECT_EQ(giveup.titleText->Value(), "Retry Level?");
    // The retry first takes the last life, 1 to 0, and with none left it asks for more lives.
    giveup.OnClickGiveUp();
    EXPECT_EQ(lives.GetLiveCurrent(), 0);
    EXPECT_TRUE(Asked(Placement::MoreLivesPopup));
}

TEST_F(Result, TheGiftBoxGivesUnlimitedLivesFirstAndItsRewardAfterThat) {
    auto& offer = DataPlayer::GetModule<PlayerLiveOfferData>();
    Node& window = Layouts::Instantiate("windows/win_gift", world->Root());
    auto& gift = window.Add<WinGiftReward>();
    Step(1.0 / 60);
    ASSERT_NE(gift.giftAnimation, nullptr) << "the gift rig loads";
    gift.Show();
    // Showing the box grants nothing; unlimited lives begin with the claim.
    EXPECT_FALSE(offer.GetIsUsing());
    gift.OnClickClaimFree();
    gift.OnClickClaimFree();
    // The reward appears between 1.4 and 1.6 seconds after the claim, so the two runs check either
    // side of that moment.
    Run(1.4);
    EXPECT_FALSE(gift.rewardGroup->ActiveSelf());
    Run(0.2);
    EXPECT_TRUE(gift.rewardGroup->ActiveSelf());
    EXPECT_TRUE(offer.GetIsUsing());
    // The first gift is remembered in the preferences, and the next grant then pays coins.
    EXPECT_EQ(store->GetInt(KeyUtils::PlayerTakeFirstGift, 0), 1);
    int before = inventory.GetCoin();
    // Grant both applies the reward and returns it, so the returned value must match the rise in
    // coins.
    RewardData next = gift.Grant();
    EXPECT_EQ(next.rewardType, RewardType::Coin);
    EXPECT_EQ(inventory.GetCoin(), before + next.value);
}

TEST_F(Result, TheOldFailedWindowTakesALifeOnlyInItsReplayForm) {
    SetLives(2);
    auto& failed = Open<LevelFailedPopup>("windows/level_failed");
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowLevelFailed, true);
    Run(1);
    EXPECT_EQ(failed.title->Value(), "Replay");
    failed.OnClickTryAgain();
    failed.OnClickTryAgain();
    EXPECT_EQ(lives.GetLiveCurrent(), 1);
    auto& other = Open<LevelFailedPopup>("windows/level_failed");
    // The first window is destroyed, and a frame stepped, before the next message, so that it
    // cannot answer along with the second.
    failed.GetNode().Destroy();
    Step(1.0 / 60);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowLevelFailed, false);
    Run(1);
    EXPECT_EQ(other.title->Value(), "Level Failed");
    other.OnClickTryAgain();
    EXPECT_EQ(lives.GetLiveCurrent(), 1);
    SetLives(0);
    auto& empty = Open<LevelFailedPopup>("windows/level_failed");
    // No show message was sent to this window: with zero lives, the click alone must lead to the
    // request for more.
    empty.OnClickTryAgain();
    EXPECT_TRUE(Asked(Placement::MoreLivesPopup));
}

TEST(MoreTimeValue, ThreeWholeNumbersOrAllTheDefaults) {
    struct Case {
        const char* text;
        int a, b, c;
    };
    // Spaces around a number are accepted and a fourth number is ignored. One missing or
    // unreadable number discards the others too: "300,x,90" gives 300, 60, 120 and does not keep
    // its 90.
    for (Case c : {Case{"300,60,120", 300, 60, 120}, Case{"200, 30 ,90", 200, 30, 90}, Case{"300,30", 300, 60, 120},
                   Case{"300,x,90", 300, 60, 120}, Case{"", 300, 60, 120}, Case{"1,2,3,4", 1, 2, 3}}) {
        MoreTime value = MoreTime::Parse(c.text);
        EXPECT_EQ(value.A, c.a) << c.text;
        EXPECT_EQ(value.B, c.b) << c.text;
        EXPECT_EQ(value.C, c.c) << c.text;
    }
}

}  // namespace
}  // namespace cv::test

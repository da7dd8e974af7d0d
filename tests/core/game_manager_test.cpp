/*
 * Follows the game manager through pauses, quits and restarts over a saved store. Leaving a level
 * writes a mark to the store, and the mark is settled on return or at the next start, by a life or
 * for free. The later tests cover the life cap and the two counters that pace interstitials, which
 * depend on callbacks set in GameLinks.
 */
#include <gtest/gtest.h>

#include "core/game/game_links.h"
#include "core/game/game_manager.h"
#include "core/prefs/game_constant.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "save_fixture.h"

namespace cv {
namespace {

// Begin adds a manager to the current world and steps once so that it starts. The pointer belongs
// to that world, so Begin must run again after Restart before the manager is used.
struct Game : test::SaveRun {
    GameManager* game = nullptr;
    Game() { Begin(); }
    void Begin() {
        game = &world->Root().AddChild("game").Add<GameManager>();
        world->Step(1.0 / 60);
    }
    int Lives() { return DataPlayer::GetModule<PlayerLiveData>().GetLiveCurrent(); }
};

TEST_F(Game, LeavingALevelCostsALifeOnlyWhenThePlayerComesBackOutsideIt) {
    int lives = Lives();
    game->gameState = GameState::Playing;
    world->Pause(true);
    world->Pause(false);  // back in the level: the mark stays, nothing is taken
    EXPECT_EQ(Lives(), lives);
    EXPECT_EQ(store->GetInt(KeyUtils::LastOnlineGameplayScene, 0), 1);

    world->Pause(true);
    game->gameState = GameState::GameLose;  // the level timed out meanwhile
    world->Pause(false);
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_EQ(store->GetInt(KeyUtils::LastOnlineGameplayScene, 0), 0);
    // The game is now outside a level, so this pause writes no new mark and the return takes no
    // second life.
    world->Pause(true);
    world->Pause(false);
    EXPECT_EQ(Lives(), lives - 1);
}

TEST_F(Game, AVideoWatchedInALevelIsNotLeavingIt) {
    int lives = Lives();
    bool sheet = false;
    // The callback refers to a local variable, so it is cleared at the end of the test, before
    // that variable is gone.
    GameLinks::Current().sheetOpen = [&] { return sheet; };
    game->gameState = GameState::Playing;
    sheet = true;  // a booster's video pauses the game from over it
    world->Pause(true);
    world->Pause(false);
    sheet = false;
    EXPECT_EQ(store->GetInt(KeyUtils::LastOnlineGameplayScene, 0), 0);
    game->gameState = GameState::GameWin;  // and an interstitial on the result screen comes and goes
    world->Pause(true);
    world->Pause(false);
    EXPECT_EQ(Lives(), lives);
    GameLinks::Current().sheetOpen = nullptr;
}

// Quitting leaves the mark in the store, and the manager of the next run takes the life when it
// starts.
TEST_F(Game, QuittingInALevelCostsTheLifeAtTheNextStartUnlessLivesAreUnlimited) {
    int lives = Lives();
    game->gameState = GameState::Playing;
    world->Quit();
    // Its own quit hook stands in for the singleton's: it is still there while the game shuts down.
    EXPECT_EQ(GameManager::Instance(), game);
    Restart();
    Begin();
    EXPECT_EQ(Lives(), lives - 1);

    game->gameState = GameState::Playing;
    world->Quit();
    Restart();
    // Must come before Begin, because the mark is settled as the manager starts. The mark is then
    // cleared at no cost, so the total stays one below the first value.
    DataPlayer::GetModule<PlayerLiveOfferData>().AddMoreTimeUnlimitLive(30);
    Begin();
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_EQ(store->GetInt(KeyUtils::LastOnlineGameplayScene, 0), 0);
}

TEST_F(Game, TheLifeCapFollowsTheSeasonPassAndPacingCountsOnlyWithTheServicesRoot) {
    EXPECT_EQ(GameConstant::maxLive(), 5);
    GameLinks::Of(*world).seasonPassActive = [] { return true; };
    // A second manager starts after the pass is connected, and the cap is then 8 instead of 5.
    world->Root().AddChild("second").Add<GameManager>();
    world->Step(1.0 / 60);
    EXPECT_EQ(GameConstant::maxLive(), 8);

    game->AddPlayCount();
    EXPECT_EQ(game->PlayCount, 0);  // no services root
    GameLinks::Of(*world).firstLevelShowInter = [] { return std::optional<int>(3); };
    game->AddPlayCount();
    EXPECT_EQ(game->PlayCount, 0);  // level 1 is below the first level with interstitials
    // Two completions move the player from level 1 to level 3, which meets the threshold of 3, so
    // both calls after this are counted.
    for (int i = 0; i < 2; ++i) DataPlayer::GetModule<PlayerLevelData>().AddLevelCompleted();
    game->AddPlayCount();
    game->AddPlayCount();
    EXPECT_EQ(game->PlayCount, 2);
    game->ResetPlayCount();
    EXPECT_EQ(game->PlayCount, 0);
}

// The first call stores its mark and leaves the count at 0. From then on the count runs 1, 2, 0
// and starts over, a cycle of three.
TEST_F(Game, TheFirstInterstitialEverOnlyMarksItselfThenTheCountCycles) {
    game->AddCountShowInter();
    EXPECT_EQ(game->CountShowInter, 0);
    EXPECT_EQ(store->GetInt("FirstTimeShowRemoveAdsPopup", 0), 1);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        game->AddCountShowInter();
        seen.push_back(game->CountShowInter);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

}  // namespace
}  // namespace cv

#pragma once
#include "core/base/singleton.h"
#include "core/game/game_state.h"

namespace cv {

class PlayerLevelData;

// The one game-state object of the run: the state and mode around a stage, the life cap, the counters
// that pace interstitials, and the rule that leaving in the middle of a level costs a life. It lives in
// the main scene, so it outlasts every scene change; its counters are not saved.
class GameManager : public Singleton<GameManager> {
public:
    GameState gameState = GameState::Loading;
    GameMode gameMode = GameMode::Normal;
    PlayerLevelData* playerLevelData = nullptr;
    // The loading screen's bar is full; the ads and the purchase handler wait for it.
    bool isLoadingCompleted = false;
    // Finished levels since the last full-screen ad.
    int PlayCount = 0;
    // Cycles 0, 1, 2 as interstitials close.
    int CountShowInter = 0;
    // A level was won; the home screen animates its path. Never cleared.
    bool IsHaveNewLevel = false;

    bool IsModeNormal() const { return gameMode == GameMode::Normal; }
    bool IsModeDailyChallenge() const { return gameMode == GameMode::DailyChallenge; }

    // One finished level (won or timed out) toward the next interstitial, once the player has reached
    // the level from which they show. Nothing while the services root is missing.
    void AddPlayCount();
    void ResetPlayCount() { PlayCount = 0; }
    // An interstitial closed. The very first one ever only marks the first close.
    void AddCountShowInter();
    // Puts the run's game in a state (windows over the board pause it, and play it on when they go).
    static void SetState(GameState state) {
        if (GameManager* game = Instance()) game->gameState = state;
    }
    // Diagnostics: the player's level as an error line.
    void GetLogLevel() const;

    void OnCreated() override;
    void OnStarted() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void Resumed();
};

}  // namespace cv

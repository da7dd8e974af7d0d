#pragma once
#include <functional>

namespace cv {

// What the ads read of the game above them: the game state's finished-level counter and loading flag,
// and whether the Gameplay scene is the current one. app/ connects them once the game state and the
// scene flow exist. With nothing connected there is no game yet: the per-frame app-open step does
// nothing, the counter reads 0, and no banner is asked for outside a known Gameplay scene.
struct AdsGameLink {
    // The game state exists (it is made with the first scene that needs it).
    std::function<bool()> gameExists;
    std::function<int()> playCount;
    std::function<void()> resetPlayCount;
    // The loading screen has finished.
    std::function<bool()> loadingCompleted;
    // The scene flow's current scene is Gameplay.
    std::function<bool()> inGameplay;

    bool GameExists() const { return gameExists && gameExists(); }
    int PlayCount() const { return playCount ? playCount() : 0; }
    void ResetPlayCount() const {
        if (resetPlayCount) resetPlayCount();
    }
    bool LoadingCompleted() const { return loadingCompleted && loadingCompleted(); }
    bool InGameplay() const { return inGameplay && inGameplay(); }
};

// This run's link.
AdsGameLink& GameLink();

}  // namespace cv

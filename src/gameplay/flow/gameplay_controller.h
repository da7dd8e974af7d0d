#pragma once
#include <string_view>
#include <vector>

#include "core/save/booster_type.h"
#include "engine/scene/component.h"

namespace cv {

class PlayerInventoryData;
class PlayerLevelData;

// The stage controller of the gameplay scene: starts each loaded stage (state, analytics, the start
// or warning banner, the booster tutorials), knows at which level each booster unlocks, holds the
// board's click gate, and records the end of a level.
class GameplayController : public Component {
public:
    // The player's current level when the stage started.
    int levelID = 0;
    PlayerLevelData* playerLevelData = nullptr;
    PlayerInventoryData* playerInventoryData = nullptr;
    // The unlock levels of MoreTime, Unscrew, Undo and Replay, in that order.
    std::vector<int> LevelUnlockBoosters;
    // A booster tutorial was opened at this stage's start.
    bool IsTutBooster = false;

    // The live controller of the gameplay scene, or null.
    static GameplayController* instance();
    // The board's click gate: false only while a screw travels. The board keeps it, so that its pieces
    // need nothing of the stage controller to read it.
    static bool& IsCanClick();

    // A stage was loaded (every load of LevelManager).
    void PlayLevel(bool isLoadSubLevel);
    // The result screen opened for a win, on the level path or in the daily challenge.
    void GameWin();
    void GameWinDailyChallenge();
    // The time is out.
    void GameLose();

    int GetLevelUnlock(BoosterType boosterType) const;
    bool CheckUnlockBooster(BoosterType boosterType) const;
    void ShowBoosterTutorial();
    void ShowReplayTut();

    // "9,3,7,5" into the four unlock levels; a text that does not read as four or more whole numbers
    // gives the defaults as a whole.
    static std::vector<int> ParseUnlockLevels(std::string_view text);
    static std::string_view UnlockPreference(BoosterType boosterType);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OpenBoosterTutorial(BoosterType boosterType);
    void LogLevelEnd(bool isWin, std::string_view reason) const;
};

}  // namespace cv

#pragma once
#include <functional>
#include <string>

namespace cv {

class World;

// What the HUD, the banners and the result windows ask of the level flow: the stage controller, the
// level manager and the board holder. The flow connects them for each run; with nothing connected a
// call does nothing and a question answers as for level 1 of a normal, single-stage game.
struct LevelLinks {
    // The time ran out: the stage controller opens the lose window.
    std::function<void()> gameLose;
    // The stage controller's win steps (normal mode, daily challenge).
    std::function<void()> gameWin;
    std::function<void()> gameWinDailyChallenge;
    // A booster tutorial runs: the clock's set-up leaves the game paused.
    std::function<bool()> isTutBooster;
    // The authoring tool's test scene, where no clock runs and nothing is logged.
    std::function<bool()> isTestScene;
    // The player's level when the stage started (the stage controller's levelID).
    std::function<int()> levelID;
    // The level being played and whether its second stage is loaded.
    std::function<int()> levelIndex;
    std::function<bool()> isSubLevel;
    // The plates of every stage of the level, and the screws of the board now loaded.
    std::function<int()> sumShapeInLevel;
    std::function<int()> boardScrews;
    // The stage's seconds: the warning banner asks for the hard stage's, the start banner for stage 1's.
    std::function<float(bool warning)> durationLevel;
    // Loads the first stage of a level again in the same scene.
    std::function<void(int level)> loadLevel;
    // The board holder's check: a board already empty completes the stage now.
    std::function<void()> checkLevelCompleted;
    // The tutorial hand on the first screw (right hand or left), and away.
    std::function<void(bool right)> showHand;
    std::function<void(bool animate)> hideHand;
    // The start banner's title in the daily challenge: the play date, "05-March".
    std::function<std::string()> dailyTitle;
    // The warning banner's skin: the stage loaded is super-hard.
    std::function<bool()> isSuperHardStage;

    static LevelLinks& Of(World& world);
    static LevelLinks& Current();

    // The answers with their defaults.
    int LevelID() const { return levelID ? levelID() : 1; }
    int LevelIndex() const { return levelIndex ? levelIndex() : 1; }
    bool IsSubLevel() const { return isSubLevel && isSubLevel(); }
    bool IsTutBooster() const { return isTutBooster && isTutBooster(); }
    bool IsTestScene() const { return isTestScene && isTestScene(); }
    int SumShapeInLevel() const { return sumShapeInLevel ? sumShapeInLevel() : 0; }
    bool IsSuperHardStage() const { return isSuperHardStage && isSuperHardStage(); }
    int BoardScrews() const { return boardScrews ? boardScrews() : 0; }
    float DurationLevel(bool warning) const;
};

}  // namespace cv

#pragma once
#include <functional>
#include <optional>
#include <string>

namespace cv {

class Image;
class Text;
class World;

// What the HUD, the banners and the result windows ask of the level: the flow's stage controller and
// level manager answer, and the board's holder and tutorial hand act through the links set here. With
// no controller or manager (a window shown on its own) a question answers as for level 1 of a normal,
// single-stage game, and a step does nothing.
struct LevelLinks {
    // The tutorial hand on the first screw (right hand or left), and away. Unset, the board's own hand
    // does it (see ShowHand and HideHand).
    std::function<void(bool right)> showHand;
    std::function<void(bool animate)> hideHand;
    // The theme's dress of the start banner as it shows: its two pictures and the title's font. Unset,
    // the banner keeps its own.
    std::function<void(Image* panel1, Image* panel2, Text* title)> themeStartPanel;

    static LevelLinks& Of(World& world);
    static LevelLinks& Current();

    // The hand on the board's first screw, not shown when the board has no screw; and the hand away.
    void ShowHand(bool right) const;
    void HideHand(bool animate) const;

    // The stage controller's steps: the time-out, and the win on the path or in the daily challenge.
    void GameLose() const;
    void GameWin() const;
    void GameWinDailyChallenge() const;
    // The board holder's check: a board already empty completes the stage now.
    void CheckLevelCompleted() const;
    // Loads the first stage of a level again in the same scene.
    void LoadLevel(int level) const;

    // The player's level when the stage started.
    int LevelID() const;
    // The level being played, and whether its second stage is loaded.
    int LevelIndex() const;
    bool IsSubLevel() const;
    bool IsTutBooster() const;
    bool IsTestScene() const;
    bool IsSuperHardStage() const;
    // The plates of every stage of the level, and the screws of the board now loaded.
    int SumShapeInLevel() const;
    int BoardScrews() const;
    // The stage's seconds: the warning banner's hard stage, or the start banner's first stage.
    float DurationLevel(bool warning) const;
    // The start banner's title in the daily challenge: the play date, "05-March".
    std::string DailyTitle() const;
    // The daily challenge's day as its analytics names write it, "05_03", or nothing when no day is known.
    std::optional<std::string> DailyDayMonth() const;
};

}  // namespace cv

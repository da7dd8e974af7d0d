#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/save/booster_type.h"
#include "gameplay/board/board_enums.h"

namespace cv {

class World;

// What the level flow drives in the pieces around a stage: the HUD and its level clock, the board's
// holder and undo history, the booster bar, and the features of floors above (the screw quest, the
// profile, the daily challenge). The gameplay scene and app/ connect them; with nothing
// connected a call does nothing and a question answers as if that piece were absent.
struct FlowLinks {
    // The HUD's set-up for a level of the path (its number, its difficulty, whether this is its last
    // stage), and for the daily challenge and the authoring tool (a title text instead of a number).
    std::function<void(int level, LevelType lastStageType, bool isLastStage)> setUpLevelStart;
    std::function<void(const std::string& text, bool hasSeveralStages, bool isLastStage)> setUpLevelStartText;
    // The HUD's level progress bar back to empty.
    std::function<void()> resetLevelProgress;
    // Every load: the clock stands until the first screw tap after the new set-up.
    std::function<void()> clearCountdown;
    // The stage is cleared: the clock stands still and cannot time out until the next load.
    std::function<void()> stopClock;

    // The board's holder: readies a built board for play (selection and removal mode cleared), and
    // ends a screw's travel at once, its collider back on the screw, so no tap or undo waits on it.
    std::function<void()> initializeHolder;
    std::function<void()> cancelScrewTravel;
    // Every screw still on the board counts for the screw quest (the level-complete flow).
    std::function<void()> collectScrewsForQuest;
    // The debug panels' pass: the holder marks the stage passed by hand, then completes it.
    std::function<void()> cheatPassLevel;
    // Nut-merge mode's extra bolt (the developer panel).
    std::function<void()> moreBolt;
    // Every routine running on the board object.
    std::function<void()> stopBoardRoutines;
    // The undo history of the stage.
    std::function<void()> clearUndo;
    // The booster bar: whether a booster's button can be used.
    std::function<void(BoosterType, bool)> setUsableBooster;

    // Revez Ovede counts the screws of a cleared stage.
    std::function<void(int screws)> updateScrewQuest;
    // The player's profile counts a finished level.
    std::function<void()> updateFinishLevel;
    // The daily challenge's record: the day being played ("yyyy-MM-dd"), its time limit, and the day
    // marked won.
    std::function<std::string()> dailyDatePlay;
    std::function<std::optional<int>()> dailyTimePlay;
    std::function<void(int seconds)> setDailyTimePlay;
    std::function<void(const std::string& date)> setWinDaily;

    static FlowLinks& Of(World& world);
    static FlowLinks& Current();
};

// The stage counts as cleared at once, through the board's holder when one is connected.
void CheatPassLevel();

// Calls a link when it is connected.
template <class F, class... Args>
void CallLink(const F& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

}  // namespace cv

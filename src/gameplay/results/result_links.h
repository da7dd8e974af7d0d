#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/bus/message_system.h"

namespace cv {

class Node;
class World;

// A finished level as the result screen hands it to the live events.
struct LevelResult {
    bool won = false;
    int level = 0;
    // The plates of all the level's stages, and the screws of the board now loaded (its last stage).
    int shapesInLevel = 0;
    int screwsOnBoard = 0;
};

// A live event that advances on a level result. The result screen calls every connected listener in
// the order app/ connects them, once per result, in normal mode only.
class LevelResultListener {
public:
    virtual ~LevelResultListener() = default;
    virtual void OnLevelResult(const LevelResult& result) = 0;
};

// What the lose lists show: the win streak, the season pass and the Treasure Hunt at stake.
struct LostItems {
    bool winStreakInEvent = false;
    bool winStreakLost = false;
    int winStreak = 0;
    bool masterPassUnlocked = false;
    bool treasureInEvent = false;
    int treasureStage = 0;
};

// What the result, lose and give-up windows ask of the features above them. app/ connects them; with
// nothing connected the windows go on at once, as if those features were absent.
struct ResultLinks {
    std::vector<LevelResultListener*> listeners;
    // Treasure Hunt reports a left level (won or not) before the player goes on.
    std::function<bool()> treasureHuntActive;
    std::function<void(bool won, Action then)> treasureHuntUpdate;
    std::function<LostItems()> lostItems;
    // The win streak's record is marked lost.
    std::function<void()> setLoseStreak;
    std::function<void()> showReview;
    // The daily challenge's coins, its "dd_MM" of the selected day, and the calendar opened on the won day.
    std::function<int()> dailyChallengeCoins;
    std::function<std::string()> dailyDayMonth;
    std::function<void()> openDailyChallengeWin;
    // A side board played on its own, with no screw level behind it: a continue after its loss goes back
    // to the board, and leaving the loss for good ends the run (no life is taken, no result shows).
    std::function<void()> sideBoardContinue;
    std::function<void()> sideBoardLeave;
    // Fills the banner area under a won level's result with the live events' banners.
    std::function<void(Node& area)> placeBanners;

    static ResultLinks& Of(World& world);
    static ResultLinks& Current();

    // Leaves the level: through Treasure Hunt's update while it runs, else at once.
    void LeaveLevel(bool won, Action then) const;
    LostItems Lost() const { return lostItems ? lostItems() : LostItems{}; }
    void SetLoseStreak() const {
        if (setLoseStreak) setLoseStreak();
    }
};

}  // namespace cv

#pragma once

namespace cv {

// What the tower shows the next time it opens.
enum class WinStreakState : int {
    Idle = 0,           // nothing new: the climber rests on the current node
    IncreaseStake = 1,  // a node was reached since the tower was last shown: it plays the climb
    Lose = 2,           // the streak broke: it plays the fall and the streak restarts from the ground
};

}  // namespace cv

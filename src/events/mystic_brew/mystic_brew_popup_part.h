#pragma once

namespace cv {

// The part of Zerevu Devi's window to show: the value sent with "OpenMysticMiniGame" (as an int).
enum class MysticPart : int {
    Main = 0,
    Help = 1,
    Start = 2,
    End = 3,
    Reward = 4,
    FinalReward = 5,
    Finish = 6,
    FinishLastPlay = 7,
};

}  // namespace cv

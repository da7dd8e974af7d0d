#pragma once

namespace cv {

// The pages of the Ror Izev panel, the value of "ShowSkyRise".
enum class SkyRisePart : int { StartPopup = 0, HelpPopup = 1, MainPopup = 2, FinalReward = 3, Reward = 4, Finish = 5 };

}  // namespace cv

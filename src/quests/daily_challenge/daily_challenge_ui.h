#pragma once
#include <string_view>

#include "core/windows/panel.h"

namespace cv {

// The daily challenge's screen. Its settings are read through the class as well: the remote value
// "Daily_Challenge" ("unlock level,win coins") kept as two preferences, and the first-time flags.
class DailyChallengeUI : public Panel {
public:
    static constexpr std::string_view kRemoteKey = "Daily_Challenge";
    static constexpr std::string_view kDefaultRemote = "10,50";
    static constexpr std::string_view kUnlockKey = "Daily_Challenge_Unlock_Level";
    static constexpr std::string_view kCoinsKey = "CoinWinDailyChallenge";
    static constexpr std::string_view kFirstOpenKey = "FirstOpenDaily";
    static constexpr std::string_view kIntroShownKey = "FirstShowDailyChallengeIntro";
    static constexpr std::string_view kTriedKey = "FirstShowDailyChallege";

    // Splits the remote text into the unlock level and the coins; both fall back to 10 and 50 when
    // either is missing or not a number.
    static void LoadRemote();
    static int getLevelUnlock();
    static int getReward();
    static bool IsFirstTimeEnterDailyChallenge();
    static void MarkAlreadyEnterDailyChallenge();
    // Whether the scheduler may show the challenge's one-off home intro.
    static bool IsAbleToShowIntroInHome();
};

}  // namespace cv

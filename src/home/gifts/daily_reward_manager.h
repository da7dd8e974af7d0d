#pragma once
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "rewards/reward_tables.h"

namespace cv {

// The seven-day login calendar: which day it stands at and which days are claimed. Each new date moves
// it on by one day, and only once the current day's gift was claimed, so the streak waits rather than
// breaks; after day 7 the next new date starts again at day 1. It sits in the Home scene, so each visit
// to Home can roll the day over.
class DailyRewardManager : public Component {
public:
    static constexpr std::string_view kStreakKey = "DailyGiftStreak";
    static constexpr std::string_view kClaimedKey = "DailyGiftClaimed";
    static constexpr std::string_view kLastDayKey = "LastDayLogin";
    static constexpr std::string_view kFirstDayKey = "FIRSTDAYJOINEDGAME";
    static constexpr std::string_view kRemoteKey = "Daily_Gift";
    static constexpr int kDays = 7;

    // The live manager of this run, or null.
    static DailyRewardManager* Instance();

    // The gift of each day; the first version of the shipped table until the chosen one is installed.
    FeatureReward dailyRewardData;
    // Raised when a version installed later replaces the gifts, so that an open calendar shows what it pays.
    Signal<> onGiftsChanged;

    void OnCreated() override;
    void OnDestroyed() override;

    // Moves the calendar on when the date differs from the last one seen; run once when the manager is made.
    void UpdateDaily();
    // The gift of day 1 to 7 (entry day - 1); an empty gift for a day the table lacks.
    RewardGiftData GetDailyGiftAt(int day) const;
    // Some day from 1 to the current one is not claimed.
    bool HasUnclaimGift() const;
    // The player's level has reached the first number of "Daily_Gift".
    bool IsUnlockDailyGift() const;

    static int Streak();
    static bool IsClaimed(int day);
    static void SetClaimed(int day, bool claimed);
    static std::string ClaimedKey(int day);

private:
    // A stored day outside 1 to 7 (a damaged save) is set back to the first day not yet claimed.
    static void RepairStreak();
};

}  // namespace cv

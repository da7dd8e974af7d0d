#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "platform/clock.h"

namespace cv {

// Single values of the preference store: the ads flag, open counts, the daily-gift streak and login
// dates, and a few counters. Nothing is kept in memory; every call reads or writes the store. Flags
// are integers, 1 for true, and every read names its own default.
class PrefInfo : public Component {
public:
    static constexpr std::string_view CurrentDailyIndexStr = "CurrentDailyIndex";
    static constexpr std::string_view DayClaimed = "DayClaimed";
    static constexpr std::string_view Complete7DayStr = "Complete7Day";
    static constexpr std::string_view LastDayLoginStr = "LastDayLogin";

    // Change notices of this run. Nothing listens to onCoinChange and nothing raises it.
    struct Notices {
        Signal<> onCoinChange;
        Signal<> onHintChanged;
        Signal<> onUndoChanged;
        Signal<> onSkipChanged;
    };
    static Notices& Notify();

    void OnStarted() override;

    static bool IsUsingAd();
    static void SetAd(bool active);
    static int32_t GetOpenCount();
    static void CountGameOpen();

    static bool HasLastDayLogin();
    // The stored date; 1 January 1990 when there is none or it cannot be read.
    static LocalTime GetLastDayLogin();
    // Keeps the date part of `moment`.
    static void SetLastDayLogin(LocalTime moment);
    static void SaveTimeLastLogin(std::string_view time);
    static std::string TimeLastDayLogin();
    static void SetFirstDayLogin();

    static int32_t GetStreakDailyGift();
    static void SetStreakDailyGift(int32_t streak);
    static bool IsClaimedDailyGift(int32_t streak);
    static void SetIsClaimedDailyGift(int32_t streak, bool isClaimed);

    static int32_t CurrentDailyIndex();
    static void SetCurrentDailyGiftIndex();
    static int32_t GetDayClaim();
    static void SetDayClaimed();
    static bool Complete7Day();
    static void SetComplete7Day();

    static int32_t ViewAdReward();
    static int32_t ViewAdInter();
    static int32_t ViewAd(std::string_view name);
    static int32_t GetViewedAd(std::string_view name);
    static void IncreaseGameCount();

    static int32_t GetPlayTime(int32_t id);
    static void SetPlayTime(int32_t c, int32_t id);
    static void IncreasePlayTime(int32_t am, int32_t id);
    static float GetIQ();
    static void SetIQ(float c);
    static int32_t GetHint();
    static void SetHint(int32_t c);
    static void AddHint(int32_t c);
    static int32_t GetSkip();
    static void SetSkip(int32_t c);
    static void AddSkip(int32_t c);
    static bool isDarkMode();
    static void SetDarkMode(bool dark);
    static bool IsLevelHinted(int32_t level, int32_t mode);
    static void SetLevelHinted(int32_t level, int32_t mode);
    static bool IsUnlocked(int32_t id, int32_t type);
    static void SetUnlocked(int32_t id, int32_t active, int32_t type);
    static int32_t GetPurchaseCount();
    static void Purchased();

    // The text form of a login date: month, day and year, then the time of day.
    static std::string FormatDate(LocalTime moment);
    static std::optional<LocalTime> ParseDate(std::string_view text);
};

}  // namespace cv

#pragma once
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/base/singleton.h"
#include "core/prefs/device.h"
#include "core/util/reward_kinds.h"
#include "platform/random.h"

namespace cv {

// The long-lived helper of the core: short display texts of numbers and reward amounts, and the host of
// timed routines that must outlive the window or widget that starts them. A scene unload stops every
// hosted routine at once (StopAllHosted); a routine that must survive a scene change is not hosted here.
class UtilityManager : public Singleton<UtilityManager> {
public:
    const std::array<std::string, 12> monthText{"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
    // Kept as the data gives it; FormatNumber builds its own table.
    std::array<std::string, 20> shortNames{"k",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af",
                                           "ag", "ah", "ai", "aj", "ak", "al", "am", "an", "ao", "ap"};

    // Short number text: up to four integer digits, then each step divides by 1000 with the first
    // decimal truncated ("12.3k", "1000k", "10M"). Negative numbers are never shortened.
    static std::string FormatNumber(double value);
    // "JANUARY" for 1; a month outside 1 to 12 throws std::out_of_range.
    std::string GetMonthTitle(int month) const;
    // "3,1,4" -> {3, 1, 4}; a piece that is not a decimal integer throws std::invalid_argument.
    static std::vector<int> ConvertArrayByString(const std::string& text);
    // "x25" for SpinTicket and Coin, "59m" / "2h" for LiveUnlimit, empty for every other kind.
    static std::string ConvertRewardValue(RewardType type, int value);
    // "59m" / "2h" for UnlimitedLife, "x{value}" for every other kind.
    static std::string ConvertBrennicRewardValue(BrennicRewardType type, int value);

    // The one grant of a reward: the save module changes and saves first, then the counters or the lives
    // display hear of it. Coin, SpinTicket and Ticket send their counter's "...TextNoAction" key, Life and
    // UnlimitedLife "UI.ShowUnlimitLiveSetup" (false, true); boosters send nothing (AddHole changes no
    // count: the inventory keeps none for it). The kinds paid by their own features (medals, ad removal,
    // stars, cards, crowns, skins, avatars, frames) change nothing here. The value is added as it is.
    static void Receive(const BrennicRewardData& data);

    // Shuffles in place (each i swapped with a uniform r in [i, count)) and returns the list.
    template <class T>
    std::vector<T>& Shuffle(std::vector<T>& list);

    // Starts a routine hosted here: it runs until it ends or the next scene unload.
    RoutineHandle Host(Routine routine) { return Start(std::move(routine)); }
    // Stops every hosted routine; the scene flow calls it when a content scene unloads.
    void StopAllHosted() { StopAllRoutines(); }
    size_t HostedCount() const { return RunningRoutines(); }
};

template <class T>
std::vector<T>& UtilityManager::Shuffle(std::vector<T>& list) {
    Random& random = Device::Rand();
    for (size_t i = 0; i < list.size(); ++i) {
        auto pick = static_cast<size_t>(random.Range(static_cast<int32_t>(i), static_cast<int32_t>(list.size())));
        std::swap(list[i], list[pick]);
    }
    return list;
}

}  // namespace cv

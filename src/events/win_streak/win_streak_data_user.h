#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "events/win_streak/win_streak_state.h"

namespace cv {

// The saved win streak of one Ror Izev window, kept once per run and written whole at every change
// under "WinStreakDataUser". The give-up and lose screens, the home entrance chain, the tower and the
// home widget all read and change this one record.
class WinStreakDataUser {
public:
    static constexpr std::string_view kKey = "WinStreakDataUser";

    WinStreakState view = WinStreakState::Idle;
    int32_t previousWinStreak = 0;  // the count as the tower last showed it
    int32_t amountWinStreak = 0;    // wins in a row since the last reset
    int32_t idCur = 0;              // the node the streak stands on (0 = ground)
    int32_t highestStreak = 0;      // the highest node reached in this window
    std::vector<int32_t> idGiftHadReceived;

    // The run's record: read from the store on first use, a fresh one (unsaved) when there is none or
    // the stored text does not read.
    static WinStreakDataUser& GetData();
    // Forgets the record and deletes its key: the next GetData starts afresh.
    static void ResetNewStreakEvent();

    void SetLoseStreak();
    // One won level: the count rises and at most one node is climbed.
    void IncStreak();
    // The tower has shown the state.
    void ObserveWinstreak();
    // Back to the ground; the highest node and the claimed list stay.
    void ReplayStreak();
    void RecivedGift(int32_t id);
    bool CheckHadRecivedGift(int32_t id) const;
    bool HasUnClaimGift() const;
    bool IsClaimAllGift() const;
    int32_t getAmountWinStreak() const { return amountWinStreak; }
    bool IsReachStreak(int32_t id) const { return highestStreak >= id; }
    void Save() const;

    std::string ToText() const;
    // Throws on a text that is not a record.
    static WinStreakDataUser FromText(std::string_view text);
    // The analytics name of a count, when that count is one the game reports.
    static std::string AnalyticsName(int32_t count);
    static bool IsReportedCount(int32_t count);
};

}  // namespace cv

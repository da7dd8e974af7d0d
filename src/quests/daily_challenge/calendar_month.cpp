/*
 * Lays a month over the 42 cells in one pass, counting won days and noting the last open one, then
 * picks the opening cell from what that pass found.
 */
#include "quests/daily_challenge/calendar_month.h"

#include <fmt/format.h>

#include "quests/daily_challenge/daily_challenge_config.h"

namespace cv {

CalendarMonth CalendarMonth::Lay(std::chrono::year_month month, std::chrono::year_month_day today,
                                 const std::function<bool(const std::string& date)>& isWon) {
    using namespace std::chrono;
    CalendarMonth laid;
    laid.month = month;
    sys_days first{month / day{1}};
    laid.start = static_cast<int>(weekday{first}.c_encoding());
    laid.days = static_cast<int>(static_cast<unsigned>((month / last).day()));
    // Today's day number is placed in this month, whichever month it is. In July 2025 the 1st is a
    // Tuesday, so start is 2 and the 10th falls in cell 11.
    const int todayCell = static_cast<int>(static_cast<unsigned>(today.day())) + laid.start - 1;
    for (int i = 0; i < kCells; ++i) {
        Cell& cell = laid.cells[static_cast<size_t>(i)];
        cell.dayNum = i - laid.start;
        if (i < laid.start || i - laid.start >= laid.days) {
            // Negative before the 1st and at least 28 after the end, so 20 tells the two blanks
            // apart.
            cell.hidden = cell.dayNum > 20;
            continue;
        }
        cell.inMonth = true;
        cell.date = year_month_day{first + std::chrono::days{i - laid.start}};
        cell.later = sys_days{cell.date} > sys_days{today};
        cell.won = isWon && isWon(DateText(cell.date));
        if (cell.won)
            ++laid.wonCount;
        else if (i < todayCell)
            laid.lastOpen = i;
    }
    if (month == today.year() / today.month()) {
        // With the 10th won and the 9th open, the pick moves from cell 11 to 10; with no open day
        // before it, to -1.
        int pick = todayCell;
        if (laid.cells[static_cast<size_t>(pick)].won) pick = laid.lastOpen;
        laid.chosen = pick;
        laid.chosenAsTap = pick >= 0;
    } else {
        laid.chosen = laid.lastOpen >= 0 ? laid.lastOpen : laid.start;
        laid.chosenAsTap = false;
    }
    return laid;
}

std::string MonthTitle(std::chrono::year_month month) {
    static constexpr const char* kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    unsigned index = static_cast<unsigned>(month.month()) - 1;
    return fmt::format("{} {}", kNames[index % 12], static_cast<int>(month.year()));
}

}  // namespace cv

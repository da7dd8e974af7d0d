#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <string>

namespace cv {

// One month of the daily challenge's calendar as six weeks of seven cells, Sunday first: which cell
// holds which date, which dates are won or still ahead, and which cell the calendar picks when it opens.
struct CalendarMonth {
    static constexpr int kCells = 42;

    struct Cell {
        // The day within the month from 0; negative before the 1st.
        int dayNum = 0;
        bool inMonth = false;
        std::chrono::year_month_day date{};
        bool won = false;
        // A date after today: shown grey, and a tap does not choose it.
        bool later = false;
        // Cells after the month's end disappear; those before the 1st stay as blank places.
        bool hidden = false;
    };

    std::chrono::year_month month{};
    int start = 0;  // weekday of the 1st, Sunday 0
    int days = 0;
    std::array<Cell, kCells> cells{};
    int wonCount = 0;
    // The last not-won day whose cell lies before today's day number, or -1.
    int lastOpen = -1;
    // The cell chosen at opening, or -1 (the 1st then stays chosen), and whether it is chosen as a tap.
    int chosen = -1;
    bool chosenAsTap = false;

    static CalendarMonth Lay(std::chrono::year_month month, std::chrono::year_month_day today,
                             const std::function<bool(const std::string& date)>& isWon);
    // The cell of a day of this month.
    int CellOf(unsigned day) const { return static_cast<int>(day) + start - 1; }
};

// "Jun 2025": the month's English abbreviation and the year.
std::string MonthTitle(std::chrono::year_month month);

}  // namespace cv

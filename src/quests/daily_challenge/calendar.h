#pragma once
#include <array>
#include <chrono>
#include <string>

#include "engine/scene/component.h"
#include "quests/daily_challenge/calendar_month.h"

namespace cv {

class Button;
class DailyChallengeUI;
class Image;
class Node;
class Text;

namespace UINuvi {

class Calendar;

// One date cell of the calendar.
class Day : public Component {
public:
    Calendar* calendar = nullptr;
    int dayNum = 0;
    bool isDayOfCurentMonth = false;
    std::chrono::year_month_day dateTimecur{};
    std::string day;
    bool hasAnim = false;
    bool later = false;
    Node* bgrBeChose = nullptr;
    Image* Bgr = nullptr;
    Node* badge = nullptr;
    Node* iconNotice = nullptr;
    Text* dayTxt = nullptr;
    Button* button = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void UpdateDay(const CalendarMonth::Cell& cell, bool animate);
    // The same set-up without the won badge.
    void UpdateDayUI2(const CalendarMonth::Cell& cell, bool animate);
    void SetFinish();
    void SetBlankDay();
    void ClickOneDay(bool byUser);
    bool CheckFinish() const;
    void SetNormalColorDay();
    void SetCurDayOrDayBeChose();
    void showNotice(bool show);
    void Kill() {}
};

// The month grid of the daily challenge's panel: 42 cells, Sunday first.
class Calendar : public Component {
public:
    DailyChallengeUI* panel = nullptr;
    std::array<Day*, CalendarMonth::kCells> days{};
    Text* MonthAndYear = nullptr;
    Text* dayFinish = nullptr;
    Node* leftBtn = nullptr;
    Node* rightBtn = nullptr;
    std::chrono::year_month_day currDate{};
    int wonCount = 0;
    int daysInMonth = 0;

    // Builds the 42 cells from their layout into the grid.
    void Build(Node& grid);

    void UpdateCalendar(int year, unsigned month);
    // After a win: no pop-in; the medal, then the bar's climb to the new count.
    void UpdateUI(int year, unsigned month);
    void SwitchMonth(int direction);
    void UpdateColorCalendarWhenClickOneDay(Day& cell);
    Day* GetDay(unsigned day, std::chrono::year_month month) const;
    void StopUI();
    void CheckHasDataForShowNavigation();

private:
    CalendarMonth Layout(int year, unsigned month, bool animate);
    void Select(const CalendarMonth& laid);
};

}  // namespace UINuvi
}  // namespace cv

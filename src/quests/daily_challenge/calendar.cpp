/*
 * Fills a fixed grid of day cells with one month and turns the choice of a cell into the panel's
 * level day. Build has to run first, because later steps walk the whole array of cells.
 * UpdateCalendar and UpdateUI both call Layout, which gets the cells' contents from
 * CalendarMonth::Lay, and then Select, which picks a day through the same Day::ClickOneDay that a
 * tap uses. currDate holds the first of the month on show, and the navigation works from it.
 */
#include "quests/daily_challenge/calendar.h"

#include <fmt/format.h>

#include "core/sound/audio_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "quests/daily_challenge/daily_challenge_config.h"
#include "quests/daily_challenge/daily_challenge_ui.h"

namespace cv::UINuvi {

namespace {
constexpr float kPopSeconds = 0.4f;
}

void Day::OnCreated() {
    Node& node = GetNode();
    button = node.Get<Button>();
    bgrBeChose = &node.Require("frame");
    Bgr = node.Get<Image>();
    badge = &node.Require("badge");
    iconNotice = &node.Require("notice");
    dayTxt = &Find<Text>("number");
    if (button) button->OnClick(*this, [this] { ClickOneDay(true); });
}

void Day::OnActivated() {
    // UpdateDay sets the flag before it shows the node; without it the cell appears at full size
    // at once.
    if (!hasAnim) return;
    // The cells pop in one after another, on unscaled time so a slowed game does not hold them back.
    Node& node = GetNode();
    KillTweens(node);
    node.scale = {0, 0};
    // Index 0 starts after 0.1 s and index 10 after 0.6 s, which has the latter at full size after
    // 1.0 s.
    float delay = 0.1f + 0.05f * static_cast<float>(node.SiblingIndex());
    // No press spring while the cell pops in: it would fight the pop. Once in, the cell rests at full
    // size and springs again.
    if (button) button->hasEffect = false;
    DoScale(node, 1.f, kPopSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .SetUnscaled()
        .OnComplete([press = Ref<Button>(button)] {
            // The button is held by Ref, since it may be gone by the time the pop ends.
            if (Button* cell = press.TryGet()) {
                cell->SetRestingScale({1, 1});
                cell->hasEffect = true;
            }
        });
}

// A cell hidden in mid-pop must not stay shrunk or without its press spring, which the end of the
// pop would have given back.
void Day::OnDeactivated() {
    KillTweens(GetNode());
    GetNode().scale = {1, 1};
    if (button) button->hasEffect = true;
}

void Day::UpdateDay(const CalendarMonth::Cell& cell, bool animate) {
    dayNum = cell.dayNum;
    isDayOfCurentMonth = cell.inMonth;
    later = cell.later;
    hasAnim = animate;
    Node& node = GetNode();
    if (!cell.inMonth) {
        // The empty text makes CheckFinish false for a blank cell. dateTimecur keeps its previous
        // date, so isDayOfCurentMonth has to be checked before that date is used, as ClickOneDay
        // does.
        day.clear();
        Bgr->color.a = 0;
        SetBlankDay();
        bgrBeChose->SetActive(false);
        // A blank cell that isn't hidden stays active though transparent, and so keeps its place
        // in the grid.
        node.SetActive(!cell.hidden);
        return;
    }
    dateTimecur = cell.date;
    day = DateText(cell.date);
    Bgr->color.a = 1;
    // dayNum counts from zero: 0 is shown as 1.
    dayTxt->Set(std::to_string(cell.dayNum + 1));
    if (cell.won)
        SetFinish();
    else
        badge->SetActive(false);
    bgrBeChose->SetActive(false);
    if (calendar && calendar->panel) {
        Bgr->SetSprite(cell.later ? calendar->panel->spriteCantPlay : calendar->panel->spriteCanPlay);
        dayTxt->color = cell.later ? calendar->panel->gray : calendar->panel->black;
    }
    // Shown again, so that an animated cell pops in afresh.
    if (animate) node.SetActive(false);
    node.SetActive(true);
}

// The same cell without its won mark: the badge goes off even if UpdateDay has just put it on.
void Day::UpdateDayUI2(const CalendarMonth::Cell& cell, bool animate) {
    UpdateDay(cell, animate);
    badge->SetActive(false);
}

void Day::SetFinish() {
    badge->SetActive(true);
}

void Day::SetBlankDay() {
    badge->SetActive(false);
    dayTxt->Set("");
}

// Runs for a tap and for the calendar's own choice in Select. With byUser off there is no sound
// and no check for a later day, but a blank cell or a panel with canClick off still stops it.
void Day::ClickOneDay(bool byUser) {
    if (byUser) PlaySfx(SoundSfx::Click);
    if (!isDayOfCurentMonth || !calendar || !calendar->panel || !calendar->panel->canClick) return;
    // Against the clock now: the calendar may have stayed open past midnight.
    if (byUser && std::chrono::sys_days{dateTimecur} > std::chrono::sys_days{Today()}) return;
    calendar->UpdateColorCalendarWhenClickOneDay(*this);
    calendar->panel->SetLevelDay(dateTimecur);
}

bool Day::CheckFinish() const {
    return !day.empty() && DailyChallengeConfig::IsWon(day);
}

void Day::SetNormalColorDay() {
    bgrBeChose->SetActive(false);
}

void Day::SetCurDayOrDayBeChose() {
    bgrBeChose->SetActive(true);
}

void Day::showNotice(bool show) {
    iconNotice->SetActive(show);
}

void Calendar::Build(Node& grid) {
    for (int i = 0; i < CalendarMonth::kCells; ++i) {
        Node& cell = Layouts::Instantiate("daily_challenge/day", grid);
        cell.name = fmt::format("day-{}", i);
        cell.id = cell.name;
        Day& day = cell.Add<Day>();
        // The cell reaches its panel through this pointer; while it is null, clicks are dropped
        // and UpdateDay sets neither sprite nor text color.
        day.calendar = this;
        days[static_cast<size_t>(i)] = &day;
    }
}

CalendarMonth Calendar::Layout(int year, unsigned month, bool animate) {
    using namespace std::chrono;
    const year_month shown{std::chrono::year{year}, std::chrono::month{month}};
    // The first of the month stands as the level day until Select picks another; it remains if the
    // month has no chosen cell.
    if (panel) panel->SetLevelDay(shown / 1);
    currDate = shown / 1;
    MonthAndYear->Set(MonthTitle(shown));
    CalendarMonth laid =
        CalendarMonth::Lay(shown, Today(), [](const std::string& date) { return DailyChallengeConfig::IsWon(date); });
    // Has to follow the change of currDate, from which it works out the neighbouring months.
    CheckHasDataForShowNavigation();
    for (int i = 0; i < CalendarMonth::kCells; ++i) {
        Day& day = *days[static_cast<size_t>(i)];
        day.showNotice(false);
        day.UpdateDay(laid.cells[static_cast<size_t>(i)], animate && laid.cells[static_cast<size_t>(i)].inMonth);
    }
    wonCount = laid.wonCount;
    daysInMonth = laid.days;
    return laid;
}

void Calendar::Select(const CalendarMonth& laid) {
    dayFinish->Set(fmt::format("{}/{}", laid.wonCount, laid.days));
    // A negative index means that no cell is chosen: the count is still shown, but no frame moves.
    if (laid.chosen < 0) return;
    Day& day = *days[static_cast<size_t>(laid.chosen)];
    // Marked here as well, because ClickOneDay returns before it marks the cell when the panel's
    // canClick is off.
    UpdateColorCalendarWhenClickOneDay(day);
    day.ClickOneDay(laid.chosenAsTap);
    if (laid.chosenAsTap) day.showNotice(true);
}

void Calendar::UpdateCalendar(int year, unsigned month) {
    CalendarMonth laid = Layout(year, month, true);
    if (panel) panel->SetValBarProgess(laid.wonCount);
    Select(laid);
}

// Lays out the month without the pop-in and hands the medal the new count: with five wins the bar
// is set to 4 and PlayMedal gets 5.
void Calendar::UpdateUI(int year, unsigned month) {
    CalendarMonth laid = Layout(year, month, false);
    if (panel) {
        panel->SetValBarProgess(laid.wonCount - 1);
        panel->PlayMedal(laid.wonCount);
    }
    Select(laid);
}

void Calendar::SwitchMonth(int direction) {
    using namespace std::chrono;
    // Kept as a year and month so that the step carries over the year: one back from January 2024
    // is December 2023. A direction of zero counts as forward.
    year_month shown = currDate.year() / currDate.month();
    shown = direction < 0 ? shown - months{1} : shown + months{1};
    UpdateCalendar(static_cast<int>(shown.year()), static_cast<unsigned>(shown.month()));
}

void Calendar::UpdateColorCalendarWhenClickOneDay(Day& cell) {
    for (Day* day : days) day->SetNormalColorDay();
    cell.SetCurDayOrDayBeChose();
}

// The first of the month sits at its weekday's index, with Sunday as 0: if it is a Wednesday, day
// 1 is cell 3 and day 15 is cell 17. An index outside the grid gives null, but a day past the
// month's end is not refused while it still fits the grid.
Day* Calendar::GetDay(unsigned day, std::chrono::year_month month) const {
    using namespace std::chrono;
    int start = static_cast<int>(weekday{sys_days{month / 1}}.c_encoding());
    int index = static_cast<int>(day) + start - 1;
    if (index < 0 || index >= CalendarMonth::kCells) return nullptr;
    return days[static_cast<size_t>(index)];
}

void Calendar::StopUI() {
    for (Day* day : days) day->Kill();
}

// An arrow shows only if the config has data for the month on its side; with no config both are
// hidden.
void Calendar::CheckHasDataForShowNavigation() {
    using namespace std::chrono;
    DailyChallengeConfig* config = DailyChallengeConfig::instance();
    const year_month shown = currDate.year() / currDate.month();
    const year_month before = shown - months{1}, after = shown + months{1};
    leftBtn->SetActive(config && config->CheckHadDataMonth(static_cast<int>(before.year()),
                                                           static_cast<int>(static_cast<unsigned>(before.month()))));
    rightBtn->SetActive(config && config->CheckHadDataMonth(static_cast<int>(after.year()),
                                                            static_cast<int>(static_cast<unsigned>(after.month()))));
}

}  // namespace cv::UINuvi

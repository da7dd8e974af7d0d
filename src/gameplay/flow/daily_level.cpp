/*
 * Finds the daily challenge level for a date in a JSON table keyed by month and day. The date text
 * is checked before any file is opened, then the table is loaded, validated as a whole and
 * searched. Parse reports faults by throwing; DailyTable::Load turns them into a log line and an
 * empty result, which callers pass on.
 */
#include "gameplay/flow/daily_level.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"DailyLevel"};

// Does no checking: the range must lie inside the text and hold digits only, which AllDigitsBut
// and the length tests establish first. For "2024-02-29", from 5 and count 2 read '0' then '2' and
// give 2.
int Digits(std::string_view text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// Each listed position must hold '-' and every other one a digit, so signs and spaces fail too.
bool AllDigitsBut(std::string_view text, std::initializer_list<size_t> separators) {
    for (size_t i = 0; i < text.size(); ++i) {
        bool separator = std::find(separators.begin(), separators.end(), i) != separators.end();
        if (separator ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

std::optional<date::year_month_day> ParseDay(std::string_view text) {
    if (text.size() != 10 || !AllDigitsBut(text, {4, 7})) return std::nullopt;
    date::year_month_day day{date::year{Digits(text, 0, 4)}, date::month{static_cast<unsigned>(Digits(text, 5, 2))},
                             date::day{static_cast<unsigned>(Digits(text, 8, 2))}};
    // The shape alone is not enough: "2023-02-29" has the right form but is no real day, while
    // "2024-02-29" passes.
    if (!day.ok()) return std::nullopt;
    return day;
}

// "MM-dd" of the table: a day that some year has (29 February is in leap years).
std::optional<std::pair<int, int>> ParseMonthDay(std::string_view text) {
    if (text.size() != 5 || !AllDigitsBut(text, {2})) return std::nullopt;
    date::month_day day{date::month{static_cast<unsigned>(Digits(text, 0, 2))},
                        date::day{static_cast<unsigned>(Digits(text, 3, 2))}};
    if (!day.ok()) return std::nullopt;
    return std::pair{Digits(text, 0, 2), Digits(text, 3, 2)};
}
}  // namespace

std::optional<std::string> DayOfMonthText(std::string_view date) {
    // A successful parse guarantees ten characters, so the substr below stays in range.
    if (!ParseDay(date)) return std::nullopt;
    return std::string(date.substr(8, 2));
}

std::filesystem::path DailyTable::File(const std::filesystem::path& levelsFolder) {
    return levelsFolder / "daily" / "days.json";
}

// One bad entry rejects the whole table. A missing key or a wrong JSON type throws as well, from
// the JSON library.
DailyTable DailyTable::Parse(const std::string& text, const std::string& where) {
    nlohmann::json root = nlohmann::json::parse(text);
    DailyTable table;
    const nlohmann::json& days = root.at("days");
    if (!days.is_array()) throw std::invalid_argument("days is not a list");
    for (size_t i = 0; i < days.size(); ++i) {
        const nlohmann::json& entry = days[i];
        std::string date = entry.at("date").get<std::string>();
        auto monthDay = ParseMonthDay(date);
        if (!monthDay) throw std::invalid_argument(fmt::format("day {}: '{}' is not a date MM-dd", i, date));
        Day day{monthDay->first, monthDay->second, {entry.at("IdLevel").get<int>(), entry.at("timePlay").get<int>()}};
        if (day.level.IdLevel <= 0) throw std::invalid_argument(fmt::format("{}: IdLevel names no layout", date));
        if (day.level.timePlay <= 1) throw std::invalid_argument(fmt::format("{}: timePlay is not above 1 s", date));
        // Searches only the entries accepted so far, so the check has to come before push_back or
        // each day would find itself.
        if (table.Find(day.month, day.day)) throw std::invalid_argument(fmt::format("{} is listed twice", date));
        table.days.push_back(day);
    }
    return table;
}

std::optional<DailyTable> DailyTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        kLog.Error("there is no daily table at {}", file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        // The JSON library's exceptions derive from std::exception, so syntax errors and the rule
        // checks in Parse end in the same handler.
        return Parse(text.str(), file.string());
    } catch (const std::exception& e) {
        kLog.Error("the daily table {} cannot be read: {}", file.string(), e.what());
        return std::nullopt;
    }
}

// The pointer leads into days and is valid only while the table lives and the list is not changed.
const DataLevelDaiLyChallenge* DailyTable::Find(int month, int day) const {
    for (const Day& entry : days)
        if (entry.month == month && entry.day == day) return &entry.level;
    return nullptr;
}

std::optional<DataLevelDaiLyChallenge> DataLevelDaiLyChallenge::Load(const std::filesystem::path& levelsFolder,
                                                                     std::string_view date) {
    auto day = ParseDay(date);
    if (!day) {
        kLog.Warn("no daily level for '{}', which is not a date", date);
        return std::nullopt;
    }
    // The file is read anew on each call, so an edited table takes effect at the next load.
    auto table = DailyTable::Load(DailyTable::File(levelsFolder));
    if (!table) return std::nullopt;
    // The year is dropped here: "2025-03-07" and "2026-03-07" both look up month 3, day 7. The
    // date types convert explicitly to unsigned, hence the double cast.
    const DataLevelDaiLyChallenge* level = table->Find(static_cast<int>(static_cast<unsigned>(day->month())),
                                                       static_cast<int>(static_cast<unsigned>(day->day())));
    if (!level) {
        kLog.Warn("the daily table has no level for {}", date);
        return std::nullopt;
    }
    // Returned as a copy, because the table the pointer leads into ends with this function.
    return *level;
}

}  // namespace cv

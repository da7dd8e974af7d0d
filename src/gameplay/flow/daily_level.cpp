#include "gameplay/flow/daily_level.h"

#include <date/date.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"DailyLevel"};

std::optional<date::year_month_day> ParseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return std::nullopt;
    auto number = [&](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    date::year_month_day day{date::year{number(0, 4)}, date::month{static_cast<unsigned>(number(5, 2))},
                             date::day{static_cast<unsigned>(number(8, 2))}};
    if (!day.ok()) return std::nullopt;
    return day;
}
}  // namespace

std::optional<std::string> DayOfMonthText(std::string_view date) {
    if (!ParseDay(date)) return std::nullopt;
    return std::string(date.substr(8, 2));
}

std::optional<DataLevelDaiLyChallenge> DataLevelDaiLyChallenge::Load(const std::filesystem::path& levelsFolder,
                                                                     std::string_view date) {
    if (!ParseDay(date)) {
        kLog.Warn("no daily level for '{}', which is not a date", date);
        return std::nullopt;
    }
    auto file = levelsFolder / "daily" / ("Level_" + std::string(date) + ".json");
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    try {
        nlohmann::json root = nlohmann::json::parse(text.str());
        DataLevelDaiLyChallenge level;
        level.IdLevel = root.at("IdLevel").get<int>();
        level.timePlay = root.at("timePlay").get<int>();
        if (level.IdLevel <= 0) throw std::invalid_argument("IdLevel names no layout");
        if (level.timePlay <= 1) throw std::invalid_argument("timePlay is not above 1 s");
        return level;
    } catch (const std::exception& e) {
        kLog.Error("daily level {} cannot be read: {}", file.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace cv

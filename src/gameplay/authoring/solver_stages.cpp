/*
 * Gathers how tightly each layout is timed from the level catalogues and the daily table, and
 * turns a folder's contents or typed words into layout numbers. LayoutUses passes every stage
 * through one merging step, so a layout that several levels share ends with a single entry.
 * StageSecondsOf looks in that map before it falls back on the layout's own type. The folder
 * listing and the word parser share one strict number reader.
 */
#include "gameplay/authoring/solver_stages.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "gameplay/board/level_data.h"

#include <optional>
#include <string_view>
#include "gameplay/flow/daily_level.h"
#include "gameplay/flow/level_stat.h"

namespace cv {

namespace {
constexpr float kOneStage = 120;
constexpr float kFirstOfTwo = 90;
constexpr float kSecondStage = 180;

// Time and difficulty merge separately: a layout played at 120 s as Normal and at 180 s as Hard
// ends with 120 s and Hard. On equal times the place found first stays.
void Use(std::map<int, LayoutUse>& uses, LayoutUse use) {
    if (use.layout <= 0) return;
    auto [at, added] = uses.emplace(use.layout, use);
    if (!added && use.seconds < at->second.seconds) {
        at->second.seconds = use.seconds;
        at->second.where = use.where;
    }
    // A layout that any level plays as its hard stage is a hard layout.
    if (static_cast<int>(use.difficulty) > static_cast<int>(at->second.difficulty))
        at->second.difficulty = use.difficulty;
}
}  // namespace

std::map<int, LayoutUse> LayoutUses(const std::filesystem::path& levelsFolder) {
    std::map<int, LayoutUse> uses;
    for (int index = 0;; ++index) {
        auto catalogue = LevelControllerData::Load(levelsFolder / fmt::format("catalogue_{}.json", index));
        // Catalogues must be numbered from 0 without a gap: with 0, 1 and 3 in the folder, the
        // loop ends at 2 and never reads 3.
        if (!catalogue) break;
        // The level number is the position within one catalogue, so it starts at 1 again in the
        // next.
        for (size_t n = 0; n < catalogue->levelStats.size(); ++n) {
            const LevelStat& level = catalogue->levelStats[n];
            bool two = level.HasSecondStage();
            Use(uses,
                {level.idStage[0], two ? kFirstOfTwo : kOneStage, fmt::format("level {}", n + 1), LevelType::Normal});
            if (two) {
                LevelType type = level.GetLastStageType();
                Use(uses, {level.GetIdStage(type), kSecondStage, fmt::format("level {}, stage 2", n + 1), type});
            }
        }
    }
    if (auto daily = DailyTable::Load(DailyTable::File(levelsFolder)))
        for (const DailyTable::Day& day : daily->days)
            Use(uses, {day.level.IdLevel, static_cast<float>(day.level.timePlay),
                       fmt::format("daily {:02}-{:02}", day.month, day.day), LevelType::Normal, true});
    return uses;
}

float StageSecondsOf(int layout, const LevelData& data, const std::map<int, LayoutUse>& uses) {
    if (auto use = uses.find(layout); use != uses.end()) return use->second.seconds;
    return data.levelType == LevelType::Normal ? kFirstOfTwo : kSecondStage;
}

namespace {
std::optional<int> Number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a positive number: "12a" stops short of the end, "-3" is not above
    // zero, and a number too big for an int sets the error.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}
}  // namespace

std::vector<int> ShippedLayouts(const std::filesystem::path& levelsFolder) {
    std::vector<int> numbers;
    std::error_code error;
    // Given the error code, a folder that cannot be opened yields an empty list, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(levelsFolder, error)) {
        std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json" || !stem.starts_with("Level_")) continue;
        if (auto number = Number(std::string_view(stem).substr(6))) numbers.push_back(*number);
    }
    // Directory entries come in no fixed order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<int> ParseLayouts(const std::vector<std::string>& words, const std::filesystem::path& levelsFolder) {
    std::vector<int> numbers;
    for (const std::string& word : words) {
        std::string_view text = word;
        if (text == "all") {
            for (int number : ShippedLayouts(levelsFolder)) numbers.push_back(number);
            continue;
        }
        // "Level_12.json" is cut down to "12" before the dash is looked for.
        if (text.starts_with("Level_")) text.remove_prefix(6);
        if (text.ends_with(".json")) text.remove_suffix(5);
        if (size_t dash = text.find('-'); dash != std::string_view::npos) {
            auto from = Number(text.substr(0, dash)), to = Number(text.substr(dash + 1));
            // "12-12" gives one layout; "21-12" runs backwards and "-5" has an empty start, so
            // both throw.
            if (!from || !to || *to < *from) throw std::invalid_argument("'" + word + "' is not a range of layouts");
            for (int n = *from; n <= *to; ++n) numbers.push_back(n);
            continue;
        }
        auto number = Number(text);
        if (!number) throw std::invalid_argument("'" + word + "' names no layout");
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace cv

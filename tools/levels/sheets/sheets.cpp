/*
 * Turns the designers' text sheets into rows and JSON, and writes tables back to disk, for the
 * commands that import them. A command goes from ReadSheetArgs and ReadText to one of the sheet
 * readers, puts the result into the parsed table, and hands the new text to WriteChecked with its
 * own check. The readers do not stop at a bad line: they add a message to the caller's list of
 * faults and go on, and ReportSkipped prints the list. Wrong arguments and files that cannot be
 * read or written throw instead.
 */
#include "sheets.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "core/util/sheet_text.h"

namespace cv::levels {

namespace {

using sheet::Integer;
using sheet::Split;
using sheet::Trim;

using json = nlohmann::ordered_json;

// One value on one line, with a blank after each comma and colon.
std::string Inline(const json& value) {
    // Calls itself for the members, so nested values follow the same spacing: an object with a
    // list inside comes out as {"a": 1, "b": [2, 3]}. The library's own one-line dump puts no
    // blanks there.
    if (value.is_object()) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            // Dumping the key as a JSON string adds its quotes and escapes any character that
            // needs it.
            text += fmt::format("{}{}: {}", first ? "" : ", ", json(key).dump(), Inline(member));
            first = false;
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + Inline(value[i]);
        return text + "]";
    }
    return value.dump();
}

// Both parts are padded to two digits, so text order is date order: "02-03" sorts before "11-01".
// MergeDays relies on this for finding and for sorting.
std::string DateText(int month, int day) {
    return fmt::format("{:02}-{:02}", month, day);
}

}  // namespace

// The fallback is for an absent option only; one that is given but wrong throws. The whole word
// must be digits that fit: "12x" stops before its end, "-1" does not parse as unsigned, and a
// number too large reports an error.
size_t SheetArgs::Count(const std::string& option, size_t fallback) const {
    auto found = options.find(option);
    if (found == options.end()) return fallback;
    const std::string& word = found->second;
    size_t value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        throw std::runtime_error(fmt::format("{} \"{}\" is not a whole number", option, word));
    return value;
}

// Takes one bare word as the text file, and an option only together with the word after it. A
// second bare word, an unknown option or one at the very end is refused as not understood. When an
// option is repeated, the last value holds.
SheetArgs ReadSheetArgs(const std::vector<std::string>& args, std::filesystem::path table,
                        std::initializer_list<std::string_view> options) {
    SheetArgs read;
    read.table = std::move(table);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        bool more = i + 1 < args.size();
        bool known = std::find(options.begin(), options.end(), word) != options.end();
        if (word == "--table" && more) {
            read.table = args[++i];
        } else if (known && more) {
            read.options[word] = args[++i];
        } else if (read.text.empty() && !word.starts_with("--")) {
            read.text = word;
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is not understood", word));
        }
    }
    if (read.text.empty()) throw std::runtime_error("which text file?");
    return read;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ReportSkipped(std::string_view command, const std::vector<std::string>& faults) {
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    for (const std::string& fault : faults)
        std::fprintf(stderr, "%.*s: skipped %s\n", static_cast<int>(command.size()), command.data(), fault.c_str());
}

// The check must come before the file is opened, as opening it for writing empties it. A text the
// check refuses therefore leaves the old table as it was, and the check's message is passed on
// with the file's name.
void WriteChecked(const std::filesystem::path& file, const std::string& text,
                  const std::function<void(const std::string&)>& check) {
    try {
        check(text);
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("the game would not read the new {}: {}", file.string(), e.what()));
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
}

void SetVersion(json& document, size_t version, json written, const std::filesystem::path& table) {
    json& versions = document.at("versions");
    // With three versions in the table, 0 to 2 replace one, 3 adds one at the end, and 4 is
    // refused.
    if (version > versions.size())
        throw std::runtime_error(
            fmt::format("{} has {} versions: version {} would leave a gap", table.string(), versions.size(), version));
    if (version == versions.size())
        versions.push_back(std::move(written));
    else
        versions[version] = std::move(written);
}

// Lays a table out with one row to a line, so that a changed row shows as one changed line in a
// comparison. Other values, and lists that are empty or do not start with an object, go on the
// line of their key.
std::string RowsText(const json& document) {
    std::string text = "{\n";
    size_t index = 0;
    for (const auto& [key, value] : document.items()) {
        text += fmt::format("  {}: ", json(key).dump());
        if (value.is_array() && !value.empty() && value.front().is_object()) {
            text += "[\n";
            for (size_t i = 0; i < value.size(); ++i)
                text += "    " + Inline(value[i]) + (i + 1 < value.size() ? ",\n" : "\n");
            text += "  ]";
        } else {
            text += Inline(value);
        }
        // The index is raised before the comparison, so the last key gets no comma.
        text += ++index < document.size() ? ",\n" : "\n";
    }
    return text + "}\n";
}

MasterPassData ReadSeasonPassSheet(std::string_view text, std::vector<std::string>& faults) {
    // Line by line, so that the game's own reading of each tier names the line it came from.
    auto rest = [](const std::string& fault) {
        // Drops everything up to the first ": ". Each line is parsed alone, so a line number in
        // the message would be counted within that one line; the caller puts the number within the
        // sheet in front instead.
        size_t colon = fault.find(": ");
        return colon == std::string::npos ? fault : fault.substr(colon + 2);
    };
    MasterPassData tiers;
    std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> lineFaults;
        MasterPassData one = ParseMasterPassSheet(lines[i], lineFaults);
        for (const std::string& fault : lineFaults) faults.push_back(fmt::format("line {}: {}", i + 1, rest(fault)));
        // A line that gave no tier is done here; if it had faults, they are already in the list.
        if (one.Count() == 0) continue;
        try {
            // The tier is written as JSON and read back only to see whether that throws. One that
            // fails is left out with a fault, before it could spoil the whole version.
            ParseMasterPassData(MasterPassVersionJson(one));
            tiers.masterPassInforRewards.push_back(one.masterPassInforRewards.front());
        } catch (const std::exception& e) {
            faults.push_back(fmt::format("line {}: {}", i + 1, rest(e.what())));
        }
    }
    return tiers;
}

std::vector<DailyTaskInfo> ReadQuestSheet(std::string_view text, std::vector<std::string>& faults) {
    return CreatTasksFromData(text, faults);
}

// The ordered JSON type keeps the keys as they are inserted, so the order of these lines is the
// order in the file. A task name without a described enumerator is written as "None".
json QuestRowsJson(const std::vector<DailyTaskInfo>& rows) {
    json list = json::array();
    for (const DailyTaskInfo& row : rows) {
        json out;
        out["mainID"] = row.mainID;
        out["subID"] = row.subID;
        out["name"] = boost::describe::enum_to_string(row.task.name, "None");
        out["amount"] = row.task.amount;
        out["stars"] = row.Stars();
        out["description"] = row.description;
        out["piorityID"] = row.piorityID;
        list.push_back(std::move(out));
    }
    return list;
}

std::vector<DailyTable::Day> ReadDaySheet(std::string_view text, int year, std::vector<std::string>& faults) {
    std::vector<DailyTable::Day> days;
    std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        const int month = static_cast<int>(i) + 1;
        // A blank line leaves its month out but still counts, so the months after it keep their
        // numbers.
        if (Trim(lines[i]).empty()) continue;
        try {
            if (month > 12) throw std::invalid_argument("a year has twelve months, one a line");
            std::vector<std::string_view> cells = Split(lines[i], ',');
            while (!cells.empty() && Trim(cells.back()).empty()) cells.pop_back();
            // Two cells for each of 31 days make 62. Blank cells at the end were dropped just
            // before, so a padded line is not refused for its width.
            if (cells.size() > 62)
                throw std::invalid_argument(fmt::format("{} columns: a month has at most 31 pairs", cells.size()));
            // An odd count here means that the last filled cell is a level with no time after it:
            // "101,300,102," is cut to three cells.
            if (cells.size() % 2 != 0) throw std::invalid_argument("the last level has no time");
            // The month's days are gathered apart, because a bad cell throws out of the loop and
            // then none of that month is taken.
            std::vector<DailyTable::Day> monthDays;
            for (size_t j = 0; j * 2 < cells.size(); ++j) {
                const int day = static_cast<int>(j) + 1;
                std::string_view levelCell = cells[2 * j];
                std::string_view timeCell = cells[2 * j + 1];
                if (Trim(levelCell).empty() && Trim(timeCell).empty()) continue;
                const int level = Integer(levelCell, fmt::format("day {}: the level", day));
                // A level of 0 marks a day without one. This comes before the time is read, so
                // whatever stands in that day's time cell does not matter.
                if (level == 0) continue;
                const int seconds = Integer(timeCell, fmt::format("day {}: the time", day));
                if (level < 0) throw std::invalid_argument(fmt::format("day {}: level {} names no layout", day, level));
                if (seconds <= 1)
                    throw std::invalid_argument(fmt::format("day {}: {} s is no time to play", day, seconds));
                monthDays.push_back({month, day, {level, seconds}});
            }
            for (const DailyTable::Day& entry : monthDays) {
                date::year_month_day when{date::year{year}, date::month{static_cast<unsigned>(month)},
                                          date::day{static_cast<unsigned>(entry.day)}};
                // Each line may hold 31 pairs whatever the month, so the calendar decides here. A
                // date such as February 30 costs only that day, not the rest of its month.
                if (when.ok())
                    days.push_back(entry);
                else
                    faults.push_back(fmt::format("line {}: {:04}-{:02} has no day {}", month, year, month, entry.day));
            }
        } catch (const std::invalid_argument& e) {
            faults.push_back(fmt::format("line {}: {}", month, e.what()));
        }
    }
    return days;
}

// Works on a copy and returns it, leaving the table passed in unchanged. Keys other than "days"
// are carried over.
json MergeDays(const json& table, const std::vector<DailyTable::Day>& days) {
    json merged = table;
    json& list = merged["days"];
    // A table without "days" gets a null from the lookup above, and this turns it into an empty
    // list. Any other value that is no list is replaced too.
    if (!list.is_array()) list = json::array();
    for (const DailyTable::Day& day : days) {
        const std::string when = DateText(day.month, day.day);
        json entry;
        entry["date"] = when;
        entry["IdLevel"] = day.level.IdLevel;
        entry["timePlay"] = day.level.timePlay;
        // Rows that are no objects are passed over. A match is replaced as a whole, so further
        // fields of the old row are not kept; if a date stands twice, the first row is the one
        // replaced.
        auto same = std::find_if(list.begin(), list.end(),
                                 [&](const json& row) { return row.is_object() && row.value("date", "") == when; });
        if (same != list.end())
            *same = std::move(entry);
        else
            list.push_back(std::move(entry));
    }
    // By date; rows of one date (a table the game refuses anyway) keep their order.
    std::vector<std::pair<std::string, size_t>> order;
    order.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        order.emplace_back(list[i].is_object() ? list[i].value("date", "") : "", i);
    // The pairs compare by date and then by old position, which keeps equal dates in order
    // although std::sort alone does not promise it. Rows without a date carry an empty text and
    // come first.
    std::sort(order.begin(), order.end());
    json sorted = json::array();
    for (const auto& [when, i] : order) sorted.push_back(list[i]);
    list = std::move(sorted);
    return merged;
}

}  // namespace cv::levels

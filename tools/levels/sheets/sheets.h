#pragma once
// The designers' sheets: comma-separated text from a spreadsheet, read into the tables the game ships.
// Each reader takes the whole text, skips blank lines, and adds "line N: fault" to `faults` for a line
// it cannot read, which it leaves out; the rest still reads.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/flow/daily_level.h"
#include "quests/daily/daily_task.h"
#include "quests/master_pass/master_pass_data.h"

namespace cv::levels {

// The words of an import: the sheet's file, the table it goes into (`--table FILE`, else the shipped
// one) and the values of the command's own options ("--version" and the like, as given). Throws
// std::runtime_error naming a word that is not understood, or when no sheet is named.
struct SheetArgs {
    std::filesystem::path text;
    std::filesystem::path table;
    std::map<std::string, std::string> options;

    // An option's value as a whole number of 0 or more; `fallback` when it is not given.
    size_t Count(const std::string& option, size_t fallback) const;
};
SheetArgs ReadSheetArgs(const std::vector<std::string>& args, std::filesystem::path table,
                        std::initializer_list<std::string_view> options);

std::string ReadText(const std::filesystem::path& file);
// Each fault on the error stream as "COMMAND: skipped line N: ...".
void ReportSkipped(std::string_view command, const std::vector<std::string>& faults);

// Writes `text` to `file` only once `check` (the game's own reading of the written text) has passed:
// a table the game would refuse never replaces one it reads.
void WriteChecked(const std::filesystem::path& file, const std::string& text,
                  const std::function<void(const std::string&)>& check);
// `version` of the document's "versions" list set to `written` (one more at the end when it is the
// count). Throws when the version would leave a gap.
void SetVersion(nlohmann::ordered_json& document, size_t version, nlohmann::ordered_json written,
                const std::filesystem::path& table);

// A document in the form the shipped tables are edited in: each member on its own line, and a list of
// rows one row to a line.
std::string RowsText(const nlohmann::ordered_json& document);

// The season pass's sheet: "id,woods,free rewards,premium rewards", as ParseMasterPassSheet reads it; a
// tier that reads but that the game would refuse (a reward kind it does not know) is left out too.
MasterPassData ReadSeasonPassSheet(std::string_view text, std::vector<std::string>& faults);

// The quest sheet: "mainID,subID,kind number,(not read),target,type_icon_stars,text,piorityID".
std::vector<DailyTaskInfo> ReadQuestSheet(std::string_view text, std::vector<std::string>& faults);
// The rows as data/quests/daily_tasks.json holds them: {"mainID", "subID", "name", "amount", "stars",
// "description", "piorityID"}.
nlohmann::ordered_json QuestRowsJson(const std::vector<DailyTaskInfo>& rows);

// The day sheet of one year: line k is month k, 31 pairs "level,seconds" for days 1 to 31; a pair whose
// level is 0 (or empty) gives that day nothing. A day that the month does not have in that year (30
// February, 29 February of a common year) is reported and left out, and so is its pair alone.
std::vector<DailyTable::Day> ReadDaySheet(std::string_view text, int year, std::vector<std::string>& faults);
// The day table with these days put in (a day it already has takes the new level), sorted by date.
nlohmann::ordered_json MergeDays(const nlohmann::ordered_json& table, const std::vector<DailyTable::Day>& days);

}  // namespace cv::levels

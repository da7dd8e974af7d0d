// quests: the designers' sheet of daily quests, written into the quest table.
// daily-levels: the designers' sheet of one year's daily challenge levels, written into the day table.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "command.h"
#include "gameplay/flow/daily_level.h"
#include "quests/daily/daily_task.h"
#include "sheets.h"

#ifndef CV_SOURCE_DIR
#define CV_SOURCE_DIR "."
#endif

namespace cv::levels {
namespace {

using json = nlohmann::ordered_json;

// The sheet replaces the whole of one list in the table, and the document's other keys stay as
// they were read. Rows that do not read are reported and left out, while a sheet without one
// readable row throws before the table is opened. Every failure ends here as a message on stderr
// and exit code 1.
int Quests(const std::vector<std::string>& args) {
    try {
        SheetArgs sheet =
            ReadSheetArgs(args, std::filesystem::path(CV_SOURCE_DIR) / "data/quests/daily_tasks.json", {"--list"});
        const std::string list = sheet.options.contains("--list") ? sheet.options.at("--list") : "tasks";
        if (list != "tasks" && list != "bigTasks") throw std::runtime_error("--list is tasks or bigTasks");
        std::vector<std::string> faults;
        std::vector<DailyTaskInfo> rows = ReadQuestSheet(ReadText(sheet.text), faults);
        ReportSkipped("quests", faults);
        if (rows.empty()) throw std::runtime_error("no quest reads");

        json document = json::parse(ReadText(sheet.table));
        // Quests that stood in this list but are not in the sheet are gone after this, since
        // nothing is merged row by row.
        document[list] = QuestRowsJson(rows);
        // The game reads a table from its file: the new one is read there before it takes the old one's place.
        const std::filesystem::path trial = sheet.table.string() + ".new";
        WriteChecked(sheet.table, RowsText(document), [&trial](const std::string& text) {
            // The unnamed stream closes at the end of this statement, so the text is fully on disk
            // before the table is loaded from it.
            std::ofstream(trial, std::ios::binary) << text;
            // The destructor deletes the trial file on both ways out of the lambda, also when the
            // load throws and WriteChecked turns that into its own error.
            struct Remove {
                const std::filesystem::path& file;
                ~Remove() { std::filesystem::remove(file); }
            } remove{trial};
            DailyTaskTable::Load(trial.string());
        });
        std::printf("%zu quests into \"%s\" of %s\n", rows.size(), list.c_str(), sheet.table.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quests: %s\n", e.what());
        return 1;
    }
}

const Register quests{"quests", "TEXT [--list tasks|bigTasks] [--table FILE]",
                      "a sheet of daily quests into the quest table", &Quests};

// Unlike the quest list, the day table is merged: a date in the sheet replaces the row of that
// date, and dates the sheet does not mention keep theirs.
int DailyLevels(const std::vector<std::string>& args) {
    try {
        SheetArgs sheet =
            ReadSheetArgs(args, DailyTable::File(std::filesystem::path(CV_SOURCE_DIR) / "data/levels"), {"--year"});
        // The year has no default because the table's dates hold only month and day. It is needed
        // to tell whether a date exists, such as February 29.
        if (!sheet.options.contains("--year")) throw std::runtime_error("which year? (--year YYYY)");
        const size_t year = sheet.Count("--year", 0);
        if (year < 1 || year > 9999) throw std::runtime_error(fmt::format("{} is no year", year));
        if (!std::filesystem::exists(sheet.text))
            throw std::runtime_error("Không tìm thấy tệp CSV: " + sheet.text.string());
        std::vector<std::string> faults;
        std::vector<DailyTable::Day> days = ReadDaySheet(ReadText(sheet.text), static_cast<int>(year), faults);
        ReportSkipped("daily-levels", faults);
        if (days.empty()) throw std::runtime_error("no day reads");

        json merged = MergeDays(json::parse(ReadText(sheet.table)), days);
        // The check parses the text in memory, so no trial file is needed here.
        WriteChecked(sheet.table, RowsText(merged),
                     [&](const std::string& text) { DailyTable::Parse(text, sheet.table.string()); });
        std::printf("%zu days of %zu into %s\n", days.size(), year, sheet.table.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "daily-levels: %s\n", e.what());
        return 1;
    }
}

const Register dailyLevels{"daily-levels", "TEXT --year YYYY [--table FILE]",
                           "a year's sheet of daily challenge levels into the day table", &DailyLevels};

}  // namespace
}  // namespace cv::levels

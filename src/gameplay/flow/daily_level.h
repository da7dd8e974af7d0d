#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// The daily challenge's level of one day: which layout it plays and its time limit in seconds.
struct DataLevelDaiLyChallenge {
    int IdLevel = 0;
    int timePlay = 0;

    // The asset "Level DailyChallenge/Level_yyyy-MM-dd", served from the daily table of the levels
    // folder for a date of any year. Nothing when the table has no such day, when the text is not a
    // real "yyyy-MM-dd" date (so it can never reach a file), or when the table cannot be read (logged).
    static std::optional<DataLevelDaiLyChallenge> Load(const std::filesystem::path& levelsFolder,
                                                       std::string_view date);
};

// One table gives every calendar date its daily level: daily/days.json in the levels folder,
// {"days": [{"date": "MM-dd", "IdLevel": 301, "timePlay": 180}, ...]}, the same for every year (29
// February included). A date may be left out; it then plays the fallback layout.
struct DailyTable {
    struct Day {
        int month = 0;
        int day = 0;
        DataLevelDaiLyChallenge level;
    };
    std::vector<Day> days;

    static std::filesystem::path File(const std::filesystem::path& levelsFolder);
    // Nothing, with the fault in the log, when the file is absent or damaged: a wrong date, a date
    // twice, a layout id that names nothing or a time limit not above 1 s.
    static std::optional<DailyTable> Load(const std::filesystem::path& file);
    static DailyTable Parse(const std::string& text, const std::string& where);

    const DataLevelDaiLyChallenge* Find(int month, int day) const;
};

// The day of the month of a "yyyy-MM-dd" date as two digits ("07"); nothing for any other text.
std::optional<std::string> DayOfMonthText(std::string_view date);

}  // namespace cv

#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cv {

// The daily challenge's level of one day: which layout it plays and its time limit in seconds. One
// file a day, daily/Level_yyyy-MM-dd.json in the levels folder.
struct DataLevelDaiLyChallenge {
    int IdLevel = 0;
    int timePlay = 0;

    // The day's asset; nothing when there is none, when the date is not a plain "yyyy-MM-dd" (so the
    // text can never reach another file), or when the file does not hold a layout id and a time limit
    // above 1 s (logged).
    static std::optional<DataLevelDaiLyChallenge> Load(const std::filesystem::path& levelsFolder,
                                                       std::string_view date);
};

// The day of the month of a "yyyy-MM-dd" date as two digits ("07"); nothing for any other text.
std::optional<std::string> DayOfMonthText(std::string_view date);

}  // namespace cv

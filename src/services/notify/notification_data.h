#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace cv {

// One reminder of the list the game schedules when it goes to the background.
struct NotificationData {
    int Id = 0;
    int Type = 0;
    // -1: `Countdown` seconds from now; anything else: `Countdown` seconds from 07:00 today.
    int SpecificTime = -1;
    int Countdown = 0;
    // The title and the body, as shown.
    std::string TitleKey;
    std::string ContentKey;

    // The list in a data file: [{"Id": 1, "SpecificTime": -1, "Countdown": 14400, "TitleKey": ...}].
    // A file that is missing or damaged is logged and gives no reminders; a damaged entry is skipped.
    static std::vector<NotificationData> LoadList(const std::filesystem::path& file);
};

}  // namespace cv

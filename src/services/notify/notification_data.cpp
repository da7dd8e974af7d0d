/*
 * Reads the reminder list from a JSON file, entry by entry, so that one bad entry does not cost
 * the others.
 */
#include "services/notify/notification_data.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"notifications"};
}

std::vector<NotificationData> NotificationData::LoadList(const std::filesystem::path& file) {
    std::vector<NotificationData> list;
    std::ifstream in(file);
    if (!in) {
        kLog.Error("no reminder list at {}", file.string());
        return list;
    }
    // With exceptions turned off, text that is not JSON gives a discarded value. That is no array
    // either, so the check below covers both cases.
    nlohmann::json entries = nlohmann::json::parse(in, nullptr, false);
    if (!entries.is_array()) {
        kLog.Error("{} is not a list of reminders", file.string());
        return list;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& entry = entries[i];
        try {
            NotificationData data;
            // The first three keys may be absent and then take their defaults, but a value of the
            // wrong type throws. The other three are required: an entry without "Countdown" throws
            // at at() and is skipped.
            data.Id = entry.value("Id", 0);
            data.Type = entry.value("Type", 0);
            data.SpecificTime = entry.value("SpecificTime", -1);
            data.Countdown = entry.at("Countdown").get<int>();
            data.TitleKey = entry.at("TitleKey").get<std::string>();
            data.ContentKey = entry.at("ContentKey").get<std::string>();
            // Added only once every key has been read, so no half-filled reminder enters the list.
            list.push_back(std::move(data));
        } catch (const std::exception& e) {
            kLog.Error("{}: reminder {} is skipped: {}", file.string(), i, e.what());
        }
    }
    return list;
}

}  // namespace cv

/*
 * Reads and writes the day's online seconds as a small JSON text in the preferences. MyTimerT asks
 * for the record when it starts, when the date changes and when it saves, and that read is also
 * what notices a new day and clears the online gift claims.
 */
#include "home/gifts/time_online_in_day.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/prefs/device.h"
#include "home/gifts/gift_day.h"
#include "home/gifts/time_online_panel.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"online-gifts"};
}

int32_t TimeOnlineInDay::Today() {
    return static_cast<int32_t>(static_cast<unsigned>(date::year_month_day{GiftDay::Today()}.day()));
}

// Flushes at once, so the count survives a run that ends abruptly afterwards.
void TimeOnlineInDay::Save() const {
    nlohmann::ordered_json text{{"second", second}, {"date", date}};
    Preferences& prefs = Device::Prefs();
    prefs.SetString(key, text.dump());
    prefs.Save();
}

// With {"second":754,"date":20} stored, a call on the 20th returns 754 seconds; a call on the 21st
// stores and returns 0 seconds for day 21.
TimeOnlineInDay TimeOnlineInDay::GetTimeOnlineInDay() {
    TimeOnlineInDay record;
    record.date = Today();
    std::string stored = Device::Prefs().GetString(key, "");
    try {
        nlohmann::ordered_json text = nlohmann::ordered_json::parse(stored);
        const auto& second = text.at("second");
        const auto& day = text.at("date");
        // Checked as 64-bit numbers before narrowing, so a count such as 3000000000 is refused
        // rather than wrapped. A parse error and a missing field end in the same catch.
        if (!second.is_number_integer() || !day.is_number_integer() || second.get<int64_t>() < 0 ||
            second.get<int64_t>() > INT32_MAX || day.get<int64_t>() < 1 || day.get<int64_t>() > 31)
            throw std::out_of_range("the count is not a number of seconds or the day is no day of a month");
        TimeOnlineInDay read;
        read.second = second.get<int32_t>();
        read.date = day.get<int32_t>();
        if (read.date == record.date) return read;
        // Another day of the month: its seconds and claims are yesterday's.
        record.Save();
        // Claims are cleared just on this path: an unreadable record restarts the seconds but
        // leaves the claim flags as they stand.
        TimeOnlinePanel::Reset();
        return record;
    } catch (const std::exception& fault) {
        if (!stored.empty())
            kLog.Error("the stored online time \"{}\" is unreadable ({}): starting at 0", stored, fault.what());
    }
    // Saved at once, so that a run that never loses focus still leaves a record for the next day's check.
    record.Save();
    return record;
}

}  // namespace cv

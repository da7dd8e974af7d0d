/*
 * Turns small typed questions about the player into reads and writes of named entries in the
 * preference store. Counters go through Increase, which reads, adds with Plus and writes back,
 * while login dates are kept as text that FormatDate writes and ParseDate reads. Hints and skips
 * have plain setters that stay silent and Add methods that also raise a notice. Those notices live
 * in the current World's statics, so a listener must subscribe in the same World that raises them.
 */
#include "core/prefs/pref_info.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <limits>

#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"prefs"};

Preferences& Store() {
    return Device::Prefs();
}

// A stored count plus `by`, stopping at the 32-bit limits rather than overflowing.
int32_t Plus(int32_t value, int32_t by) {
    // The sum is made in 64 bits, where two 32-bit values cannot overflow, and then clamped:
    // 2147483647 plus 1 stays 2147483647.
    return int32_t(std::clamp<int64_t>(int64_t(value) + by, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// Adds one to an integer key and gives the new count.
int32_t Increase(std::string_view key, int32_t by = 1) {
    int32_t next = Plus(Store().GetInt(key, 0), by);
    Store().SetInt(key, next);
    return next;
}

std::string Joined(std::string_view a, int32_t b) {
    return fmt::format("{}{}", a, b);
}

}  // namespace

PrefInfo::Notices& PrefInfo::Notify() {
    return World::Current().Statics<Notices>();
}

void PrefInfo::OnStarted() {
    Notices& notices = Notify();
    notices.onHintChanged.Emit();
    notices.onUndoChanged.Emit();
    notices.onSkipChanged.Emit();
}

bool PrefInfo::IsUsingAd() {
    // A missing entry reads as 1, so ads count as on until SetAd(false) stores 0.
    return Store().GetInt("AdEnabled", 1) == 1;
}
void PrefInfo::SetAd(bool active) {
    Store().SetInt("AdEnabled", active ? 1 : 0);
}
int32_t PrefInfo::GetOpenCount() {
    return Store().GetInt("OPEN_COUNT", 0);
}
void PrefInfo::CountGameOpen() {
    Increase("OPEN_COUNT");
}

std::string PrefInfo::FormatDate(LocalTime moment) {
    // floor, unlike a truncating cast, also gives the right day before 1970, which keeps the time
    // of day from going negative.
    auto day = date::floor<date::days>(moment);
    date::year_month_day ymd{day};
    date::hh_mm_ss time{date::floor<std::chrono::seconds>(moment - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(ymd.month()), unsigned(ymd.day()),
                       int(ymd.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<LocalTime> PrefInfo::ParseDate(std::string_view text) {
    // "MM/dd/yyyy", optionally followed by " HH:mm:ss".
    auto number = [&](size_t at, size_t length, int& out) {
        if (at + length > text.size()) return false;
        auto [end, error] = std::from_chars(text.data() + at, text.data() + at + length, out);
        // Demanding that parsing ends exactly at the field's end rejects short fields: in
        // "3/15/2024" the month field is "3/", and parsing stops after the 3.
        return error == std::errc{} && end == text.data() + at + length;
    };
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // number checks its own bounds, and the length test comes before text[2] and text[5], so short
    // text is refused without reading past its end.
    if (!number(0, 2, month) || text.size() < 10 || text[2] != '/' || !number(3, 2, day) || text[5] != '/' ||
        !number(6, 4, year))
        return std::nullopt;
    if (text.size() > 10) {
        if (text.size() != 19 || text[10] != ' ' || !number(11, 2, hour) || text[13] != ':' || !number(14, 2, minute) ||
            text[16] != ':' || !number(17, 2, second))
            return std::nullopt;
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    date::year_month_day ymd{date::year{year}, date::month{unsigned(month)}, date::day{unsigned(day)}};
    if (!ymd.ok()) return std::nullopt;
    return LocalTime{date::local_days{ymd}} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{second};
}

bool PrefInfo::HasLastDayLogin() {
    return Store().HasKey(LastDayLoginStr);
}

LocalTime PrefInfo::GetLastDayLogin() {
    // The default parses, so the warning below appears only for stored text that ParseDate
    // refuses.
    std::string text = Store().GetString(LastDayLoginStr, "01/01/1990");
    if (auto parsed = ParseDate(text)) return *parsed;
    kLog.Warn("{} holds \"{}\", which is not a date; reading 01/01/1990", LastDayLoginStr, text);
    return LocalTime{date::local_days{date::year{1990} / 1 / 1}};
}

void PrefInfo::SetLastDayLogin(LocalTime moment) {
    // The floor sets the time to midnight, so 15 March 2024 at 18:30 is stored as "03/15/2024
    // 00:00:00", a form ParseDate accepts.
    Store().SetString(LastDayLoginStr, FormatDate(date::floor<date::days>(moment)));
}
void PrefInfo::SaveTimeLastLogin(std::string_view time) {
    Store().SetString(LastDayLoginStr, time);
}
std::string PrefInfo::TimeLastDayLogin() {
    return Store().GetString(LastDayLoginStr, "");
}
void PrefInfo::SetFirstDayLogin() {
    Store().SetString("FIRSTDAYJOINEDGAME", FormatDate(date::floor<date::days>(Device::Time().LocalNow())));
}

int32_t PrefInfo::GetStreakDailyGift() {
    return Store().GetInt("DailyGiftStreak", 1);
}
void PrefInfo::SetStreakDailyGift(int32_t streak) {
    Store().SetInt("DailyGiftStreak", streak);
}
bool PrefInfo::IsClaimedDailyGift(int32_t streak) {
    // Each streak number has its own entry, such as "DailyGiftClaimed3", so one claim leaves the
    // others alone.
    return Store().GetInt(Joined("DailyGiftClaimed", streak), 0) == 1;
}
void PrefInfo::SetIsClaimedDailyGift(int32_t streak, bool isClaimed) {
    Store().SetInt(Joined("DailyGiftClaimed", streak), isClaimed ? 1 : 0);
}

int32_t PrefInfo::CurrentDailyIndex() {
    return Store().GetInt(CurrentDailyIndexStr, 0);
}
void PrefInfo::SetCurrentDailyGiftIndex() {
    // The index runs from 0 to 6. At 6, Increase stores 7, which marks the seven days complete and
    // puts the index back to 0; at 2 it simply becomes 3.
    if (Increase(CurrentDailyIndexStr) > 6) {
        if (!Complete7Day()) SetComplete7Day();
        Store().SetInt(CurrentDailyIndexStr, 0);
    }
    // DayClaimed grows on every call and is not reset with the index, so it keeps counting across
    // rounds.
    SetDayClaimed();
}
int32_t PrefInfo::GetDayClaim() {
    return Store().GetInt(DayClaimed, 0);
}
void PrefInfo::SetDayClaimed() {
    Increase(DayClaimed);
}
bool PrefInfo::Complete7Day() {
    return Store().GetInt(Complete7DayStr, 0) != 0;
}
void PrefInfo::SetComplete7Day() {
    kLog.Info("Complete 7 day");
    Store().SetInt(Complete7DayStr, 1);
}

int32_t PrefInfo::ViewAdReward() {
    return Increase("REWARDAD_COUNT");
}
int32_t PrefInfo::ViewAdInter() {
    return Increase("INTERAD_COUNT");
}
int32_t PrefInfo::ViewAd(std::string_view name) {
    return Increase(fmt::format("{}AD", name));
}
int32_t PrefInfo::GetViewedAd(std::string_view name) {
    // Must build the same key as ViewAd, or the count reads as 0.
    return Store().GetInt(fmt::format("{}AD", name), 0);
}
void PrefInfo::IncreaseGameCount() {
    Increase("GAME_COUNT");
}

int32_t PrefInfo::GetPlayTime(int32_t id) {
    return Store().GetInt(Joined("PlayTime", id), 0);
}
void PrefInfo::SetPlayTime(int32_t c, int32_t id) {
    Store().SetInt(Joined("PlayTime", id), c);
}
void PrefInfo::IncreasePlayTime(int32_t am, int32_t id) {
    Increase(Joined("PlayTime", id), am);
}
float PrefInfo::GetIQ() {
    return Store().GetFloat("IQ", 85);
}
void PrefInfo::SetIQ(float c) {
    Store().SetFloat("IQ", c);
}

int32_t PrefInfo::GetHint() {
    return Store().GetInt("Hint", 5);
}
void PrefInfo::SetHint(int32_t c) {
    Store().SetInt("Hint", c);
}
void PrefInfo::AddHint(int32_t c) {
    int32_t next = Plus(GetHint(), c);
    // A result below zero is dropped whole: with 3 hints, AddHint(-4) writes nothing and raises no
    // notice, while AddHint(-3) stores 0.
    if (next < 0) return;
    SetHint(next);
    Notify().onHintChanged.Emit();
}
int32_t PrefInfo::GetSkip() {
    return Store().GetInt("Skip", 2);
}
void PrefInfo::SetSkip(int32_t c) {
    Store().SetInt("Skip", c);
}
void PrefInfo::AddSkip(int32_t c) {
    int32_t next = Plus(GetSkip(), c);
    if (next < 0) return;
    SetSkip(next);
    Notify().onSkipChanged.Emit();
}

bool PrefInfo::isDarkMode() {
    return Store().GetInt("DARK_MODE", 0) == 1;
}
void PrefInfo::SetDarkMode(bool dark) {
    Store().SetInt("DARK_MODE", dark ? 1 : 0);
}
bool PrefInfo::IsLevelHinted(int32_t level, int32_t mode) {
    return Store().GetInt(fmt::format("Hint_{}_{}", level, mode), 0) == 1;
}
void PrefInfo::SetLevelHinted(int32_t level, int32_t mode) {
    Store().SetInt(fmt::format("Hint_{}_{}", level, mode), 1);
}
bool PrefInfo::IsUnlocked(int32_t id, int32_t type) {
    // Item 0 of type 0 is unlocked whatever the store says, even after SetUnlocked(0, 0, 0).
    if (id == 0 && type == 0) return true;
    return Store().GetInt(fmt::format("Lock_{}_{}", type, id), 0) != 0;
}
void PrefInfo::SetUnlocked(int32_t id, int32_t active, int32_t type) {
    // The key puts type before id, the reverse of the parameters: SetUnlocked(7, 1, 2) writes
    // "Lock_2_7".
    Store().SetInt(fmt::format("Lock_{}_{}", type, id), active);
}
int32_t PrefInfo::GetPurchaseCount() {
    return Store().GetInt("PurchaseCount", 0);
}
void PrefInfo::Purchased() {
    Increase("PurchaseCount");
}

}  // namespace cv

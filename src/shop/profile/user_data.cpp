/*
 * Keeps the local player's record in one optional per world and stores it as text in the
 * preferences. Reads through Info and changes through UpdateUserInfo fill the optional on first
 * need, from the stored text or with a new record. UpdateUserInfo saves at once, while ClearScore
 * and writes through Info's reference stay in memory until the next save.
 */
#include "shop/profile/user_data.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>

#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "shop/profile/profile_manager.h"

namespace cv {

namespace {

constexpr LogTag kLog{"UserData"};

struct UserStatics {
    std::optional<LB_UserInfo> user;
};

std::optional<LB_UserInfo>& User() {
    return World::Current().Statics<UserStatics>().user;
}

std::string Replace(std::string text, char from, char to) {
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

// "update failed reason: " names the member and what was wrong with the value.
template <class T>
void Assign(T& member, const UserValue& value, std::string_view name) {
    // The variant must hold exactly T; nothing is converted, so a number given for the name leaves
    // the member as it was.
    if (const T* given = std::get_if<T>(&value)) {
        member = *given;
        return;
    }
    kLog.Warn("update failed reason: {} takes another kind of value", name);
}

}  // namespace

void UserData::Init() {
    if (HasData())
        GetInfo();
    else
        CreatNewUser();
}

bool UserData::HasData() {
    return Device::Prefs().HasKey(fileName);
}

void UserData::GetInfo() {
    User() = LoadDataFromFile(fileName);
}

void UserData::CreatNewUser() {
    User() = CreatNewUserData();
}

LB_UserInfo UserData::CreatNewUserData() {
    using namespace std::chrono;
    int32_t n = Device::Rand().Range(0, 9999);
    std::string head = fmt::format("USER_{:04}", n);
    auto now = floor<seconds>(Device::Time().LocalNow());
    auto day = floor<date::days>(now);
    date::year_month_day ymd{day};
    // Time since local midnight, in whole seconds because now was floored; the id's clock fields
    // come from it.
    date::hh_mm_ss<seconds> clock{now - day};
    // The hour is on the 12-hour clock with no AM or PM mark, as the ids have always been written.
    int hour12 = static_cast<int>(clock.hours().count()) % 12;
    // Both midnight and noon leave 0 here and are written as 12; 15:04:09 gives 03_04_09.
    if (hour12 == 0) hour12 = 12;
    LB_UserInfo info;
    info.id = fmt::format("{}_{:02}_{:02}_{:04}_{:02}_{:02}_{:02}", head, static_cast<unsigned>(ymd.day()),
                          static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()), hour12,
                          clock.minutes().count(), clock.seconds().count());
    // The number is padded to four digits, so 42 gives the id head "USER_0042" and the name "USER
    // 0042".
    info.name = Replace(head, '_', ' ');
    // Empty when no ProfileManager stands yet, and it stays so in this record until the country is
    // updated.
    info.country = GetCurrentRegion();
    return info;
}

LB_UserInfo UserData::LoadDataFromFile(std::string_view key) {
    Preferences& prefs = Device::Prefs();
    std::string text = prefs.GetString(key);
    try {
        return ReadUserInfo(text);
    } catch (const UserInfoFormatError& e) {
        kLog.Warn("{} cannot be read ({}); it is kept under {}.unreadable and a new player record starts", key,
                  e.what(), key);
        // The copy is written before the key is deleted, so the text is stored somewhere at each
        // step. A later unreadable record replaces an earlier copy.
        prefs.SetString(std::string(key) + ".unreadable", text);
        prefs.DeleteKey(key);
        return CreatNewUserData();
    }
}

void UserData::SaveUserInfo() {
    const std::optional<LB_UserInfo>& user = User();
    if (!user) return;
    try {
        Device::Prefs().SetString(fileName, WriteUserInfo(*user));
    } catch (const std::exception& e) {
        kLog.Warn("Save user: {}", e.what());
    }
}

void UserData::UpdateUserInfo(std::string_view member, const UserValue& value) {
    if (member == "id") return;
    if (!User()) Init();
    LB_UserInfo& info = *User();  // NOLINT(bugprone-unchecked-optional-access): Init always leaves a record
    if (member == "name")
        Assign(info.name, value, member);
    else if (member == "country")
        Assign(info.country, value, member);
    else if (member == "score")
        Assign(info.score, value, member);
    else if (member == "frame")
        Assign(info.frame, value, member);
    else if (member == "extra")
        Assign(info.extra, value, member);
    else
        kLog.Warn("update failed reason: the record has no member \"{}\"", member);
    SaveUserInfo();
}

std::string UserData::GetCurrentRegion() {
    ProfileManager* profile = ProfileManager::Instance();
    return profile ? profile->GetRegionHas() : std::string();
}

void UserData::ClearScore() {
    if (std::optional<LB_UserInfo>& user = User()) user->score = 0;
}

void UserData::ClearUser() {
    // Destroys the record, so references taken from Info, ID, NAME or COUNTRY must not be used
    // past this point. If the delete below throws, the stored text remains and the next read loads
    // it again.
    User().reset();
    try {
        Preferences& prefs = Device::Prefs();
        if (prefs.HasKey(fileName)) prefs.DeleteKey(fileName);
    } catch (const std::exception& e) {
        kLog.Warn("delete user failed reason: {}", e.what());
    }
}

LB_UserInfo& UserData::Info() {
    if (!User()) Init();
    return *User();  // NOLINT(bugprone-unchecked-optional-access): Init always leaves a record
}

bool UserData::LoadedData() {
    return User().has_value();
}

int32_t UserData::SCORE() {
    // A negative score reads as 0, but the record keeps its value: -5 stays -5 in info.score and
    // in what is saved.
    return Info().score < 0 ? 0 : Info().score;
}

std::string UserData::EXTRA() {
    return WriteExtra(Info().extra);
}

}  // namespace cv

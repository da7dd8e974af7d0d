#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "shop/profile/lb_user_info.h"

namespace cv {

// A value for one member of the player's record: a text (name, country), a number (score, frame) or the
// extra part.
using UserValue = std::variant<std::string, int32_t, EXTRA_INFO>;

// The local player's record for this run, kept under "UserInfoData". A fresh player's record stays in
// memory until its first change, so until then each start makes a new id. Everything is per run (the
// running world's), never a static.
class UserData {
public:
    static constexpr std::string_view fileName = "UserInfoData";

    // Loads the stored record, or makes a new one in memory.
    static void Init();
    static bool HasData();
    static void GetInfo();
    static void CreatNewUser();
    static LB_UserInfo CreatNewUserData();
    // The record stored under the key. A text that cannot be read is kept aside under the key plus
    // ".unreadable" and gives a new record, so the player plays on under a new id.
    static LB_UserInfo LoadDataFromFile(std::string_view key);
    static void SaveUserInfo();
    // Sets one member by name ("name", "country", "score", "frame" or "extra") and saves. "id" is
    // refused; an unknown member or a value of the wrong type changes nothing, is logged, and the
    // record is saved all the same.
    static void UpdateUserInfo(std::string_view member, const UserValue& value);
    static std::string GetCurrentRegion();
    static void ClearScore();
    static void ClearUser();

    // The record; read before anything loaded it, it loads (or makes) it first.
    static LB_UserInfo& Info();
    static bool LoadedData();
    static const std::string& ID() { return Info().id; }
    static const std::string& NAME() { return Info().name; }
    static const std::string& COUNTRY() { return Info().country; }
    static int32_t SCORE();
    static std::string EXTRA();
    static EXTRA_INFO& EXTRA_IN_INFO() { return Info().extra; }
};

}  // namespace cv

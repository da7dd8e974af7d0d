#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cv {

// The extra part of a player's record: the avatar in use.
struct EXTRA_INFO {
    int32_t ava = 0;
};

// The player's record, and a row of the online leaderboard. Its stored form is one compact JSON object
// of these members in this order, `extra` an object of its own.
struct LB_UserInfo {
    std::string id;       // made once, never changed
    std::string name;     // as typed, untrimmed
    std::string country;  // upper case, a catalogue country or the default one
    int32_t score = 0;    // the level last won
    int32_t frame = 0;
    EXTRA_INFO extra;

    LB_UserInfo() = default;
    // A leaderboard row: `extra` as its JSON text (an empty text is avatar 0); the frame is not carried.
    LB_UserInfo(std::string id, std::string name, std::string country, int32_t score, std::string_view extraJson);
};

// Thrown by the readers below for a text that is not the record's form.
struct UserInfoFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string WriteUserInfo(const LB_UserInfo& info);
std::string WriteExtra(const EXTRA_INFO& extra);
// A member missing from the text keeps its default; a member of the wrong type, or a text that is not
// a JSON object, throws UserInfoFormatError.
LB_UserInfo ReadUserInfo(std::string_view text);
EXTRA_INFO ReadExtra(std::string_view text);

}  // namespace cv

/*
 * Turns the text of a remote value into the type its key declares. The constructor tries the
 * received text, then the default, and absorbs the errors of both, while SetData and the static
 * getters let them out to the caller. Numbers, alone or as parts of a vector or list, go through
 * one strict parser, so they share the same rules on white space, sign and range.
 */
#include "services/remote/remote_config_value.h"

#include <fmt/format.h>
#include <charconv>

#include "platform/log.h"

namespace cv {
namespace {
constexpr LogTag kLog{"remote"};

// The result is a view into the caller's text, empty when there is nothing but white space. For "
// 12 " first is 1 and the last kept index is 2, so two characters remain.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Gives at least one part, and keeps empty ones: "" yields one empty part, and "15," yields "15"
// and "". A number list therefore refuses both texts instead of reading them as shorter lists.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

template <class T>
T ParseNumber(std::string_view data, std::string_view kind) {
    std::string_view text = Trim(data);
    // from_chars takes a minus but not a plus.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // has to be compared too: "12abc" stops after 12 and is refused. A number too large for T,
    // such as 3000000000 for int32_t, comes back as an error and not as a wrapped value.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw RemoteValueError(fmt::format("\"{}\" is not {}", data, kind));
    return value;
}

// All or nothing: the bad part in "1,x,3" throws, and the 1 already read is dropped with the list.
template <class T>
std::vector<T> ParseList(std::string_view data, std::string_view kind) {
    std::vector<T> values;
    for (std::string_view part : Split(data)) values.push_back(ParseNumber<T>(part, kind));
    return values;
}
}  // namespace

FirebaseRemoteConfigValue::FirebaseRemoteConfigValue(DataType dataType, std::string_view data,
                                                     std::string_view defaultData) {
    try {
        SetData(dataType, data);
    } catch (const std::exception& e) {
        kLog.Warn("{}", e.what());
        kLog.Warn("Data received having wrong format! Applying default setting...");
        try {
            // An Integer key that receives "abc" with the default "100" ends up as 100. The failed
            // first attempt left the field untouched, so if this one fails too the member's
            // initial value remains.
            SetData(dataType, defaultData);
        } catch (const std::exception&) {
            kLog.Warn("Default data having wrong format!!!");
        }
    }
}

// Fields of other types are not reset, so an object set twice with different types still holds the
// earlier value in its other field.
void FirebaseRemoteConfigValue::SetData(DataType dataType, std::string_view data) {
    switch (dataType) {
        case DataType::Boolean:
            BooleanValue = GetBooleanValue(data);
            break;
        case DataType::Integer:
            IntegerValue = GetIntegerValue(data);
            break;
        case DataType::Vector2Int:
            Vector2IntValue = GetVector2IntValue(data);
            break;
        case DataType::Vector3Int:
            Vector3IntValue = GetVector3IntValue(data);
            break;
        case DataType::ListInt:
            ListIntValue = GetListIntValue(data);
            break;
        case DataType::ListFloat:
            ListFloatValue = GetListFloatValue(data);
            break;
        case DataType::String:
            StringValue = GetStringValue(data);
            break;
    }
}

bool FirebaseRemoteConfigValue::GetBooleanValue(std::string_view data) {
    // Only 1 is true; 0, 2 and -1 are false, and a word such as "true" is no number and throws.
    return ParseNumber<int32_t>(data, "an integer flag") == 1;
}

int32_t FirebaseRemoteConfigValue::GetIntegerValue(std::string_view data) {
    return ParseNumber<int32_t>(data, "a 32-bit integer");
}

Vector2Int FirebaseRemoteConfigValue::GetVector2IntValue(std::string_view data) {
    auto parts = Split(data);
    // Parts beyond the second are never parsed: "3,4,9" and "3,4,x" both give x = 3 and y = 4.
    if (parts.size() < 2) throw RemoteValueError(fmt::format("\"{}\" has fewer than two parts", data));
    return {ParseNumber<int32_t>(parts[0], "a 32-bit integer"), ParseNumber<int32_t>(parts[1], "a 32-bit integer")};
}

Vector3Int FirebaseRemoteConfigValue::GetVector3IntValue(std::string_view data) {
    auto parts = Split(data);
    // As with two parts, what follows the third is ignored.
    if (parts.size() < 3) throw RemoteValueError(fmt::format("\"{}\" has fewer than three parts", data));
    return {ParseNumber<int32_t>(parts[0], "a 32-bit integer"), ParseNumber<int32_t>(parts[1], "a 32-bit integer"),
            ParseNumber<int32_t>(parts[2], "a 32-bit integer")};
}

std::vector<int32_t> FirebaseRemoteConfigValue::GetListIntValue(std::string_view data) {
    return ParseList<int32_t>(data, "a 32-bit integer");
}

std::vector<float> FirebaseRemoteConfigValue::GetListFloatValue(std::string_view data) {
    return ParseList<float>(data, "a decimal number");
}

}  // namespace cv

#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "services/remote/remote_config_info.h"

namespace cv {

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    bool operator==(const Vector3Int&) const = default;
};

// A remote text that does not read as its type.
struct RemoteValueError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// One remote value read as its key's type. Only the field of that type is set; a text that does not
// read falls back to the default, and a default that does not read either leaves the zero value.
class FirebaseRemoteConfigValue {
public:
    FirebaseRemoteConfigValue() = default;
    FirebaseRemoteConfigValue(DataType dataType, std::string_view data, std::string_view defaultData);

    // Parses first and sets the field only on success; throws RemoteValueError.
    void SetData(DataType dataType, std::string_view data);

    // Integers are decimal with optional white space around them and a sign; decimals use "." in every
    // locale. Each throws RemoteValueError for a text it cannot read.
    static bool GetBooleanValue(std::string_view data);
    static int32_t GetIntegerValue(std::string_view data);
    static Vector2Int GetVector2IntValue(std::string_view data);
    static Vector3Int GetVector3IntValue(std::string_view data);
    static std::vector<int32_t> GetListIntValue(std::string_view data);
    static std::vector<float> GetListFloatValue(std::string_view data);
    static std::string GetStringValue(std::string_view data) { return std::string(data); }

    bool BooleanValue = false;
    int32_t IntegerValue = 0;
    Vector2Int Vector2IntValue;
    Vector3Int Vector3IntValue;
    std::vector<int32_t> ListIntValue;
    std::vector<float> ListFloatValue;
    std::string StringValue;
};

}  // namespace cv

#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// How a remote key's text is read.
enum class DataType { Boolean, Integer, Vector2Int, Vector3Int, ListInt, ListFloat, String };

// One remote key: its name (also the preference key of its raw copy), its type and its default, in
// the same text form as the remote value.
struct FirebaseRemoteConfigInfo {
    std::string name;
    DataType dataType = DataType::String;
    std::string defaultValue;
    // Kept for the editor; nothing reads them while the game runs.
    bool isOverride = false;
    std::string overrideValue;

    bool IsMatch(std::string_view searchString) const { return name.find(searchString) != std::string::npos; }
};

// The key list, in ConfigName order.
struct FirebaseRemoteConfigData {
    std::vector<FirebaseRemoteConfigInfo> infos;
    std::string constructFolder;

    // The game's list: the keys the features read, each with the default they expect.
    static const FirebaseRemoteConfigData& Shipped();
};

}  // namespace cv

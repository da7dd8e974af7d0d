#pragma once
#include <cstdint>
#include <string_view>

#include "core/save/save_module.h"

namespace cv {

struct StarterData {
    SaveTime timeCount = kLongAgo;  // end of the starter pack's window
};
BOOST_DESCRIBE_STRUCT(StarterData, (), (timeCount))

// The starter pack's window. Its setting, copied from the remote values, is "level,hours": the level
// from which the pack is offered and the length of its window.
class PlayerStarterData : public SaveModule<StarterData> {
public:
    static constexpr std::string_view kKey = "PlayerStarterData";
    static constexpr std::string_view kSettingKey = "IAP_StarterBundle";
    static constexpr std::string_view kSettingDefault = "18,48";

    PlayerStarterData();

    // The window's hours; 48 when the setting cannot be read.
    static int32_t GetTimeHr();
    void SetTimeCountDownPack() { ReNewTime(); }
    void ReNewTime();
    SaveTime GetTimeCount() const { return data.timeCount; }
    // Open while now is before the window's end, unless the pack has been bought.
    bool IsHaveCountDownPack() const;
    // The player has reached the pack's level.
    static bool IsAvailable();
};

}  // namespace cv

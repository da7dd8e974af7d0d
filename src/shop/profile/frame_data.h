#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace cv {

// The frames the player has unlocked, in the order they came, stored under "FrameData". Frame 0 is
// everyone's without being listed. The record is read once a run and kept.
struct FrameData {
    static constexpr std::string_view kKey = "FrameData";

    std::vector<int32_t> idFrames;

    static FrameData& getData();
    static void addFrame(int32_t id);
    static void save();
    static bool IsUnlock(int32_t id);
};

// The avatars the player has unlocked: "UserAva" + id holds 1 for each. Never cached.
struct AvataData {
    static constexpr std::string_view key = "UserAva";

    static void SetUnlock(int32_t id);
    static bool IsUnLock(int32_t id);
};

}  // namespace cv

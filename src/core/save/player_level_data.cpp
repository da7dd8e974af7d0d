#include "core/save/player_level_data.h"

#include <algorithm>

#include "core/prefs/key_utils.h"
#include "core/save/save_math.h"

namespace cv {

namespace {
// Far past any catalogue, with room below the 32-bit limit for the numbers shown around it.
constexpr int32_t kLastLevelCurrent = 1'000'000;
}  // namespace

PlayerLevelData::PlayerLevelData() : SaveModule(KeyUtils::PlayerLevelData, false) {
    Load([] { return LevelDataSave{.levelCurrent = 1, .levelPassProgress = 0}; });
    // A stored level below the first, or so far past the catalogue that the home path's numbers around it
    // would overflow, reads as the nearest level a player can hold.
    int32_t level = std::clamp(data.levelCurrent, 1, kLastLevelCurrent);
    if (level != data.levelCurrent) {
        data.levelCurrent = level;
        Save();
    }
}

void PlayerLevelData::AddLevelCompleted() {
    data.levelCurrent = SaturatingAdd(data.levelCurrent, 1);
    Save();
}

void PlayerLevelData::SetLevelCurrent(int32_t levelID) {
    data.levelCurrent = levelID;
    Save();
}

void PlayerLevelData::AddLevelPassProgress(int32_t value) {
    data.levelPassProgress = SaturatingAdd(data.levelPassProgress, value);
    Save();
}

bool PlayerLevelData::IsFullLevelPassProgress() {
    if (data.levelPassProgress < 100) return false;
    data.levelPassProgress = 0;
    Save();
    return true;
}

}  // namespace cv

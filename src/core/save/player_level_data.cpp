#include "core/save/player_level_data.h"

#include "core/prefs/key_utils.h"
#include "core/save/save_math.h"

namespace cv {

PlayerLevelData::PlayerLevelData() : SaveModule(KeyUtils::PlayerLevelData, false) {
    Load([] { return LevelDataSave{.levelCurrent = 1, .levelPassProgress = 0}; });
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

#pragma once
#include <cstdint>

#include "core/save/save_module.h"

namespace cv {

struct LevelDataSave {
    int32_t levelCurrent = 0;  // the number of the next level to play
    int32_t levelPassProgress = 0;
};
BOOST_DESCRIBE_STRUCT(LevelDataSave, (), (levelCurrent, levelPassProgress))

// The level road: the next level to play and the progress towards the level pass.
class PlayerLevelData : public SaveModule<LevelDataSave> {
public:
    PlayerLevelData();

    int32_t GetLevelCurrent() const { return data.levelCurrent; }
    void AddLevelCompleted();
    void SetLevelCurrent(int32_t levelID);
    void AddLevelPassProgress(int32_t value);
    int32_t GetLevelPassProgress() const { return data.levelPassProgress; }
    // True at 100 or more, which starts the progress again from 0.
    bool IsFullLevelPassProgress();
};

}  // namespace cv

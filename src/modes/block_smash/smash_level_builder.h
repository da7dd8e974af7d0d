#pragma once
#include "engine/scene/component.h"

namespace cv {

class SmashObjectController;

// The board maker's operations on the block-smash board: load a stored board, start an empty one, add an
// object to place by hand. The launch option `--mode block-smash` loads its board through it.
class SmashLevelBuilder : public Component {
public:
    static SmashLevelBuilder* Instance();

    int levelId = 1;
    int blocksPerColumn = 5;
    // Loads `levelId` as the scene starts (the launch option's board).
    bool loadOnStart = false;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    bool LoadLevel();
    // An empty board of blocksPerColumn x blocksPerColumn, with an empty level of that size to test.
    void NewLevel();
    SmashObjectController* CreateObject();
};

}  // namespace cv

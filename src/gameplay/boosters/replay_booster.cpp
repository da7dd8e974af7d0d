#include "gameplay/boosters/replay_booster.h"

#include "engine/scene/node.h"
#include "gameplay/flow/level_manager.h"

namespace cv {

void ReplayBooster::OnStarted() {
    Booster::OnStarted();
    // The HUD shows it again on the stage that offers it.
    GetNode().SetActive(false);
}

void ReplayBooster::DoBooster() {
    Booster::DoBooster();
    SelectBooster(BoosterType::Replay);
    Spend();
    if (LevelManager* levels = LevelManager::Instance()) levels->ReplayStage();
    CloseBooster();
}

}  // namespace cv

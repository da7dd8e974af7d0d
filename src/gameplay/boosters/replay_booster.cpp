#include "gameplay/boosters/replay_booster.h"

#include "engine/scene/node.h"
#include "gameplay/flow/level_manager.h"

namespace cv {

void ReplayBooster::OnCreated() {
    Booster::OnCreated();
    // Hidden as soon as it exists; the HUD shows it again on the stage that offers it. Hiding at the
    // start hook instead would hide it again on that very stage, since a button first shown there only
    // starts then.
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

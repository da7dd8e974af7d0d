/*
 * Marks Skip as selected and spends one before the level manager is told of the completion.
 */
#include "gameplay/boosters/skip_booster.h"

#include "gameplay/flow/level_manager.h"

namespace cv {

void SkipBooster::DoBooster() {
    Booster::DoBooster();
    SelectBooster(BoosterType::Skip);
    Spend();
    if (LevelManager* levels = LevelManager::Instance()) levels->LevelCompleted();
    CloseBooster();
}

}  // namespace cv

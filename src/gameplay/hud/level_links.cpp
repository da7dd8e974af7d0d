/*
 * Finds the stage controller, level manager, board links or flow links afresh on each call and
 * keeps no pointer to them, so an answer follows whatever is alive at that moment. Steps are
 * forwarded and do nothing when their target is missing, while questions fall back to a fixed
 * value. The daily title is the one answer built here, from the play date and the month names.
 */
#include "gameplay/hud/level_links.h"

#include "core/util/utility_manager.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/level.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/flow/level_manager.h"

namespace cv {

LevelLinks& LevelLinks::Of(World& world) {
    return world.Statics<LevelLinks>();
}

LevelLinks& LevelLinks::Current() {
    return Of(World::Current());
}

void LevelLinks::GameLose() const {
    if (GameplayController* controller = GameplayController::instance()) controller->GameLose();
}

void LevelLinks::GameWin() const {
    if (GameplayController* controller = GameplayController::instance()) controller->GameWin();
}

void LevelLinks::GameWinDailyChallenge() const {
    if (GameplayController* controller = GameplayController::instance()) controller->GameWinDailyChallenge();
}

// The completion check belongs to the board of the current world, so it is reached through that
// world's BoardLinks and not through the controller.
void LevelLinks::CheckLevelCompleted() const {
    if (StageCompletion* completion = BoardLinks::Of(World::Current()).completion) completion->CheckLevelCompleted();
}

void LevelLinks::LoadLevel(int level) const {
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel(level, false);
}

int LevelLinks::LevelID() const {
    GameplayController* controller = GameplayController::instance();
    return controller ? controller->levelID : 1;
}

int LevelLinks::LevelIndex() const {
    LevelManager* levels = LevelManager::Instance();
    return levels ? levels->levelIndex : 1;
}

bool LevelLinks::IsSubLevel() const {
    LevelManager* levels = LevelManager::Instance();
    return levels && levels->isSubLevel;
}

bool LevelLinks::IsTutBooster() const {
    GameplayController* controller = GameplayController::instance();
    return controller && controller->IsTutBooster;
}

bool LevelLinks::IsTestScene() const {
    LevelManager* levels = LevelManager::Instance();
    return levels && levels->isTestScene;
}

bool LevelLinks::IsSuperHardStage() const {
    LevelManager* levels = LevelManager::Instance();
    return levels && levels->levelType == LevelType::SuperHard;
}

int LevelLinks::SumShapeInLevel() const {
    LevelManager* levels = LevelManager::Instance();
    return levels ? levels->GetSumShapeInLevel() : 0;
}

// Zero means either that no board is loaded or that the loaded board's list is empty; callers
// cannot tell the two apart.
int LevelLinks::BoardScrews() const {
    LevelManager* levels = LevelManager::Instance();
    Level* board = levels ? levels->GetLeveDataCur() : nullptr;
    return board ? static_cast<int>(board->screws.size()) : 0;
}

float LevelLinks::DurationLevel(bool warning) const {
    if (LevelManager* levels = LevelManager::Instance()) return levels->GetDurationLevel(warning);
    // A second stage has 180 s, a level of one stage 120 s.
    return warning ? 180.f : 120.f;
}

std::string LevelLinks::DailyTitle() const {
    const auto& datePlay = FlowLinks::Current().dailyDatePlay;
    std::string date = datePlay ? datePlay() : std::string();
    // "yyyy-MM-dd" as "dd-MMMM".
    if (date.size() < 10) return "Daily Challenge";
    // Two digits become a number: '0' and '3' give 0 * 10 + 3 = 3. The length test above makes
    // these reads and the substr below stay inside the string.
    int month = (date[5] - '0') * 10 + (date[6] - '0');
    UtilityManager* utility = UtilityManager::Instance();
    // The range test protects the array read below: months 1 to 12 become indexes 0 to 11, so
    // month 3 reads monthText[2].
    if (month < 1 || month > 12 || !utility) return "Daily Challenge";
    return date.substr(8, 2) + "-" + utility->monthText[month - 1];
}

}  // namespace cv

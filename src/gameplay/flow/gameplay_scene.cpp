#include "gameplay/flow/gameplay_scene.h"

#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/raycaster.h"
#include "gameplay/board/board_stage.h"
#include "gameplay/board/level.h"
#include "gameplay/flow/camera_controller.h"
#include "gameplay/flow/dev_settings.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_progress.h"

namespace cv {

namespace {
LevelProgress* Clock() {
    GameplayUI* hud = GameplayUI::Instance();
    return hud ? hud->levelProgress : nullptr;
}

// The flow drives the HUD's set-up and its clock. Each call finds the HUD of the moment, so nothing
// here outlives the scene that made it.
void ConnectHud(FlowLinks& links) {
    links.setUpLevelStart = [](int level, LevelType lastStageType, bool isLastStage) {
        if (GameplayUI* hud = GameplayUI::Instance())
            hud->SetUpLevelStart(level, static_cast<int>(lastStageType), isLastStage);
    };
    links.setUpLevelStartText = [](const std::string& text, bool hasSeveralStages, bool isLastStage) {
        if (GameplayUI* hud = GameplayUI::Instance()) hud->SetUpLevelStart(text, hasSeveralStages, isLastStage);
    };
    links.clearCountdown = [] {
        if (LevelProgress* clock = Clock()) clock->StageLoaded();
    };
    links.stopClock = [] {
        if (LevelProgress* clock = Clock()) clock->StageCleared();
    };
}

// What the HUD, the banners and the result windows ask of the flow.
void ConnectLevel(LevelLinks& links) {
    links.gameLose = [] {
        if (GameplayController* c = GameplayController::instance()) c->GameLose();
    };
    links.gameWin = [] {
        if (GameplayController* c = GameplayController::instance()) c->GameWin();
    };
    links.gameWinDailyChallenge = [] {
        if (GameplayController* c = GameplayController::instance()) c->GameWinDailyChallenge();
    };
    links.isTutBooster = [] {
        GameplayController* c = GameplayController::instance();
        return c && c->IsTutBooster;
    };
    links.levelID = [] {
        GameplayController* c = GameplayController::instance();
        return c ? c->levelID : 1;
    };
    links.isTestScene = [] {
        LevelManager* m = LevelManager::Instance();
        return m && m->isTestScene;
    };
    links.levelIndex = [] {
        LevelManager* m = LevelManager::Instance();
        return m ? m->levelIndex : 1;
    };
    links.isSubLevel = [] {
        LevelManager* m = LevelManager::Instance();
        return m && m->isSubLevel;
    };
    links.sumShapeInLevel = [] {
        LevelManager* m = LevelManager::Instance();
        return m ? m->GetSumShapeInLevel() : 0;
    };
    links.boardScrews = [] {
        LevelManager* m = LevelManager::Instance();
        Level* board = m ? m->GetLeveDataCur() : nullptr;
        return board ? static_cast<int>(board->screws.size()) : 0;
    };
    links.durationLevel = [](bool warning) {
        LevelManager* m = LevelManager::Instance();
        return m ? m->GetDurationLevel(warning) : (warning ? 180.f : 120.f);
    };
    links.loadLevel = [](int level) {
        if (LevelManager* m = LevelManager::Instance()) m->LoadLevel(level, false);
    };
    links.isSuperHardStage = [] {
        LevelManager* m = LevelManager::Instance();
        return m && m->levelType == LevelType::SuperHard;
    };
}
}  // namespace

Node& BuildGameplayScene(Node& canvas) {
    Node& screen = Layouts::Instantiate("scenes/gameplay", canvas);

    BoardStage board = BoardStage::Create(screen.Require("board-view"));
    // The frame the camera must show: the board at the origin in its centre.
    Node& rink = board.node->AddChild("Rink");
    rink.size = {BoardStage::kFrameWidth, BoardStage::kFrameHeight};

    // The developer panel shows in the test build only; it goes before the HUD is made, and draws over it.
    screen.Require("dev-settings").Add<DevSettings>();

    Node& hud = Layouts::Instantiate("hud/hud", screen);
    GameplayUI::Attach(hud);
    ConnectHud(FlowLinks::Of(canvas.GetWorld()));
    ConnectLevel(LevelLinks::Of(canvas.GetWorld()));

    // In this order: the camera is fitted before anything reads its height, and the stage starts only
    // when every piece of the scene exists.
    auto& fit = screen.Add<CameraController>();
    fit.rink = Ref<Node>(&rink);
    fit.mainCamera = Ref<Camera>(board.camera);
    if (Raycaster* touches = canvas.Get<Raycaster>()) fit.eventSystem = Ref<Raycaster>(touches);
    screen.Add<GameplayController>();
    auto& levels = screen.Add<LevelManager>();
    levels.levelHolder = Ref<Level>(board.level);
    return screen;
}

}  // namespace cv

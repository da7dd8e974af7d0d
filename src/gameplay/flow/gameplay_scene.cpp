#include "gameplay/flow/gameplay_scene.h"

#include "core/prefs/pref_info.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/raycaster.h"
#include "gameplay/board/board_input.h"
#include "gameplay/board/board_stage.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_holder.h"
#include "gameplay/board/undo_manager.h"
#include "gameplay/boosters/booster_manager.h"
#include "gameplay/flow/camera_controller.h"
#include "gameplay/flow/dev_settings.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/hud/gameplay_ui.h"

namespace cv {

namespace {

// What the flow drives in the board's holder and undo history.
void ConnectBoard(FlowLinks& links, const BoardStage& board) {
    Ref<LevelHolder> holder(board.holder);
    Ref<UndoManager> undo(board.undo);
    Ref<Level> level(board.level);
    links.initializeHolder = [holder] {
        if (LevelHolder* h = holder.TryGet()) h->Initialize();
    };
    links.cancelScrewTravel = [holder] {
        if (LevelHolder* h = holder.TryGet()) h->CancelTravels();
    };
    links.cheatPassLevel = [holder] {
        if (LevelHolder* h = holder.TryGet()) h->CheatPassLevel();
    };
    links.stopBoardRoutines = [level] {
        if (Level* l = level.TryGet()) l->StopAllRoutines();
    };
    links.clearUndo = [undo] {
        if (UndoManager* u = undo.TryGet()) u->ClearStates();
    };
}

}  // namespace

void FitPlayArea(Node& playArea, bool adsOn) {
    playArea.size.y = adsOn ? -kBannerStrip : 0;
    playArea.position.y = playArea.size.y / 2;
}

Node& BuildGameplayScene(Node& canvas) {
    Node& screen = Layouts::Instantiate("scenes/gameplay", canvas);
    Node& playArea = screen.Require("play-area");
    FitPlayArea(playArea, PrefInfo::IsUsingAd());

    BoardStage board = BoardStage::Create(screen.Require("board-view"));
    // The board's press catcher draws in a band of its own, and a band takes presses only through a
    // receiver of its own.
    board.input->GetNode().Add<Raycaster>();
    // The frame the camera must show: the board at the origin in its centre.
    Node& rink = board.node->AddChild("Rink");
    rink.size = {BoardStage::kFrameWidth, BoardStage::kFrameHeight};

    // The developer panel shows in the test build only; it goes before the HUD is made, and draws over it.
    screen.Require("dev-settings").Add<DevSettings>();

    Node& hud = Layouts::Instantiate("hud/hud", playArea);
    // The HUD connects itself to what the flow drives in it (its set-up and its clock).
    GameplayUI::Attach(hud);
    BoosterManager::Attach(hud, screen);
    ConnectBoard(FlowLinks::Of(canvas.GetWorld()), board);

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

#include "gameplay/board/board_stage.h"

#include "engine/physics/polygon_collider.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/board_sprite.h"

namespace cv {

BoardStage BoardStage::Create(Node& parent) {
    SetUpBoardLayers(parent.GetWorld());
    BoardStage stage;
    stage.node = &parent.AddChild("BoardCamera");
    // The board's world draws under every canvas: the level's own screen and every window over it.
    stage.node->sortingLayer = -1;
    stage.camera = &stage.node->Add<Camera>();
    stage.camera->fitFrame = {kFrameWidth, kFrameHeight};
    stage.physics = &stage.node->Add<PhysicsWorld>();

    // Under everything on the board, so that any UI above takes its presses first.
    Node& catcher = stage.node->AddChild("Input");
    catcher.overrideSorting = true;
    catcher.sortingOrder = -1;
    stage.input = &catcher.Add<BoardInput>();

    Node& board = stage.node->AddChild("Level");
    Node& panel = board.AddChild("Panel");
    panel.overrideSorting = true;
    panel.sortingOrder = 0;
    panel.Add<BoardSprite>().SetSprite("board/board");
    // The board makes its own background for the holes drilled into it.
    stage.level = &board.Add<Level>();

    stage.checkPoint = &stage.node->AddChild("CheckPoint");
    float w = kFallOutWidth / 2, d = kFallOutDepth / 2;
    auto& line = stage.checkPoint->Add<PolygonCollider>(std::vector<Path>{{{-w, -d}, {w, -d}, {w, d}, {-w, d}}});
    line.SetTrigger(true);
    line.SetTag("Finish");
    line.SetLayer(kFinishLayer);
    stage.PlaceFallOutLine();

    stage.holder = &stage.node->Add<LevelHolder>();
    stage.holder->level = stage.level;
    stage.holder->checkPoint = stage.checkPoint;
    stage.undo = &stage.node->Add<UndoManager>();
    stage.undo->level = stage.level;
    Node& pool = stage.node->AddChild("Effects");
    stage.effects = &pool.Add<PoolEffectManager>();
    stage.tutorial = &TutorialManager::Create(*stage.node);
    stage.input->camera = stage.camera;
    stage.input->level = stage.level;
    return stage;
}

void BoardStage::PlaceFallOutLine() {
    camera->Apply();
    checkPoint->position.y = -camera->CameraHeight() / 2 - kFallOutBelow - kFallOutDepth / 2;
}

}  // namespace cv

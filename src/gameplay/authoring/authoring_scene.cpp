#include "gameplay/authoring/authoring_scene.h"

#include "gameplay/authoring/level_builder.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/board_sprite.h"
#include "gameplay/board/board_stage.h"
#include "gameplay/board/pool_effect_manager.h"

namespace cv {

AuthoringScene AuthoringScene::Create(Node& parent, const BoardCatalogues& catalogues,
                                      const std::filesystem::path& levelFolder) {
    SetUpBoardLayers(parent.GetWorld());
    AuthoringScene scene;
    scene.node = &parent.AddChild("BoardCamera");
    scene.node->sortingLayer = -1;
    scene.camera = &scene.node->Add<Camera>();
    scene.camera->fitFrame = {BoardStage::kFrameWidth, BoardStage::kFrameHeight};
    scene.physics = &scene.node->Add<PhysicsWorld>();

    // The panel is the camera's child, not the board's: the board's own first child is the background of
    // its holes, and the layer containers follow it.
    Node& panel = scene.node->AddChild("Panel");
    panel.overrideSorting = true;
    panel.sortingOrder = 0;
    panel.Add<BoardSprite>().SetSprite("board/board");

    Node& board = scene.node->AddChild("Level");
    scene.level = &board.Add<Level>();
    scene.level->catalogues = &catalogues;

    // The pool the board's effects come from: a drawn layout shows the ad badge of an ad-locked hole.
    scene.node->AddChild("Effects").Add<PoolEffectManager>();

    scene.builder = &scene.node->AddChild("LevelBuilder").Add<LevelBuilder>();
    scene.builder->level = scene.level;
    scene.builder->catalogues = &catalogues;
    scene.builder->resourceSaveFolderName = levelFolder;
    scene.builder->NewLevel();
    return scene;
}

}  // namespace cv

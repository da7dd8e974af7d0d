#pragma once
#include "engine/physics/physics_world.h"
#include "engine/scene/camera.h"
#include "gameplay/board/board_input.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_holder.h"
#include "gameplay/board/pool_effect_manager.h"
#include "gameplay/board/tutorial_manager.h"
#include "gameplay/board/undo_manager.h"

namespace cv {

// The board's corner of the scene: a camera that turns board units into the canvas, fitting the
// 10.125 x 18 board frame; the physics world in the camera's space; the board (Level) at its origin on
// its wooden panel; the fall-out line six units below the bottom of the view; the holder of the play on it,
// the catcher of the presses that reach the board, the undo history and the effect pool.
struct BoardStage {
    static constexpr float kFrameWidth = 10.125f;
    static constexpr float kFrameHeight = 18;
    // How far below the view the fall-out line waits, and how wide and deep it is: wide and deep enough
    // that no falling plate can miss it.
    static constexpr float kFallOutBelow = 6;
    static constexpr float kFallOutWidth = 80;
    static constexpr float kFallOutDepth = 12;

    Node* node = nullptr;  // the camera's node, the physics space
    Camera* camera = nullptr;
    PhysicsWorld* physics = nullptr;
    Level* level = nullptr;
    Node* checkPoint = nullptr;
    LevelHolder* holder = nullptr;
    BoardInput* input = nullptr;
    UndoManager* undo = nullptr;
    PoolEffectManager* effects = nullptr;
    TutorialManager* tutorial = nullptr;

    // Builds it under a node of the canvas (its rectangle is the view).
    static BoardStage Create(Node& parent);
    // Moves the fall-out line under the view as it is now.
    void PlaceFallOutLine();
};

}  // namespace cv

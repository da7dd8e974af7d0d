#pragma once
#include <filesystem>

#include "engine/physics/physics_world.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/level.h"

namespace cv {

class LevelBuilder;

// The level maker's scene with no window: a camera fitting the 10.125 x 18 board frame, a physics world
// in its space, the wooden panel, and the board being edited with the tool on it. The board sits at the
// origin, unrotated and unscaled, so the world positions plates and holes export and the local positions
// screws export agree. Nothing steps it while a layout is being edited: pieces stay as authored.
struct AuthoringScene {
    Node* node = nullptr;  // the camera's node, the board's space
    Camera* camera = nullptr;
    PhysicsWorld* physics = nullptr;
    Level* level = nullptr;
    LevelBuilder* builder = nullptr;

    // Builds it under `parent` (a canvas-sized node when the scene is to be drawn), with the catalogues
    // the pieces read and the folder the tool loads from and saves to.
    static AuthoringScene Create(Node& parent, const BoardCatalogues& catalogues,
                                 const std::filesystem::path& levelFolder);
};

}  // namespace cv

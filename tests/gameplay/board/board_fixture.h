/*
 * Puts a playable board together without a window and gives tests short makers for its plates,
 * screws and holes. Constructing a BoardFixture wires the stage to its catalogues, Build then lays
 * out a level on it, and Run steps the world at a fixed 60 frames a second.
 */
#pragma once
#include <cmath>
#include <string>

#include "engine/anim/rig_library.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/board_stage.h"
#include "gameplay/board/level.h"

namespace cv::test {

inline constexpr float kStep = 1.f / 60;

// A board with no window: the shipped catalogues and screw rig, a camera, a physics world, the board and
// its fall-out line, in world units under the root.
struct BoardFixture {
    World world;
    BoardCatalogues catalogues = BoardCatalogues::Load(std::string(CINDERVALE_SOURCE_DATA) + "/board");
    BoardStage stage;
    Level* level = nullptr;

    BoardFixture() {
        RigLibrary::Of(world).SetFolder(CINDERVALE_SOURCE_DATA);
        stage = BoardStage::Create(world.Root());
        level = stage.level;
        // The level keeps the address of this fixture's own member, so a fixture must stay where
        // it was built while its board is in use.
        level->catalogues = &catalogues;
    }

    void Build(const LevelData& data) {
        level->SetLevelData(data);
        level->Initialize();
    }

    void Run(float seconds) {
        // Rounded, not truncated: 0.5f / kStep may come out just under 30, and a plain cast would
        // then lose a frame.
        for (int frames = static_cast<int>(std::lround(seconds / kStep)); frames > 0; --frames) world.Step(kStep);
    }
};

inline ShapeData Plate(ShapeType type, PhysicalLayer layer, Vec2 at, float degrees = 0, float scale = 1) {
    ShapeData plate;
    plate.type = type;
    plate.layer = layer;
    plate.position = {at.x, at.y, 0};
    plate.angle = {0, 0, degrees};
    plate.scale = {scale, scale, 1};
    return plate;
}

inline ScrewData ScrewAt(Vec2 at) {
    ScrewData screw;
    screw.position = at;
    return screw;
}

inline HoleData HoleAt(Vec2 at, HoleType type, PhysicalLayer layer, bool requestAd = false) {
    HoleData hole;
    hole.position = {at.x, at.y, 0};
    hole.type = type;
    hole.layer = layer;
    hole.requestAd = requestAd;
    return hole;
}

}  // namespace cv::test

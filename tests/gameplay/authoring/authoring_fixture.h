#pragma once
#include <string>

#include "../../platform/test_support.h"
#include "../board/board_fixture.h"
#include "engine/anim/rig_library.h"
#include "gameplay/authoring/authoring_scene.h"
#include "gameplay/authoring/level_builder.h"

namespace cv::test {

// The level maker's scene with no window, loading from and saving into a folder of its own.
struct AuthoringFixture {
    TempFolder folder;
    World world;
    BoardCatalogues catalogues = BoardCatalogues::Load(std::string(CINDERVALE_SOURCE_DATA) + "/board");
    AuthoringScene scene;
    LevelBuilder* builder = nullptr;

    AuthoringFixture() {
        RigLibrary::Of(world).SetFolder(CINDERVALE_SOURCE_DATA);
        scene = AuthoringScene::Create(world.Root(), catalogues, folder.path);
        builder = scene.builder;
    }

    void Load(const LevelData& data) {
        builder->levelData = data;
        builder->LoadLevelData();
    }

    Shape& PlateAt(size_t i) { return *builder->level->shapes.at(i); }
    Screw& ScrewAt(size_t i) { return *builder->level->screws.at(i); }
};

// Two I5 bars on one layer crossing at their middles.
inline LevelData CrossingBars(PhysicalLayer first = PhysicalLayer::Layer_1,
                              PhysicalLayer second = PhysicalLayer::Layer_1) {
    LevelData data;
    data.shapeDatas.push_back(Plate(ShapeType::I5, first, {0, 0}));
    data.shapeDatas.push_back(Plate(ShapeType::I5, second, {0, 0}, 90));
    return data;
}

}  // namespace cv::test

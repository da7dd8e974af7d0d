#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/save_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace cv::test {

// A run with a store of the sprites the home screen's pieces take (no atlas: only their names and
// sizes), the colour table, and the player at a level of the test's choosing.
struct HomeRun : SaveRun {
    std::unique_ptr<AssetStore> assets;
    Node* root = nullptr;

    HomeRun();

    void AtLevel(int level) { DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(level); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0 / 60);
    }
    static std::string SpriteName(const Image& image) { return image.sprite ? image.sprite->name : "<none>"; }
};

}  // namespace cv::test

#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../core/save_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "rewards/currency_bars.h"
#include "rewards/currency_manager.h"
#include "rewards/reward_effect_manager.h"

namespace cv::test {

// A run of the game with the long-lived reward objects in its main scene, as the app makes them, on the
// 1080 x 1920 canvas and the shipped data.
struct RewardsRun : SaveRun {
    Node* main = nullptr;
    RewardEffectManager* effect = nullptr;

    RewardsRun() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        main = &root.AddChild("main");
        main->anchorMin = {0, 0};
        main->anchorMax = {1, 1};
        main->Add<CurrencyManager>();
        effect = &Layouts::Instantiate("rewards/fly_effect", *main).Add<RewardEffectManager>();
        Frames(1);
    }

    // A screen of counters, with their behaviour.
    Node& Screen(const std::string& layout = "rewards/counters") {
        Node& screen = Layouts::Instantiate(layout, world->Root());
        CurrencyBars::Attach(screen);
        return screen;
    }
    PlayerInventoryData& Inventory() { return DataPlayer::GetModule<PlayerInventoryData>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0 / 60);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    static std::string Shown(Node& counter) { return counter.Find<Text>("value").Value(); }
};

}  // namespace cv::test

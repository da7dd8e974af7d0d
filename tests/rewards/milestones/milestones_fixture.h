#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "../rewards_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/widgets/reward_icons.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"
#include "rewards/milestones/box_contain_gift.h"
#include "rewards/milestones/level_progress_manger.h"
#include "rewards/milestones/level_progress_ui.h"
#include "rewards/reward_ui.h"

namespace cv::test {

// A run with the milestone manager in its main scene, on a table of the test's own: each milestone at
// level L pays 10 x L coins, and, from its second reward on, one Undo each.
struct MilestonesRun : RewardsRun {
    LevelProgressManger* manager = nullptr;
    WindowsManager* windows = nullptr;

    MilestonesRun() {
        manager = &main->AddChild("LevelProgressManger").Add<LevelProgressManger>();
        manager->levelProgressRewardData = Table({{5, 2}, {10, 3}, {20, 1}});
        Frames(1);
    }

    // Milestones as (level, number of rewards).
    static FeatureLevelProgressReward Table(std::initializer_list<std::pair<int, int>> milestones) {
        FeatureLevelProgressReward table;
        for (auto [level, count] : milestones) {
            LevelProgressInfor milestone;
            milestone.levelTarget = level;
            milestone.reward.giftHolder = GiftHolder::Chest;
            milestone.reward.reward.push_back({BrennicRewardType::Coin, 10 * level, 0});
            for (int i = 1; i < count; ++i) milestone.reward.reward.push_back({BrennicRewardType::Undo, 1, 0});
            table.rewards.push_back(milestone);
        }
        return table;
    }

    // The window manager with the reward window, as the app has them.
    void Windows() {
        Node& lower = main->AddChild("windows");
        Node& upper = main->AddChild("windows-upper");
        windows = &main->Add<WindowsManager>();
        windows->parents[0] = &lower;
        windows->parents[1] = &upper;
        WindowsManager::Register<RewardUI>("rewards/reward_window");
        Frames(1);
    }
    std::vector<RewardUI*> RewardWindows() {
        std::vector<RewardUI*> found;
        if (windows) windows->parents[1]->GetInChildren(found, true);
        return found;
    }

    int Coins() { return Inventory().GetCoin(); }
    static void Level(int level) { DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(level); }
    bool Claimed(int level) { return store->GetInt(LevelProgressManger::ClaimKey(level), 0) == 1; }

    // A result screen's bar, on a window root that stays active.
    LevelProgressUI& ResultBar() {
        Node& window = world->Root().AddChild("result");
        Node& slot = window.AddChild("level-progress");
        return LevelProgressUI::Place(window, slot, "milestones/result_bar", false);
    }
    static std::string Value(LevelProgressUI& bar) { return bar.progress->value->Value(); }
    static float Fill(LevelProgressUI& bar) { return bar.progress->progress->fillAmount; }
    // The index of the one chest view on show, or -1.
    static int ShownView(LevelProgressUI& bar) {
        int shown = -1;
        for (size_t i = 0; i < bar.giftBoxs.size(); ++i)
            if (bar.giftBoxs[i]->GetNode().ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
};

}  // namespace cv::test

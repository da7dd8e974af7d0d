#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "events/win_streak/win_streak_nodes.h"
#include "rewards/multi_reward_popup.h"
#include "rewards/reward_tables.h"

namespace cv {

// The win streak's milestones: the table of nodes (row 0 the ground, the last row the final chest), the
// results that move the streak, and the claims of the nodes' gifts. One lives in the main scene.
class WinStreakManage : public Component {
public:
    static WinStreakManage* instance();

    RewardAmounts winStreakRewardDict;

    void OnCreated() override;
    void OnDestroyed() override;

    const FeatureMileStoneReward& WinStreakRewardData() const { return winStreakRewardData_; }
    // Installs a table and rebuilds the node list.
    void WinStreakRewardData(const FeatureMileStoneReward& table);
    int TotalNode() const { return static_cast<int>(winStreakRewardData_.rewards.size()); }
    const std::vector<NodeData>& GetNodeDataList() const { return data_; }
    // The top node's id (0 without a table).
    int TopNode() const { return TotalNode() > 0 ? TotalNode() - 1 : 0; }
    // A node id as far as the table goes: a record that stands above the top reads as the top.
    int Clamped(int id) const;

    StreakInfo GetCurrentStreakInfo() const;
    bool CanIncreaseStreak(int totalPass, int stake) const;
    // Pays every reached, unclaimed node at once and closes the tower.
    void HandleClaimAllGift(bool includeChestReward);
    // Marks the chest claimed and pays it at once; the panel then shows it opening.
    void HandleClaimFinalGift();
    void EndEventIfClaimAllGift();
    bool HasUnClaimGift() const;
    bool HasClaimAllGift() const;
    // The first number of "Win_Streak" lies below the current level.
    static bool CheckUnLock();

    // "WinStreak.UpdateWinstreak": the result counts one frame later, in the normal mode only.
    void Handel(bool isWin);

private:
    static Routine Delay(Ref<WinStreakManage> self, bool isWin);
    void Apply(bool isWin);
    FeatureMileStoneReward winStreakRewardData_;
    std::vector<NodeData> data_;
};

}  // namespace cv

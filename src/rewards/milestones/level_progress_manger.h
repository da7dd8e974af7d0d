#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"
#include "rewards/reward_delivery.h"
#include "rewards/reward_tables.h"

namespace cv {

// The level milestones: chests at chosen levels of the path. Passing the level of a milestone pays its
// bundle once, through the reward window; the claim is saved as "RecevieGiftInLevel" + the level, and
// never cleared. One lives in the main scene for the whole run; the result screen's bar runs the pay
// check, the path's nodes show the chests still to come, and the skin shop keeps a milestone's skin
// locked until it is paid.
//
// The lookups read the player's current level L at the time of the call.
class LevelProgressManger : public Component {
public:
    static LevelProgressManger* instance();

    // The table in use: its first version until the remote value chooses one.
    FeatureLevelProgressReward levelProgressRewardData;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    // A quit pays what is on its way to a window, while the save is still open.
    void OnQuit() override;

    // The first milestone of that level, or none.
    std::optional<LevelProgressInfor> GetLevelInforRewardInLevel(int level) const;
    // The same, but none once it was paid.
    std::optional<LevelProgressInfor> GetLevelInforRewardInLevelAndUnRecive(int level) const;
    // After a win (L has moved on): the first milestone at or above the level just passed, L - 1, and the
    // last one below it.
    std::optional<LevelProgressInfor> GetLevelInforRewardCurInWin() const;
    std::optional<LevelProgressInfor> GetLevelInforRewardPreInWin() const;
    // After a loss: the first milestone at or above L, and the last one below it.
    std::optional<LevelProgressInfor> GetLevelInforRewardCurInLose() const;
    std::optional<LevelProgressInfor> GetLevelInforRewardPreInLose() const;

    // Whether the level just passed (L - 1) has a milestone still to pay. With an action, the action gets
    // its bundle and the milestone is then marked paid; without one nothing is marked.
    bool CheckHasGift(const std::function<void(const RewardGiftData&)>& action);
    // Opens the reward window with the bundle. A bundle whose window is never made (a scene change or a
    // quit on the frame between, or a window that cannot be built) is granted without it, once.
    void ClaimGift(const RewardGiftData& gift);
    // Replaces the table with the one a text gives (see ParseLevelProgressText); a text that cannot be
    // read throws and leaves the table as it was.
    void CreatTasksFromData(std::string_view text);

    static std::string ClaimKey(int levelTarget);
    // Whether the milestone of that level was paid. A claim that holds anything but 0 or 1 is damaged;
    // only a payment writes one, so it counts as paid (and is logged once a run).
    static bool IsReceived(int levelTarget);
    static int LevelCurrent();

private:
    void Own();

    bool owned_ = false;
    RewardDelivery delivery_{"a milestone's gift"};
};

}  // namespace cv

/*
 * Holds the milestone table, finds the milestones around the player's level, and records in the
 * preferences which ones were paid. A table is in place from creation if any version exists, and
 * the remote manager may later replace it whole, so lookups return copies. Claims are stored by
 * target level, apart from the table, and so survive its replacement. Gifts sent for delivery but
 * not yet taken are paid out when the manager is destroyed or the game quits.
 */
#include "rewards/milestones/level_progress_manger.h"

#include <fmt/format.h>

#include <exception>
#include <set>

#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/milestones/level_progress_import.h"
#include "rewards/reward_remote_manager.h"

namespace cv {

namespace {

constexpr LogTag kLog{"LevelProgressManger"};

struct ManagerStatics {
    Ref<LevelProgressManger> instance;
    // Damaged claims already reported this run: the home path asks about its chests at every refresh.
    std::set<int> damagedReported;
};

}  // namespace

LevelProgressManger* LevelProgressManger::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<ManagerStatics>().instance.TryGet() : nullptr;
}

void LevelProgressManger::OnCreated() {
    GetWorld().Statics<ManagerStatics>().instance = Ref<LevelProgressManger>(this);
    // A table that already has rewards is kept, and no version is loaded.
    if (levelProgressRewardData.rewards.empty()) {
        // Its own table is the first version; the remote choice may replace it.
        RewardRemoteManager* remote = RewardRemoteManager::Instance();
        std::vector<FeatureLevelProgressReward> versions =
            remote ? remote->tables.levelProgressReward
                   : RewardTables::Load(RewardTables::DefaultFolder()).levelProgressReward;
        if (!versions.empty()) levelProgressRewardData = versions.front();
    }
    Own();
}

void LevelProgressManger::OnStarted() {
    // The remote tables may have come after this manager.
    Own();
}

void LevelProgressManger::Own() {
    // The flag is set only once the remote manager is found, so a failed try at creation is
    // repeated at start, while a successful one is not registered twice.
    if (owned_) return;
    RewardRemoteManager* remote = RewardRemoteManager::Instance();
    if (!remote) return;
    owned_ = true;
    remote->Own<FeatureLevelProgressReward>(
        *this, RewardList::LevelProgress,
        [this](const FeatureLevelProgressReward& chosen) { levelProgressRewardData = chosen; });
}

void LevelProgressManger::OnDestroyed() {
    delivery_.PayUntaken();
    auto& statics = GetWorld().Statics<ManagerStatics>();
    if (statics.instance == this) statics.instance.Reset();
}

void LevelProgressManger::OnQuit() {
    delivery_.PayUntaken();
}

std::string LevelProgressManger::ClaimKey(int levelTarget) {
    // The spelling is part of the saved data: with any other, milestones already paid would look
    // unpaid. Level 20 gives "RecevieGiftInLevel20".
    return fmt::format("RecevieGiftInLevel{}", levelTarget);
}

bool LevelProgressManger::IsReceived(int levelTarget) {
    std::string key = ClaimKey(levelTarget);
    Preferences& prefs = Device::Prefs();
    if (!prefs.HasKey(key)) return false;
    // The fallback -1 is neither 0 nor 1, so a key for which GetInt returns it counts as damaged.
    int32_t flag = prefs.GetInt(key, -1);
    if (flag == 0 || flag == 1) return flag == 1;
    // Only a payment writes this key, so whatever it holds now the milestone was paid: paying it again
    // would be the worse mistake.
    World* world = World::TryCurrent();
    // Insert reports true only the first time, so a damaged level is logged once per world; with
    // no world to remember it, it is logged at each call.
    if (!world || world->Statics<ManagerStatics>().damagedReported.insert(levelTarget).second)
        kLog.Error("the claim {} is damaged: the milestone counts as paid", key);
    return true;
}

int LevelProgressManger::LevelCurrent() {
    return DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
}

std::optional<LevelProgressInfor> LevelProgressManger::GetLevelInforRewardInLevel(int level) const {
    for (const LevelProgressInfor& milestone : levelProgressRewardData.rewards)
        if (milestone.levelTarget == level) return milestone;
    return std::nullopt;
}

// Gives nothing both when the level has no milestone and when its milestone is already paid.
std::optional<LevelProgressInfor> LevelProgressManger::GetLevelInforRewardInLevelAndUnRecive(int level) const {
    std::optional<LevelProgressInfor> milestone = GetLevelInforRewardInLevel(level);
    if (milestone && IsReceived(milestone->levelTarget)) return std::nullopt;
    return milestone;
}

namespace {

// Takes the first match in table order, so the nearest milestone is found only if targets ascend.
// With 10, 20 and 30, level 20 gives 20, level 21 gives 30 and level 31 gives nothing.
std::optional<LevelProgressInfor> FirstAtOrAbove(const FeatureLevelProgressReward& table, int level) {
    for (const LevelProgressInfor& milestone : table.rewards)
        if (milestone.levelTarget >= level) return milestone;
    return std::nullopt;
}

// The last match wins, which again relies on ascending targets: of 10, 20 and 30, level 20 gives
// 10 and level 10 gives nothing.
std::optional<LevelProgressInfor> LastBelow(const FeatureLevelProgressReward& table, int level) {
    std::optional<LevelProgressInfor> last;
    for (const LevelProgressInfor& milestone : table.rewards)
        if (milestone.levelTarget < level) last = milestone;
    return last;
}

}  // namespace

// After a win the current level has moved on, so the level just played is one less: having won 20,
// the player stands at 21 and milestone 20 is still the one shown.
std::optional<LevelProgressInfor> LevelProgressManger::GetLevelInforRewardCurInWin() const {
    return FirstAtOrAbove(levelProgressRewardData, LevelCurrent() - 1);
}

std::optional<LevelProgressInfor> LevelProgressManger::GetLevelInforRewardPreInWin() const {
    return LastBelow(levelProgressRewardData, LevelCurrent() - 1);
}

// A loss leaves the level where it was, so nothing is subtracted.
std::optional<LevelProgressInfor> LevelProgressManger::GetLevelInforRewardCurInLose() const {
    return FirstAtOrAbove(levelProgressRewardData, LevelCurrent());
}

std::optional<LevelProgressInfor> LevelProgressManger::GetLevelInforRewardPreInLose() const {
    return LastBelow(levelProgressRewardData, LevelCurrent());
}

// With an empty action this only asks and marks nothing, so it may be repeated freely. With one,
// the gift is handed over before the claim is written: if the action throws, the milestone stays
// unpaid.
bool LevelProgressManger::CheckHasGift(const std::function<void(const RewardGiftData&)>& action) {
    std::optional<LevelProgressInfor> milestone = GetLevelInforRewardInLevel(LevelCurrent() - 1);
    if (!milestone || IsReceived(milestone->levelTarget)) return false;
    if (action) {
        action(milestone->reward);
        Device::Prefs().SetInt(ClaimKey(milestone->levelTarget), 1);
    }
    return true;
}

// Sends the gift without marking any milestone as received; that is done in CheckHasGift.
void LevelProgressManger::ClaimGift(const RewardGiftData& gift) {
    delivery_.Send(gift);
}

void LevelProgressManger::CreatTasksFromData(std::string_view text) {
    // The assignment happens after the whole text is read, so a bad line throws and leaves the
    // present rewards unchanged.
    levelProgressRewardData.rewards = ParseLevelProgressText(text);
}

}  // namespace cv

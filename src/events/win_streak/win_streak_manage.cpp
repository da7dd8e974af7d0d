/*
 * Holds the win-streak tower's reward table and turns level results and claims into changes of the
 * saved record. A result arrives over the message bus, waits one frame and then raises or loses
 * the streak through WinStreakDataUser, which asks back here whether the next node is reached. The
 * two claim handlers mark gifts as received, pay or announce them, and finally check whether the
 * sky-rise event is to end. Node ids count up from 0, the ground, which the claims skip.
 */
#include "events/win_streak/win_streak_manage.h"

#include <algorithm>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/world.h"
#include "events/sky_rise/sky_rise_manager.h"
#include "events/win_streak/win_streak_data_user.h"
#include "platform/log.h"
#include "rewards/reward_remote_manager.h"
#include "services/fire_base_manager.h"
#include "services/remote/config_name.h"

namespace cv {

namespace {

constexpr LogTag kLog{"WinStreak"};

struct WinStreakManageStatics {
    Ref<WinStreakManage> instance;
};

// Keeps one entry per type, in order of first appearance: 50 and then 30 of the same type become a
// single entry of 80.
void AddAmount(RewardAmounts& amounts, BrennicRewardType type, int value) {
    auto found =
        std::find_if(amounts.begin(), amounts.end(), [type](const auto& entry) { return entry.first == type; });
    if (found == amounts.end())
        amounts.emplace_back(type, value);
    else
        found->second += value;
}

}  // namespace

WinStreakManage* WinStreakManage::instance() {
    // Null when there is no world or no manager stands in it, so callers test the result.
    World* world = World::TryCurrent();
    return world ? world->Statics<WinStreakManageStatics>().instance.TryGet() : nullptr;
}

void WinStreakManage::OnCreated() {
    GetWorld().Statics<WinStreakManageStatics>().instance = Ref<WinStreakManage>(this);
    MessageSystem::StartListening(MessageKey::WinStreak::UpdateWinstreak, this, &WinStreakManage::Handel);
    // The shipped first version stands until the remote tables choose one, so that the tower and the
    // claims always have nodes.
    RewardRemoteManager* remote = RewardRemoteManager::Instance();
    // Held by value, because the tables loaded as the fallback are a temporary that ends with this
    // statement.
    const std::vector<FeatureMileStoneReward> versions =
        remote ? remote->tables.winstreakReward : RewardTables::Load(RewardTables::DefaultFolder()).winstreakReward;
    if (!versions.empty()) WinStreakRewardData(versions.front());
    if (remote)
        remote->Own<FeatureMileStoneReward>(
            *this, RewardList::WinStreak, [this](const FeatureMileStoneReward& table) { WinStreakRewardData(table); });
    // A streak lost before the last quit restarts from the ground now, without its fall.
    WinStreakDataUser& data = WinStreakDataUser::GetData();
    if (data.view == WinStreakState::Lose) {
        data.view = WinStreakState::Idle;
        data.previousWinStreak = 0;
        data.amountWinStreak = 0;
        data.idCur = 0;
        data.Save();
    }
}

void WinStreakManage::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::WinStreak::UpdateWinstreak, this, &WinStreakManage::Handel);
    auto& statics = GetWorld().Statics<WinStreakManageStatics>();
    // Cleared only while it still points here, so a manager created later keeps its place.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void WinStreakManage::WinStreakRewardData(const FeatureMileStoneReward& table) {
    // A table that is too short is refused before anything changes, so the one in use stays.
    if (table.rewards.size() < 2) {
        kLog.Warn("a win-streak table needs the ground and at least one node; it has {} rows", table.rewards.size());
        return;
    }
    winStreakRewardData_ = table;
    data_.clear();
    int total = TotalNode();
    for (int k = 0; k < total; ++k) {
        // Rows are taken from the top down: with a total of 4, k = 0 stores node 3 and k = 3
        // stores node 0. An index into data_ is therefore not a node id; the id is kept inside
        // each entry.
        const RewardInforWinStreak& row = table.rewards[static_cast<size_t>(total - 1 - k)];
        data_.push_back(NodeData{total - 1 - k, row.levelTarget, row.reward});
    }
}

int WinStreakManage::Clamped(int id) const {
    // A saved node above this table's top reads as the top, which can happen when a shorter table
    // replaces the one it was reached on.
    return std::clamp(id, 0, TopNode());
}

StreakInfo WinStreakManage::GetCurrentStreakInfo() const {
    const WinStreakDataUser& data = WinStreakDataUser::GetData();
    StreakInfo info;
    if (TotalNode() == 0) return info;
    int cur = Clamped(data.idCur);
    info.currentStake = cur;
    // Targets are totals counted from the ground. With targets 0, 3 and 7, a count of 5 on node 1
    // gives 5 - 3 = 2 levels passed of the 7 - 3 = 4 required. On the top node the requirement
    // keeps its default.
    info.levelPassedInStreak = data.amountWinStreak - winStreakRewardData_.GetLevelTarget(cur);
    if (cur + 1 < TotalNode())
        info.levelRequireToReachNewStreak =
            winStreakRewardData_.GetLevelTarget(cur + 1) - winStreakRewardData_.GetLevelTarget(cur);
    return info;
}

bool WinStreakManage::CanIncreaseStreak(int totalPass, int stake) const {
    // The top node has no next target, so a streak standing there climbs no further.
    if (stake < 0 || stake + 1 >= TotalNode()) return false;
    return totalPass >= winStreakRewardData_.GetLevelTarget(stake + 1);
}

// Sweeps the unclaimed nodes from 1 to the highest reached, sums their rewards by type and marks
// each id as received. A node below the top pays only the first reward of its gift and counts as
// one; the top node counts one per reward. The count then picks the display: the reward panel for
// one, the multi-reward popup for more, nothing for zero.
void WinStreakManage::HandleClaimAllGift(bool includeChestReward) {
    WinStreakDataUser& data = WinStreakDataUser::GetData();
    winStreakRewardDict.clear();
    int count = 0;
    int lastPaid = -1;
    int top = TopNode();
    int highest = Clamped(data.highestStreak);
    for (int id = 1; id <= highest && TotalNode() > 0; ++id) {
        if (data.CheckHadRecivedGift(id)) continue;
        const RewardGiftData& gift = winStreakRewardData_.GetRewardGiftData(id);
        if (id == top) {
            // The chest pays its whole gift, whichever button swept it up.
            for (const BrennicRewardData& item : gift.reward)
                AddAmount(winStreakRewardDict, item.rewardType, item.value);
            data.RecivedGift(id);
            // A chest of three rewards after two lower nodes makes 2 + 3 = 5 and opens the popup;
            // a chest of one reward on its own makes 1 and opens the panel.
            count += static_cast<int>(gift.reward.size());
            lastPaid = id;
            if (includeChestReward) break;
            continue;
        }
        if (!gift.reward.empty())
            AddAmount(winStreakRewardDict, gift.reward.front().rewardType, gift.reward.front().value);
        data.RecivedGift(id);
        ++count;
        lastPaid = id;
    }
    if (count == 1 && lastPaid >= 0) {
        RewardGiftData gift = winStreakRewardData_.GetRewardGiftData(lastPaid);
        // The gift is captured by value, so the action holds its own copy after this function has
        // returned.
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::RewardPanel, Action([gift] {
                                        MessageSystem::TriggerEvent(MessageKey::Panel::ShowReward, gift, Action());
                                    }));
    } else if (count > 1) {
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowMultiReward, winStreakRewardDict, Action(),
                                    includeChestReward);
    }
    MessageSystem::TriggerEvent(MessageKey::WinStreak::UpdateGiftState);
    MessageSystem::TriggerEvent(MessageKey::SkyRise::CloseSkyRise);
    // Comes last because it may reset the streak record, after which the reference data above is
    // no longer valid.
    EndEventIfClaimAllGift();
}

// A second call pays nothing, since the top id is already in the list, but it still shows the
// final reward part.
void WinStreakManage::HandleClaimFinalGift() {
    if (TotalNode() == 0) return;
    WinStreakDataUser& data = WinStreakDataUser::GetData();
    int top = TopNode();
    // Granted with the mark that it is claimed: leaving before the chest opens loses nothing.
    if (!data.CheckHadRecivedGift(top)) {
        data.RecivedGift(top);
        for (const BrennicRewardData& item : winStreakRewardData_.GetRewardFinalLevel().reward)
            UtilityManager::Receive(item);
    }
    MessageSystem::TriggerEvent(MessageKey::SkyRise::ShowSkyRise, SkyRisePart::FinalReward);
    EndEventIfClaimAllGift();
}

// Makes two separate tests. Once every gift is claimed, an event still running is ended; once the
// session is over, the unclaimed gifts and the streak record are dropped. The second test asks the
// manager again after EndEvent, so both can take effect in one call.
void WinStreakManage::EndEventIfClaimAllGift() {
    SkyRiseManager* manager = SkyRiseManager::instance();
    if (!manager) return;
    if (HasClaimAllGift() && manager->EventState() == EventState::InEvent) {
        manager->EndEvent();
        kLog.Info("Skyrise: Claim all gift");
    }
    if (manager->IsEndSessionEvent()) {
        manager->ClearUnClaimGift();
        WinStreakDataUser::ResetNewStreakEvent();
        kLog.Info("Skyrise: Event time out");
    }
}

bool WinStreakManage::HasUnClaimGift() const {
    return WinStreakDataUser::GetData().HasUnClaimGift();
}

bool WinStreakManage::HasClaimAllGift() const {
    return WinStreakDataUser::GetData().IsClaimAllGift();
}

bool WinStreakManage::CheckUnLock() {
    FireBaseManager* remote = FireBaseManager::Instance();
    std::vector<int> list = remote ? remote->GetConfigValue(ConfigName::Win_Streak).ListIntValue : std::vector<int>{10};
    int unlock = list.empty() ? 10 : list.front();
    // The level must be past the number, not equal to it: with the fallback of 10, level 10 is
    // still locked and level 11 is open. The fallback serves both a missing remote manager and an
    // empty list.
    return unlock < DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
}

void WinStreakManage::Handel(bool isWin) {
    Start(Delay(Ref<WinStreakManage>(this), isWin));
}

// Goes through a Ref rather than this, so a manager destroyed during the frame's wait is noticed
// and the result is dropped.
Routine WinStreakManage::Delay(Ref<WinStreakManage> self, bool isWin) {
    co_await NextFrame();
    if (self) self->Apply(isWin);
}

void WinStreakManage::Apply(bool isWin) {
    GameManager* game = GameManager::Instance();
    // Only normal mode counts: a win or a loss in another mode leaves the streak as it is.
    if (!game || !game->IsModeNormal()) return;
    WinStreakDataUser& data = WinStreakDataUser::GetData();
    if (isWin)
        data.IncStreak();
    else
        data.SetLoseStreak();
}

}  // namespace cv

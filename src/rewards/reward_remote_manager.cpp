/*
 * Reads one index and hands every registered owner that version of its reward table. Creation
 * loads the tables and connects a reload hook, start reads the index, and the hook reads it again
 * whenever the reload step runs. Each path goes through LoadRemote, which drops owners that are
 * gone and then runs the install closure of those left.
 */
#include "rewards/reward_remote_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/fire_base_manager.h"
#include "services/remote/config_name.h"
#include "services/remote/remote_reload.h"

namespace cv {

namespace {
constexpr LogTag kLog{"RewardRemoteManager"};

struct RemoteStatics {
    Ref<RewardRemoteManager> instance;
};
}  // namespace

// Null when no world is current, and also before the manager is created or after it is destroyed.
RewardRemoteManager* RewardRemoteManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<RemoteStatics>().instance.TryGet() : nullptr;
}

std::string_view RewardRemoteManager::InstallLine(RewardList list) {
    switch (list) {
        case RewardList::Daily:
            return "Set data remote: daily";
        case RewardList::Spin:
            return "Set data remote: spin";
        case RewardList::DailyChallenge:
            return "Set data remote: daily challenge";
        case RewardList::MasterPass:
            return "Set data remote: masterpass";
        case RewardList::Online:
            return "Set data remote: online time";
        case RewardList::WinStreak:
            return "Set data remote: winstreak";
        case RewardList::LevelProgress:
            return "Set data remote: levelProgress";
    }
    return {};
}

void RewardRemoteManager::OnCreated() {
    GetWorld().Statics<RemoteStatics>().instance = Ref<RewardRemoteManager>(this);
    tables = RewardTables::Load(RewardTables::DefaultFolder());
    // A fetch that lands (even a second time in one run) chooses again.
    ReloadHooks().Connect(RemoteReloadStep::RewardTables, [] {
        // The hook captures nothing and looks the manager up when it fires, so it does nothing
        // once the manager is gone.
        if (RewardRemoteManager* manager = Instance()) manager->LoadRemote();
    });
}

void RewardRemoteManager::OnStarted() {
    LoadRemote();
}

void RewardRemoteManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<RemoteStatics>();
    // A newer manager may have taken the slot in its own OnCreated; only the one still registered
    // clears it.
    if (statics.instance == this) statics.instance.Reset();
}

void RewardRemoteManager::LoadRemote() {
    if (readIndex) {
        remoteData = readIndex();
    } else {
        FireBaseManager* remote = FireBaseManager::Instance();
        // Without the remote service the built-in choice stands: every feature's first version.
        remoteData = remote ? remote->GetConfigValue(ConfigName::Reward_Data).IntegerValue : 0;
    }
    std::erase_if(owners_, [](const Owner& owner) { return !owner.life || !owner.life->alive; });
    for (Owner& owner : owners_) Install(owner);
}

void RewardRemoteManager::Install(Owner& owner) {
    // Tested again although LoadRemote has just pruned the list: a setter run earlier in the same
    // pass may have ended this owner's life.
    if (!owner.life || !owner.life->alive) return;
    // With index 3 and two versions the closure returns false, so nothing is set and nothing is
    // logged.
    if (owner.install()) kLog.Info("{}", InstallLine(owner.list));
}

}  // namespace cv
